#pragma once

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"

namespace vorpel {

/// A main camera at z = -10 that looks at the origin, and sees 2 units from the bottom to the top without perspective.
inline Camera& SpawnFlatCamera() {
    auto& camera = GameObject::Create("Main Camera").AddComponent<Camera>();
    camera.orthographic = true;
    camera.orthographicSize = 1;
    camera.transform().SetPosition({0, 0, -10});
    return camera;
}

/// A shape with a material of its own.
inline MeshRenderer& SpawnShape(Primitive shape, const Color& color, const Vector3& position = {},
                                std::string_view shader = "Vorpel/Opaque") {
    auto& renderer = *MeshFilter::CreatePrimitive(shape).GetComponent<MeshRenderer>();
    renderer.SetSharedMaterial(Material::OfShader(shader));
    renderer.SharedMaterial()->SetMainColor(color);
    renderer.transform().SetPosition(position);
    return renderer;
}

} // namespace vorpel

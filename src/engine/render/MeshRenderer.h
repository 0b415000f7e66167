#pragma once

#include "engine/render/Renderer.h"

namespace vorpel {

/// Holds the mesh that the `MeshRenderer` on its object draws.
class MeshFilter : public Component {
public:
    static void Describe(Class<MeshFilter, Component>& c);

    /// A new object with a filter that holds the shape, and a renderer.
    static GameObject& CreatePrimitive(Primitive primitive);

    Ref<Mesh> sharedMesh;
};

/// Draws each part of its object's mesh with one of its materials.
class MeshRenderer : public Renderer {
public:
    static void Describe(Class<MeshRenderer, Renderer>& c);

    void AddToCamera(const Camera& camera, DrawList& list) override;

private:
    std::string_view DefaultShader() const override { return "Vorpel/Unit"; }

    Ref<MeshFilter> filter;
    PropertyBlock lightmapProperties;
};

} // namespace vorpel

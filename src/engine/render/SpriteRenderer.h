#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace vorpel {

/// Draws a sprite in the scene, with its pivot at the object.
class SpriteRenderer : public Renderer {
public:
    static void Describe(Class<SpriteRenderer, Renderer>& c);

    Ref<Sprite> sprite;
    Color color = Color::white;
    bool flipX = false;
    bool flipY = false;

    void AddToCamera(const Camera& camera, DrawList& list) override;

private:
    void UpdateMesh();

    Ref<Mesh> mesh;
    PropertyBlock alphaProperties;
};

} // namespace vorpel

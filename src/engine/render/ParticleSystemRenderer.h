#pragma once

#include "engine/render/Renderer.h"

namespace vorpel {

class ParticleSystem;

/// Draws the particles of its object as squares that face the camera, in one call. They grow with the object's scale.
class ParticleSystemRenderer : public Renderer {
public:
    static void Describe(Class<ParticleSystemRenderer, Renderer>& c);

    void AddToCamera(const Camera& camera, DrawList& list) override;

private:
    void BuildSquares(const Camera& camera);

    Ref<ParticleSystem> system;
    Geometry squares;
    Ref<Mesh> mesh;
};

} // namespace vorpel

/*
 * Builds the particles into one mesh of squares in world space, turned to the camera that asks,
 * and adds it as a single item. The geometry and the mesh are kept between calls to reuse their
 * memory. The mesh holds the squares for the last camera that asked, so a list must be drawn
 * before another camera collects its own.
 */
#include "engine/render/ParticleSystemRenderer.h"

#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"

namespace vorpel {

void ParticleSystemRenderer::Describe(Class<ParticleSystemRenderer, Renderer>& c) {
    c.Doc("Draws its object's particles in one call as squares that face the camera, grown by the object's x scale.");
}
VORPEL_REGISTER_ENGINE(ParticleSystemRenderer);

void ParticleSystemRenderer::AddToCamera(const Camera& camera, DrawList& list) {
    if (!system) system = gameObject().GetComponent<ParticleSystem>();
    // Tested before the squares are built, which is work for each particle.
    if (!system || system->Particles().empty() || !camera.Sees(gameObject().Layer())) return;
    BuildSquares(camera);
    if (!mesh) mesh = Make<Mesh>();
    mesh->Set(squares);
    Add(camera, list, {mesh.Get(), mesh->Part(0)}, mesh->GetBounds());
}

void ParticleSystemRenderer::BuildSquares(const Camera& camera) {
    // Particles simulated in the world already have world positions; the object's matrix would
    // move them twice.
    const Matrix toWorld = system->simulatesInWorld ? Matrix(1) : transform().LocalToWorld();
    const float scale = std::abs(transform().LossyScale().x);
    const Vector3 screenRight = camera.transform().Right();
    const Vector3 screenUp = camera.transform().Up();

    squares.Clear();
    for (const ParticleSystem::Particle& particle : system->Particles()) {
        // A lifetime of 0 counts as a life at its end.
        const float progress = DivideOr(particle.age, particle.lifetime, 1);
        const float side = particle.size * scale * Lerp(1.0f, system->endScale, progress);
        const Vector2 turn =
            Vector2(std::cos(particle.angle * degreesToRadians), std::sin(particle.angle * degreesToRadians)) * side;
        // Turns the camera's axes by the particle's angle: at 90 degrees and a side of 2, `right`
        // is twice the screen's up and `up` twice its left.
        const Vector3 right = screenRight * turn.x + screenUp * turn.y;
        const Vector3 up = screenUp * turn.x - screenRight * turn.y;
        const Vector3 center = MultiplyPoint(toWorld, particle.position);
        const Color32 color = ToColor32(Lerp(system->startColor, system->endColor, progress));
        const auto corner = [&](float u, float v) {
            return Vertex{
                .position = center + right * (u - 0.5f) + up * (v - 0.5f), .color = color, .uv0 = {u, v, 0, 0}};
        };
        // Clockwise from the lower left as the camera sees it, which makes this side the front.
        squares.AddQuad(corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0));
    }
}

} // namespace vorpel

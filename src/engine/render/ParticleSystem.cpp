#include "engine/render/ParticleSystem.h"

#include "engine/base/Random.h"
#include "engine/render/ParticleSystemRenderer.h"

namespace vorpel {
namespace {

float Pick(Vector2 range) {
    return IsFinite(range) ? LerpUnclamped(range.x, range.y, Random::Between(0.0f, 1.0f)) : 0;
}

/// Evenly from the directions within that angle of z.
Vector3 PickDirection(float spreadAngle) {
    const float z = Pick({std::cos(Clamp(spreadAngle, 0.0f, 180.0f) * degreesToRadians), 1});
    const float around = Pick({0, 2 * pi});
    return {Vector2(std::cos(around), std::sin(around)) * std::sqrt(Clamp01(1 - z * z)), z};
}

} // namespace

void ParticleSystem::Describe(Class<ParticleSystem, Behaviour>& c) {
    c.Field<&ParticleSystem::playOnAwake>("playOnAwake", Authored | Scripted).Header("Cycle");
    c.Field<&ParticleSystem::duration>("duration", Authored | Scripted);
    c.Field<&ParticleSystem::loop>("loop", Authored | Scripted);
    c.Field<&ParticleSystem::enableEmission>("enableEmission", Authored | Scripted).Header("Emission");
    c.Field<&ParticleSystem::emissionRate>("emissionRate", Authored | Scripted);
    c.Field<&ParticleSystem::burstCount>("burstCount", Authored | Scripted);
    c.Field<&ParticleSystem::maxParticles>("maxParticles", Authored | Scripted);
    c.Field<&ParticleSystem::radius>("radius", Authored | Scripted);
    c.Field<&ParticleSystem::spreadAngle>("spreadAngle", Authored | Scripted).Range(0, 180);
    c.Field<&ParticleSystem::lifetime>("lifetime", Authored | Scripted).Header("Particles");
    c.Field<&ParticleSystem::speed>("speed", Authored | Scripted);
    c.Field<&ParticleSystem::size>("size", Authored | Scripted);
    c.Field<&ParticleSystem::angle>("angle", Authored | Scripted);
    c.Field<&ParticleSystem::spin>("spin", Authored | Scripted);
    c.Field<&ParticleSystem::startColor>("startColor", Authored | Scripted);
    c.Field<&ParticleSystem::endColor>("endColor", Authored | Scripted);
    c.Field<&ParticleSystem::endScale>("endScale", Authored | Scripted);
    c.Field<&ParticleSystem::acceleration>("acceleration", Authored | Scripted);
    c.Field<&ParticleSystem::simulatesInWorld>("simulatesInWorld", Authored | Scripted);
    c.Property<&ParticleSystem::IsPlaying>("isPlaying");
    c.Property("particleCount", [](ParticleSystem& self) { return self.particles.size(); });
    c.Method<&ParticleSystem::Play>("Play");
    c.Method<&ParticleSystem::Stop>("Stop");
    c.Method<&ParticleSystem::Clear>("Clear");
    c.Method<&ParticleSystem::Emit>("Emit");
}
VORPEL_REGISTER_ENGINE(ParticleSystem);

void ParticleSystem::OnEnable() {
    gameObject().GetOrAddComponent<ParticleSystemRenderer>();
    if (playOnAwake) Play();
}

void ParticleSystem::OnDisable() {
    Stop();
    Clear();
}

void ParticleSystem::Play() {
    if (std::exchange(isCycling, true)) return;
    isBurstDue = true;
    cycleTime = 0;
    owedParticles = 0;
}

void ParticleSystem::Update() {
    MoveParticles(Time::Delta());
    if (isCycling) RunCycle(Time::Delta());
}

void ParticleSystem::MoveParticles(float seconds) {
    for (Particle& particle : particles) {
        particle.age += seconds;
        particle.velocity += acceleration * seconds;
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::RunCycle(float seconds) {
    if (std::exchange(isBurstDue, false) && enableEmission) Emit(burstCount);
    if (enableEmission) {
        const float emitting = loop ? seconds : Clamp(duration - cycleTime, 0.0f, seconds);
        owedParticles += Clamp(emissionRate * emitting, 0.0f, static_cast<float>(mostParticles));
        Emit(ToInt(owedParticles));
        owedParticles -= std::floor(owedParticles);
    }
    cycleTime += seconds;
    if (cycleTime < duration) return;
    cycleTime = duration > 0 ? Repeat(cycleTime, duration) : 0;
    isCycling = isBurstDue = loop;
}

void ParticleSystem::Emit(int count) {
    const int room = Clamp(maxParticles, 0, mostParticles) - static_cast<int>(particles.size());
    for (int i = 0; i < std::min(count, room); ++i) particles.push_back(NewParticle());
}

ParticleSystem::Particle ParticleSystem::NewParticle() const {
    const Matrix toSimulation = simulatesInWorld ? transform().LocalToWorld() : Matrix(1);
    return {.position = MultiplyPoint(toSimulation, PickDirection(180) * radius * std::cbrt(Pick({0, 1}))),
            .velocity = MultiplyVector(toSimulation, PickDirection(spreadAngle) * Pick(speed)),
            .size = Pick(size),
            .angle = Pick(angle),
            .spin = Pick(spin),
            .age = 0,
            .lifetime = Pick(lifetime)};
}

} // namespace vorpel

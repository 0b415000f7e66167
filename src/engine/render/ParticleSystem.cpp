/*
 * Simulates particles and decides when new ones are born. An update moves the living first and
 * then runs the cycle, whose burst and steady stream both go through `Emit`, where the limit is
 * kept. `Play` arms the burst, and `RunCycle` fires it and arms it again when a looping cycle
 * ends. Positions and velocities are in the object's space or the world's, as `simulatesInWorld`
 * says, and whatever reads them must follow the same setting.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/base/Random.h"
#include "engine/render/ParticleSystemRenderer.h"

namespace vorpel {
namespace {

// The ends may come in either order: {3, 1} picks between 1 and 3 as well. A range that is not
// finite gives 0, which keeps infinities and NaN out of the particles.
float Pick(Vector2 range) {
    return IsFinite(range) ? LerpUnclamped(range.x, range.y, Random::Between(0.0f, 1.0f)) : 0;
}

/// Evenly from the directions within that angle of z.
Vector3 PickDirection(float spreadAngle) {
    // Slices of a sphere of equal height have equal area, so an even pick of z, the cosine,
    // spreads directions evenly; an even pick of the angle would crowd them around the axis. An
    // angle of 0 gives z = 1, 90 gives 0 to 1 and 180 gives -1 to 1.
    const float z = Pick({std::cos(Clamp(spreadAngle, 0.0f, 180.0f) * degreesToRadians), 1});
    const float around = Pick({0, 2 * pi});
    // The root is the sine that belongs to z. Clamping keeps a rounding error from putting a
    // negative number under it, which would give NaN.
    return {Vector2(std::cos(around), std::sin(around)) * std::sqrt(Clamp01(1 - z * z)), z};
}

} // namespace

void ParticleSystem::Describe(Class<ParticleSystem, Behaviour>& c) {
    c.Doc(
        "Throws small pictures along its object's forward direction and moves them on game time. A `Vector2` setting "
        "is a range to pick from at random.");
    c.Field<&ParticleSystem::playOnAwake>("playOnAwake", Authored | Scripted)
        .Header("Cycle")
        .Doc("Whether a cycle begins each time the system is enabled; true at first.");
    c.Field<&ParticleSystem::duration>("duration", Authored | Scripted)
        .Doc("The seconds of one cycle, 5 at first; a cycle that does not `loop` stops emitting when it is over.");
    c.Field<&ParticleSystem::loop>("loop", Authored | Scripted)
        .Doc("Whether a cycle begins again, with its burst, when one ends; true at first.");
    c.Field<&ParticleSystem::enableEmission>("enableEmission", Authored | Scripted)
        .Header("Emission")
        .Doc("Whether a cycle emits its burst and its steady stream; `Emit` works either way.");
    c.Field<&ParticleSystem::emissionRate>("emissionRate", Authored | Scripted)
        .Doc("How many particles a second of game time it emits while a cycle runs; 10 at first.");
    c.Field<&ParticleSystem::burstCount>("burstCount", Authored | Scripted)
        .Doc("How many particles it emits at once at the start of each cycle; 0 at first.");
    c.Field<&ParticleSystem::maxParticles>("maxParticles", Authored | Scripted)
        .Doc("The most particles alive at once, 1000 at first and never more than 100000; beyond it none are emitted.");
    c.Field<&ParticleSystem::radius>("radius", Authored | Scripted)
        .Doc(
            "The radius of the ball around the object in which particles start, spread evenly through it; 0 is its "
            "centre.");
    c.Field<&ParticleSystem::spreadAngle>("spreadAngle", Authored | Scripted)
        .Range(0, 180)
        .Doc(
            "The most degrees by which a particle's direction leaves the object's forward one; 180 throws them "
            "everywhere.");
    c.Field<&ParticleSystem::lifetime>("lifetime", Authored | Scripted)
        .Header("Particles")
        .Doc("The range of seconds that a particle lives, picked for each; 5 at first.");
    c.Field<&ParticleSystem::speed>("speed", Authored | Scripted)
        .Doc("The range of a particle's starting speed, in units a second; 5 at first.");
    c.Field<&ParticleSystem::size>("size", Authored | Scripted)
        .Doc("The range of a particle's starting width and height, in units; 1 at first.");
    c.Field<&ParticleSystem::angle>("angle", Authored | Scripted)
        .Doc("The range of a particle's starting turn in its plane, in degrees; 0 at first.");
    c.Field<&ParticleSystem::spin>("spin", Authored | Scripted)
        .Doc("The range of how fast a particle turns, in degrees a second; 0 at first.");
    c.Field<&ParticleSystem::startColor>("startColor", Authored | Scripted)
        .Doc("A particle's colour when it is born, which goes over to `endColor` through its life.");
    c.Field<&ParticleSystem::endColor>("endColor", Authored | Scripted)
        .Doc("A particle's colour at the end of its life.");
    c.Field<&ParticleSystem::endScale>("endScale", Authored | Scripted)
        .Doc("What a particle's size is multiplied by at the end of its life, going over to it evenly from 1.");
    c.Field<&ParticleSystem::acceleration>("acceleration", Authored | Scripted)
        .Doc("What is added to every particle's velocity each second, such as gravity, in units a second squared.");
    c.Field<&ParticleSystem::simulatesInWorld>("simulatesInWorld", Authored | Scripted)
        .Doc("True leaves particles where they were born when the object moves; false carries them with it.");
    c.Property<&ParticleSystem::IsPlaying>("isPlaying").Doc("True while a cycle runs or any particle is alive.");
    c.Property("particleCount", [](ParticleSystem& self) {
         return self.particles.size();
     }).Doc("How many particles are alive now.");
    c.Method<&ParticleSystem::Play>("Play").Doc("Begins a cycle with its burst, unless one is running.");
    c.Method<&ParticleSystem::Stop>("Stop").Doc(
        "Ends the cycle: no more are emitted, and those that are there live on.");
    c.Method<&ParticleSystem::Clear>("Clear").Doc(
        "Removes every particle at once; a cycle that runs goes on emitting.");
    c.Method<&ParticleSystem::Emit>("Emit").Doc(
        "count", "Adds `count` particles at once, as far as `maxParticles` allows, whether it is playing or not.");
}
VORPEL_REGISTER_ENGINE(ParticleSystem);

void ParticleSystem::OnEnable() {
    // The renderer is added if the object has none, so a system needs no further setup to be
    // drawn.
    gameObject().GetOrAddComponent<ParticleSystemRenderer>();
    if (playOnAwake) Play();
}

void ParticleSystem::OnDisable() {
    // Without this, `Play` would find the old cycle still running when the system is enabled
    // again, and would not start a new one.
    Stop();
    Clear();
}

void ParticleSystem::Play() {
    // Sets the flag and learns its old value in one step. A call during a cycle leaves its time,
    // burst and owed fraction alone; after `Stop` a new cycle starts, even while old particles
    // live.
    if (std::exchange(isCycling, true)) return;
    isBurstDue = true;
    cycleTime = 0;
    owedParticles = 0;
}

void ParticleSystem::Update() {
    // Moving comes before emitting, so particles born in this update keep age 0 and their starting
    // place until the next.
    MoveParticles(Time::Delta());
    if (isCycling) RunCycle(Time::Delta());
}

void ParticleSystem::MoveParticles(float seconds) {
    for (Particle& particle : particles) {
        particle.age += seconds;
        // The new velocity moves the particle in the same step: from rest, an acceleration of -10
        // over 0.1 seconds gives a velocity of -1 and a move of -0.1.
        particle.velocity += acceleration * seconds;
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
    }
    // `erase_if` keeps the order of those that stay, so the oldest remain first. A lifetime of 0
    // ends at the next move.
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::RunCycle(float seconds) {
    // The exchange stands before the test, so a burst that falls due while emission is off is
    // spent, not saved for when it is turned on.
    if (std::exchange(isBurstDue, false) && enableEmission) Emit(burstCount);
    if (enableEmission) {
        // Without `loop`, only the time left in the cycle counts: at 4.75 of 5 seconds, a step of
        // 0.5 emits for 0.25.
        const float emitting = loop ? seconds : Clamp(duration - cycleTime, 0.0f, seconds);
        // The clamp turns a negative rate into 0 and bounds the number before it becomes an int.
        owedParticles += Clamp(emissionRate * emitting, 0.0f, static_cast<float>(mostParticles));
        Emit(ToInt(owedParticles));
        // The fraction carries over, so low rates work at any frame rate: 10 a second over 0.125
        // seconds owes 1.25, of which one is emitted and 0.25 waits. Whole particles for which
        // `Emit` had no room are dropped, so they do not pour out later.
        owedParticles -= std::floor(owedParticles);
    }
    cycleTime += seconds;
    if (cycleTime < duration) return;
    // The overshoot is kept, so loops do not drift: 5.25 of 5 seconds goes on from 0.25. A
    // duration of 0 or less makes each update a whole cycle.
    cycleTime = duration > 0 ? Repeat(cycleTime, duration) : 0;
    // A looping cycle has its next burst at the start of the next update; otherwise both flags
    // fall, and `Play` can begin again.
    isCycling = isBurstDue = loop;
}

void ParticleSystem::Emit(int count) {
    // The room is negative when `maxParticles` was lowered below the number alive. The loop then
    // does not run, nor does it for a negative `count`.
    const int room = Clamp(maxParticles, 0, mostParticles) - static_cast<int>(particles.size());
    for (int i = 0; i < std::min(count, room); ++i) particles.push_back(NewParticle());
}

ParticleSystem::Particle ParticleSystem::NewParticle() const {
    // In world simulation the object's transform is applied once, at birth; otherwise it is left
    // to whoever draws the particles.
    const Matrix toSimulation = simulatesInWorld ? transform().LocalToWorld() : Matrix(1);
    // The volume within a distance grows with its cube, so the cube root spreads the starts
    // evenly: a pick of 0.125 lands at half the radius, inside which lies an eighth of the ball.
    return {.position = MultiplyPoint(toSimulation, PickDirection(180) * radius * std::cbrt(Pick({0, 1}))),
            .velocity = MultiplyVector(toSimulation, PickDirection(spreadAngle) * Pick(speed)),
            .size = Pick(size),
            .angle = Pick(angle),
            .spin = Pick(spin),
            .age = 0,
            .lifetime = Pick(lifetime)};
}

} // namespace vorpel

#pragma once

#include <span>

#include "engine/world/Behaviour.h"

namespace vorpel {

/// Throws small pictures along its object's forward direction and moves them, on game time. The
/// `ParticleSystemRenderer` on its object draws them. A setting that is a `Vector2` is a range to pick from at random.
class ParticleSystem : public Behaviour {
public:
    static void Describe(Class<ParticleSystem, Behaviour>& c);

    /// No system holds more, whatever `maxParticles` says.
    static constexpr int mostParticles = 100'000;

    struct Particle {
        Vector3 position;
        Vector3 velocity;
        float size;
        float angle;
        float spin;
        float age;
        float lifetime;
    };

    /// Begins a cycle, unless one is running.
    void Play();

    /// Ends the cycle. The particles that are there live on.
    void Stop() { isCycling = false; }
    void Clear() { particles.clear(); }

    /// At once, whether it is playing and emitting or not.
    void Emit(int count);

    bool IsPlaying() const { return isCycling || !particles.empty(); }

    /// The oldest first; in the object's space unless `simulatesInWorld`.
    std::span<const Particle> Particles() const { return particles; }

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

    bool playOnAwake = true;
    float duration = 5; ///< Of a cycle.
    bool loop = true;

    bool enableEmission = true;
    float emissionRate = 10; ///< A second.
    int burstCount = 0;      ///< At the start of each cycle.
    int maxParticles = 1000;
    float radius = 0;       ///< Of the ball in which particles start.
    float spreadAngle = 25; ///< The most by which one leaves the forward direction; 180 is everywhere.

    Vector2 lifetime{5};
    Vector2 speed{5};
    Vector2 size{1};
    Vector2 angle;
    Vector2 spin; ///< Degrees a second.
    Color startColor = Color::white;
    Color endColor = Color::white;
    float endScale = 1;
    Vector3 acceleration;
    bool simulatesInWorld = false;

private:
    void MoveParticles(float seconds);
    void RunCycle(float seconds);
    Particle NewParticle() const;

    std::vector<Particle> particles;
    bool isCycling = false;
    bool isBurstDue = false;
    float cycleTime = 0;
    float owedParticles = 0;
};

} // namespace vorpel

// An emitter of particles that fly straight from its object along the object's forward
// direction, spread within a cone. Particles live in world space and are simulated at the
// physics' fixed steps; with collision on, a particle dies on the first collider (not a
// trigger) of the collides-with layers that it touches, and OnParticleCollision is called on
// the behaviours of the object hit (with this system's object) and then on those of this
// system's object (with the object hit), after the step.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/math/vector.h"

namespace engine {

class Collider;
class PhysicsSystem;

class ParticleSystem : public Behaviour {
  public:
    struct Burst {
        float time = 0;  // seconds into the cycle
        int count = 0;
    };
    struct Particle {
        Vector3 position;
        Vector3 velocity;
        float age = 0;
        float lifetime = 0;
    };
    struct Hit {
        Ref<ParticleSystem> system;
        Ref<Collider> collider;
    };

    // Settings, read at every step.
    float duration = 5;       // seconds of one emission cycle
    bool loop = true;         // start the next cycle when one ends
    bool playOnAwake = true;  // play whenever the object becomes active
    float startLifetime = 5;  // seconds a particle lives
    float startSpeed = 5;     // units per second
    bool emissionEnabled = true;
    float emissionRate = 10;  // particles per second while emitting
    std::vector<Burst> bursts;
    float shapeAngle = 25;  // half-angle in degrees of the cone around the forward direction
    int maxParticles = 1000;
    bool collisionEnabled = false;
    int collidesWith = ~0;      // layer mask of the colliders particles meet
    float collisionRadius = 0;  // particles are balls of this radius for collisions

    // Starts emitting from the start of a cycle, unless already emitting; with children, the
    // systems of active child objects too. A system of an inactive object does not play.
    void Play(bool withChildren = true);
    // Stops emitting; living particles fly on unless cleared.
    void Stop(bool withChildren = true, bool clear = false);
    void Clear(bool withChildren = true);
    // Emits particles now, playing or not.
    void Emit(int count);
    // True from Play until Stop, or until a cycle without loop has ended and its particles died.
    bool IsPlaying() const { return playing_; }
    bool IsEmitting() const { return emitting_; }
    int ParticleCount() const { return static_cast<int>(particles_.size()); }
    float PlaybackTime() const { return time_; }  // seconds into the current cycle
    const std::vector<Particle>& Particles() const { return particles_; }

    // One fixed step of the simulation; hits are collected for dispatch after the step.
    void Simulate(float dt, PhysicsSystem& physics, std::vector<Hit>& hits);

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class PhysicsSystem;
    void PlayOne();
    void StopOne(bool clear);
    void EmitOne();
    float Random01();

    bool playing_ = false;
    bool emitting_ = false;
    bool registered_ = false;
    float time_ = 0;
    float emitCarry_ = 0;
    uint64_t rng_ = 0;
    std::vector<Particle> particles_;
};

}  // namespace engine

/*
 * Emits particles in repeating or single cycles, moves them in fixed steps and reports those that
 * hit a collider. Enabling adds the system to the physics system; Simulate first emits for the
 * step and then moves every particle, the new ones included. playing_ and emitting_ are separate
 * so that a finished cycle can stop emitting while its last particles still fly.
 */
#include "engine/render/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_system.h"

namespace engine {

void ParticleSystem::Awake() {
    rng_ = PhysicsSystem::Get().NextParticleSeed();
}

void ParticleSystem::OnEnable() {
    PhysicsSystem::Get().AddParticles(this);
    if (playOnAwake) PlayOne();
}

void ParticleSystem::OnDisable() {
    // An effect that is hidden is reset: shown again, it starts over.
    StopOne(true);
    if (auto* s = Engine::Current().FindSystem<PhysicsSystem>()) s->RemoveParticles(this);
}

namespace {
template <class F>
void ForSystems(ParticleSystem* self, bool withChildren, F&& f) {
    if (!withChildren) {
        f(self);
        return;
    }
    for (ParticleSystem* ps : self->GetComponentsInChildren<ParticleSystem>()) f(ps);
}
}  // namespace

void ParticleSystem::Play(bool withChildren) {
    ForSystems(this, withChildren, [](ParticleSystem* ps) { ps->PlayOne(); });
}

void ParticleSystem::Stop(bool withChildren, bool clear) {
    ForSystems(this, withChildren, [clear](ParticleSystem* ps) { ps->StopOne(clear); });
}

void ParticleSystem::Clear(bool withChildren) {
    ForSystems(this, withChildren, [](ParticleSystem* ps) { ps->particles_.clear(); });
}

void ParticleSystem::PlayOne() {
    // A system whose single cycle has ended while particles still fly does restart here, since
    // emitting_ is already false.
    if (IsDestroying() || !IsActiveAndEnabled() || (playing_ && emitting_)) return;
    playing_ = emitting_ = true;
    time_ = 0;
    emitCarry_ = 0;
}

void ParticleSystem::StopOne(bool clear) {
    playing_ = emitting_ = false;
    if (clear) particles_.clear();
}

float ParticleSystem::Random01() {
    // splitmix64: the system's own stream, so effects never shift the game's random draws.
    uint64_t z = (rng_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    // The top 24 bits fit a float exactly, so the result is at least 0 and stays below 1.
    return static_cast<float>(z >> 40) / static_cast<float>(1ull << 24);
}

void ParticleSystem::EmitOne() {
    if (static_cast<int>(particles_.size()) >= maxParticles) return;
    const Transform* t = GetTransform();
    // Uniform over the cap of the cone around local forward.
    float half = std::clamp(shapeAngle, 0.0f, 180.0f) * 3.14159265f / 180.0f;
    // Area on a sphere grows evenly with the cosine, so drawing the cosine evenly avoids crowding
    // at the axis. At 25 degrees it runs from 1 down to 0.906.
    float cosPhi = 1 - Random01() * (1 - std::cos(half));
    float sinPhi = std::sqrt(std::max(0.0f, 1 - cosPhi * cosPhi));
    float psi = Random01() * 2 * 3.14159265f;
    Vector3 local(sinPhi * std::cos(psi), sinPhi * std::sin(psi), cosPhi);
    Particle p;
    p.position = t->Position();
    p.velocity = (t->Rotation() * local) * startSpeed;
    p.lifetime = startLifetime;
    particles_.push_back(p);
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) EmitOne();
}

void ParticleSystem::Simulate(float dt, PhysicsSystem& physics, std::vector<Hit>& hits) {
    if (playing_ && emitting_) {
        float cycle = std::max(duration, 1e-3f);
        float left = dt;
        while (left > 0 && emitting_) {
            // A step may cross the end of a cycle. With duration 5, time_ 4.99 and dt 0.02, the
            // first pass covers 0.01, time_ returns to 0 if looping, and a second pass covers the
            // other 0.01.
            float span = std::min(left, cycle - time_);
            if (emissionEnabled) {
                // The span includes its start but not its end, so two steps that meet at a burst's
                // time do not both fire it.
                for (const Burst& b : bursts)
                    if (b.time >= time_ && b.time < time_ + span) Emit(b.count);
                // The fraction carries over: at 10 per second, a step of 0.02 adds 0.2, so one
                // particle leaves every fifth step.
                emitCarry_ += emissionRate * span;
                int n = static_cast<int>(std::floor(emitCarry_ + 1e-4f));  // 0.4 + ... + 0.4 is 10
                emitCarry_ -= static_cast<float>(n);
                Emit(n);
            }
            time_ += span;
            left -= span;
            if (time_ >= cycle - 1e-6f) {
                if (loop)
                    time_ = 0;
                else
                    emitting_ = false;
            }
        }
    }
    size_t w = 0;
    for (size_t r = 0; r < particles_.size(); ++r) {
        // Survivors are compacted in place; w never passes r, so no unread particle is overwritten
        // and their order holds.
        Particle p = particles_[r];
        Vector3 move = p.velocity * dt;
        if (collisionEnabled) {
            if (Collider* c = physics.SweepParticle(p.position, move, collisionRadius, collidesWith,
                                                    GetGameObject())) {
                hits.push_back({Ref<ParticleSystem>(this), Ref<Collider>(c)});
                continue;
            }
        }
        p.position += move;
        p.age += dt;
        if (p.age >= p.lifetime) continue;
        particles_[w++] = p;
    }
    particles_.resize(w);
    if (playing_ && !emitting_ && particles_.empty()) playing_ = false;
}

}  // namespace engine

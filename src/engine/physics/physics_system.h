// The physics world of an engine: colliders in a uniform grid on the x-z plane, the queries,
// the bodies, particle simulation and the contacts found after each fixed step. Game code uses
// it through the `Physics` facade; see physics.h for the rules it keeps.
#pragma once

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "engine/engine.h"
#include "engine/physics/raycast_hit.h"
#include "engine/physics/uniform_grid.h"
#include "engine/physics/world_shape.h"
#include "engine/render/particle_system.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

class PhysicsSystem : public System {
  public:
    PhysicsSystem();
    ~PhysicsSystem() override;

    static PhysicsSystem& Get();

    std::vector<Collider*> OverlapSphere(Vector3 center, float radius, int layerMask);
    bool Raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                 RaycastHit* hit);

    // The broad phase: the grid (the default) or a scan of every collider, which answers the
    // same and exists to check the grid against.
    void SetUseGrid(bool useGrid) { useGrid_ = useGrid; }
    bool UseGrid() const { return useGrid_; }
    float CellSize() const { return grid_.CellSize(); }
    void SetCellSize(float size);
    Vector3 Gravity() const { return gravity_; }
    void SetGravity(Vector3 g) { gravity_ = g; }

    int ColliderCount() const { return liveCount_; }
    // Trigger pairs in contact now.
    int ContactCount() const { return static_cast<int>(pairs_.size()); }

    // Particles: the first collider (not a trigger, of the mask, not on `self`) that a ball of
    // the radius moving by `move` from `from` touches; none when it touches nothing.
    Collider* SweepParticle(Vector3 from, Vector3 move, float radius, int layerMask,
                            const GameObject* self);
    uint64_t NextParticleSeed();

    void OnFixedStep() override;
    void OnLateFrame() override;
    void OnObjectFreed(Object* obj) override;

  private:
    friend class Collider;
    friend class Rigidbody;
    friend class ParticleSystem;

    // What a query reads of every candidate (its mark, collider, owner and box) comes first,
    // in one cache line; the shape is read only for those whose box meets the query's.
    struct Entry {
        Collider* collider = nullptr;  // none: a free slot
        const GameObject* owner = nullptr;
        uint32_t stamp = 0;
        bool sweeping = false;  // moved since the last fixed step
        bool dirty = false;     // in dirty_: to measure again
        Bounds box;             // the shape over its sweep since the last step, as filed
        uint64_t serial = 0;
        Transform* transform = nullptr;  // the owner's, watched while registered
        WorldShape shape;
        Vector3 prevCenter;  // where the shape was at the end of the last fixed step
        uint32_t nextOnObject = UINT32_MAX;
    };
    using PairKey = std::pair<uint64_t, uint64_t>;  // collider serials, lower first
    struct Pair {
        Ref<Collider> a, b;
    };
    struct Contact {
        PairKey key;
        float toi;
        Collider* a;
        Collider* b;
    };

    void Register(Collider* c);
    void Unregister(Collider* c);
    void MarkDirty(uint32_t entry);
    void AddBody(Rigidbody* body);
    void RemoveBody(Rigidbody* body);
    void AddParticles(ParticleSystem* ps);
    void RemoveParticles(ParticleSystem* ps);

    // Brings every entry up to the transforms' current poses.
    void Refresh();
    void Measure(uint32_t index);
    void FileInGrid(uint32_t index);
    void EndSweeps();
    void MoveBodies(float dt);
    void FindContacts(std::vector<Contact>& out);
    // Ends pairs with a side that left the world, dispatching their exits.
    void SettleLeftPairs();
    void DispatchExit(const Pair& p);
    void DispatchParticleHits(std::vector<ParticleSystem::Hit>& hits);
    static bool Live(const Collider* c);
    template <class F>
    void Candidates(const Bounds& box, F&& visit);

    std::vector<Entry> entries_;
    std::vector<uint32_t> freeEntries_;
    // The first entry of each watched transform, by the transform's object slot (none: none).
    std::vector<uint32_t> firstBySlot_;
    std::vector<uint32_t> dirty_;
    std::vector<uint32_t> sweepers_;
    std::vector<Transform*> moved_;
    std::vector<std::pair<uint64_t, Collider*>> overlapHits_;  // kept between queries
    // The registered entries in serial (creation) order: the order queries answer in.
    std::vector<uint32_t> bySerial_;
    // Per entry, the last sphere query that found it.
    std::vector<uint32_t> hitMarks_;
    uint32_t hitMark_ = 0;
    UniformGrid grid_;
    uint32_t stamp_ = 0;
    int liveCount_ = 0;
    bool useGrid_ = true;
    Vector3 gravity_{0, -9.81f, 0};
    std::map<PairKey, Pair> pairs_;
    std::vector<Rigidbody*> bodies_;
    int busyBodies_ = 0;  // bodies that the next fixed step moves (Rigidbody::Busy)
    std::vector<ParticleSystem*> particleSystems_;
    uint64_t particleSeeds_ = 0;
};

}  // namespace engine

/*
 * Ties a collider's place in the physics world to its enabled state. While entry_ is kNoEntry,
 * disabling, destruction and shape changes leave the physics system alone.
 */
#include "engine/physics/collider.h"

#include "engine/core/game_object.h"
#include "engine/physics/physics_system.h"

namespace engine {

// Takes out a collider that is still registered when destroyed, and does nothing if the engine is
// already gone.
Collider::~Collider() {
    if (entry_ == kNoEntry) return;
    if (Engine* e = Engine::TryCurrent())
        if (auto* s = e->FindSystem<PhysicsSystem>()) s->Unregister(this);
}

int Collider::Layer() const {
    return GetGameObject()->Layer();
}

void Collider::OnEnable() {
    PhysicsSystem::Get().Register(this);
}

void Collider::OnDisable() {
    if (entry_ == kNoEntry) return;
    if (auto* s = Engine::Current().FindSystem<PhysicsSystem>()) s->Unregister(this);
}

void Collider::ShapeChanged() {
    if (entry_ == kNoEntry) return;
    if (auto* s = Engine::Current().FindSystem<PhysicsSystem>()) s->MarkDirty(entry_);
}

}  // namespace engine

/*
 * Keeps each body listed with the physics system while it lives, and the count of busy bodies
 * right when a setter changes Busy().
 */
#include "engine/physics/rigidbody.h"

#include "engine/physics/physics_system.h"

namespace engine {

Rigidbody::Rigidbody() {
    PhysicsSystem::Get().AddBody(this);
}

Rigidbody::~Rigidbody() {
    // The body may outlive the engine or its physics system, so both are looked up without being
    // required.
    if (Engine* e = Engine::TryCurrent())
        if (auto* s = e->FindSystem<PhysicsSystem>()) s->RemoveBody(this);
}

void Rigidbody::Changed(bool wasBusy) {
    if (Busy() == wasBusy) return;
    if (Engine* e = Engine::TryCurrent())
        if (auto* s = e->FindSystem<PhysicsSystem>()) s->busyBodies_ += wasBusy ? -1 : 1;
}

}  // namespace engine

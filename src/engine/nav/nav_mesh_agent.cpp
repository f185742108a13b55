/*
 * Keeps one agent's orders (destination, speed, stop) in step with its body in the Detour crowd.
 * In a frame NavSystem calls BeforeCrowd, which takes over moves made by hand and asks for plans,
 * then steps the crowd, then calls AfterCrowd, which writes the result to the object and notices
 * arrival. The body is looked up through the handle at each use, because a rebake or a rebuilt
 * crowd removes it. Setters store their value first and pass it on only if there is a body, so
 * they also work while the agent waits for a mesh.
 */
#include "engine/nav/nav_mesh_agent.h"

#include <algorithm>

#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/nav/nav_system.h"

namespace engine {

namespace {
constexpr float kRetargetDistance = 1.0f;  // the crowd replans only for a destination this far off
constexpr float kSettledSlack = 0.1f;      // a standing agent sets out again beyond this
constexpr float kPushedSlack = 0.5f;       // an arrived agent pushed this far walks back
// Floor under stoppingDistance_, so an agent with the default of 0 can still arrive.
constexpr float kArriveDistance = 0.05f;
constexpr float kMovedByHand = 1e-3f;
constexpr float kPinSlack =
    0.1f;  // how far the crowd may push a stopped body before it is put back

// Leaves height out, so an object moved only up or down does not count as moved by hand.
float FlatDistance(Vector3 a, Vector3 b) {
    float dx = a.x - b.x, dz = a.z - b.z;
    return std::sqrt(dx * dx + dz * dz);
}

// Distance along the agent's next corners when they reach the end of its path, else infinity.
float DistanceToEnd(const dtCrowdAgent& a) {
    if (a.ncorners == 0) return 0;
    // The crowd holds just the next few corners; without the end flag the path goes on past them,
    // and their sum would report an arrival too early.
    if (!(a.cornerFlags[a.ncorners - 1] & DT_STRAIGHTPATH_END)) return INFINITY;
    float d = 0;
    Vector3 prev{a.npos[0], a.npos[1], a.npos[2]};
    for (int i = 0; i < a.ncorners; ++i) {
        Vector3 c{a.cornerVerts[i * 3], a.cornerVerts[i * 3 + 1], a.cornerVerts[i * 3 + 2]};
        d += Vector3::Distance(prev, c);
        prev = c;
    }
    return d;
}
}  // namespace

NavSystem* NavMeshAgent::System() const {
    Engine* e = Engine::TryCurrent();
    return e ? e->FindSystem<NavSystem>() : nullptr;
}

void NavMeshAgent::OnEnable() {
    Engine::Current().GetSystem<NavSystem>().Join(this);
}

void NavMeshAgent::OnDisable() {
    if (NavSystem* sys = System()) sys->Leave(this);
    // Dropped so that an agent enabled again does not set out for its old destination.
    hasDestination_ = false;
    settled_ = false;
}

bool NavMeshAgent::IsOnNavMesh() const {
    NavSystem* sys = System();
    return sys && sys->Body(handle_) != nullptr;
}

bool NavMeshAgent::SetDestination(Vector3 target) {
    if (!IsActiveAndEnabled()) return false;
    destination_ = target;
    hasDestination_ = true;
    NavSystem* sys = System();
    // The destination is already stored here, so Placed can start the walk later. True does not
    // promise a path: a target with no mesh near it also gets there and settles.
    if (!sys || !sys->Body(handle_)) return false;
    UpdateRequest(*sys);
    return true;
}

Vector3 NavMeshAgent::Destination() const {
    return hasDestination_ ? destination_ : GetTransform()->Position();
}

void NavMeshAgent::SetSpeed(float speed) {
    speed_ = std::max(0.0f, speed);
    if (NavSystem* sys = System()) sys->ApplyParams(*this);
}

void NavMeshAgent::SetAcceleration(float acceleration) {
    acceleration_ = std::max(0.0f, acceleration);
    if (NavSystem* sys = System()) sys->ApplyParams(*this);
}

void NavMeshAgent::SetAngularSpeed(float degreesPerSecond) {
    angularSpeed_ = std::max(0.0f, degreesPerSecond);
}

void NavMeshAgent::SetStoppingDistance(float distance) {
    stoppingDistance_ = std::max(0.0f, distance);
}

void NavMeshAgent::SetRadius(float radius) {
    radius_ = std::max(0.01f, radius);
    if (NavSystem* sys = System()) sys->ApplyParams(*this);
}

void NavMeshAgent::SetIsStopped(bool stopped) {
    if (stopped_ == stopped) return;
    stopped_ = stopped;
    NavSystem* sys = System();
    if (!sys || !sys->Body(handle_)) return;
    // Needs stopped_ set beforehand: the crowd's top speed is 0 or speed_ depending on it.
    sys->ApplyParams(*this);
    if (stopped) {
        sys->ResetMove(*this);
        sys->Halt(*this);
        requestActive_ = false;
        velocity_ = {};
        return;
    }
    // The object may have been moved by hand while stopped: the body goes there, on the mesh.
    Teleport(*sys, GetTransform()->Position(), true);
}

bool NavMeshAgent::Warp(Vector3 position) {
    NavSystem* sys = System();
    if (!IsActiveAndEnabled() || !sys) return false;
    return Teleport(*sys, position, true);
}

float NavMeshAgent::RemainingDistance() const {
    NavSystem* sys = System();
    if (!hasDestination_ || !sys || !sys->Body(handle_)) return 0;
    // The corridor is measured only once the crowd's plan is complete. Until then, and for stopped
    // or settled agents, PlanLength runs a path search of its own at each call.
    if (requestActive_ && pathReady_) return sys->PathLength(*this);
    return sys->PlanLength(crowdPos_, destination_);
}

// ---- Crowd bookkeeping ----------------------------------------------------------------------

void NavMeshAgent::Placed(NavSystem& sys, bool write) {
    Transform* t = GetTransform();
    if (write) t->SetPosition(crowdPos_);
    // Read back from the transform, so BeforeCrowd compares like with like and does not take the
    // crowd's own write for a move by hand.
    synced_ = t->Position();
    if (stopped_) sys.Halt(*this);
    UpdateRequest(sys);
}

bool NavMeshAgent::Teleport(NavSystem& sys, Vector3 to, bool write) {
    // Remove and add: the crowd keeps no stale corridor or velocity.
    if (!sys.Place(*this, to)) {
        // With no mesh near `to`, a placed agent keeps its old body, and if it is not stopped the
        // next AfterCrowd brings the object back to it.
        synced_ = GetTransform()->Position();
        return false;
    }
    Placed(sys, write);
    return true;
}

void NavMeshAgent::Settle() {
    settled_ = true;
    // The baseline for a push: settled 0.05 from the destination, the agent walks back beyond
    // 0.55; settled 3 m short of an unreachable one, beyond 3.5.
    settledDistance_ = Vector3::Distance(crowdPos_, destination_);
}

void NavMeshAgent::UpdateRequest(NavSystem& sys) {
    if (stopped_ || !hasDestination_ || !sys.Body(handle_)) return;
    float off = Vector3::Distance(destination_, requested_);
    // While walking, a destination that shifts by 0.6 keeps the current plan (below 1); once the
    // agent has settled, the same 0.6 exceeds 0.1 and starts a new one. An agent just placed plans
    // at once.
    bool replan = requestActive_ ? off >= kRetargetDistance
                  : !settled_    ? true
                              : off > kSettledSlack || Vector3::Distance(crowdPos_, destination_) >
                                                           settledDistance_ + kPushedSlack;
    if (!replan) return;
    requested_ = destination_;
    pathReady_ = false;
    requestActive_ = sys.RequestMove(*this, destination_);
    // A destination with no mesh near it is not tried again until it moves.
    if (!requestActive_) Settle();
}

void NavMeshAgent::BeforeCrowd(NavSystem& sys) {
    Transform* t = GetTransform();
    Vector3 p = t->Position();
    if (!sys.Body(handle_)) {
        // Off the mesh (none was near): try again where the object now is.
        if (sys.HasMesh() && sys.Place(*this, p)) Placed(sys, !stopped_);
        return;
    }
    // The second test is for stopped agents: neighbours may still push their body, but the object
    // is not written, so the two drift apart until the body is put back under the object.
    if (FlatDistance(p, synced_) > kMovedByHand ||
        (stopped_ && FlatDistance(p, crowdPos_) > kPinSlack)) {
        Teleport(sys, p, !stopped_);
        return;
    }
    synced_ = p;
    UpdateRequest(sys);
}

void NavMeshAgent::AfterCrowd(NavSystem& sys, float dt) {
    dtCrowdAgent* a = sys.Body(handle_);
    if (!a) {
        velocity_ = {};
        return;
    }
    // Updated for stopped agents too, since BeforeCrowd measures their drift from it.
    crowdPos_ = {a->npos[0], a->npos[1], a->npos[2]};
    if (stopped_) {
        velocity_ = {};
        return;
    }
    velocity_ = {a->vel[0], a->vel[1], a->vel[2]};
    Transform* t = GetTransform();
    t->SetPosition(crowdPos_);
    synced_ = t->Position();
    Vector3 flat{velocity_.x, 0, velocity_.z};
    // Below 0.01 m/s the direction means nothing, so the agent keeps its facing. At 120 degrees
    // per second a 0.02 s frame turns it by at most 2.4 degrees.
    if (flat.SqrMagnitude() > 1e-4f && angularSpeed_ > 0 && dt > 0)
        t->SetRotation(Quaternion::RotateTowards(t->Rotation(), Quaternion::LookRotation(flat),
                                                 angularSpeed_ * dt));
    if (!requestActive_) return;
    if (a->targetState == DT_CROWDAGENT_TARGET_FAILED) {
        requestActive_ = false;
        Settle();
    } else if (a->targetState == DT_CROWDAGENT_TARGET_VALID) {
        pathReady_ = true;
        if (DistanceToEnd(*a) <= std::max(stoppingDistance_, kArriveDistance)) {
            // Clears the crowd's target so it stops steering; destination_ stays, and
            // UpdateRequest decides when to set out again.
            sys.ResetMove(*this);
            requestActive_ = false;
            Settle();
        }
    }
}

}  // namespace engine

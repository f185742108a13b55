/*
 * Walks an object towards its target over the navigation mesh, along a Detour path corridor kept
 * from one call to the next. Follow makes one step: it drops a stale path, calls Plan or slides
 * the path's end, gathers the next corners, walks along them and writes the transform. hasPath_
 * guards the corridor: only a successful Plan sets it, and a new mesh, a move from outside or
 * disabling clears it.
 */
#include "engine/nav/path_follower.h"

#include <DetourPathCorridor.h>

#include <algorithm>
#include <cmath>

#include "engine/math/quaternion.h"
#include "engine/nav/nav_system.h"

namespace engine {

namespace {
// Sizes both the corridor and Plan's polygon buffer, so the two stay equal.
constexpr int kMaxPath = 256;
constexpr int kMaxCorners = 4;
constexpr float kMovedByHand = 1e-3f;

// Height is left out, so a target whose pivot floats above the mesh still matches the path's end
// beneath it.
float FlatDistance(Vector3 a, Vector3 b) {
    float dx = a.x - b.x, dz = a.z - b.z;
    return std::sqrt(dx * dx + dz * dz);
}
}  // namespace

// Defined here because the header only forward-declares dtPathCorridor, and delete needs the
// complete type.
void PathFollower::CorridorDeleter::operator()(dtPathCorridor* c) const {
    delete c;
}

PathFollower::PathFollower() = default;
PathFollower::~PathFollower() = default;

void PathFollower::OnEnable() {
    hasPath_ = false;
    Engine::Current().GetSystem<NavSystem>().Join(this);
}

void PathFollower::OnDisable() {
    hasPath_ = false;
    if (Engine* e = Engine::TryCurrent())
        if (NavSystem* sys = e->FindSystem<NavSystem>()) sys->Leave(this);
}

// Turns about the vertical only. A nearly vertical move has no heading, so it keeps the rotation.
// At 360 degrees per second and a dt of 0.02 the turn is at most 7.2 degrees.
void PathFollower::Face(Vector3 direction, float dt) {
    Vector3 flat{direction.x, 0, direction.z};
    if (rotationSpeed_ <= 0 || flat.SqrMagnitude() < 1e-8f) return;
    Transform* t = GetTransform();
    t->SetRotation(Quaternion::RotateTowards(t->Rotation(), Quaternion::LookRotation(flat),
                                             rotationSpeed_ * dt));
}

// On false hasPath_ stays clear, so the next Follow on a mesh tries again.
bool PathFollower::Plan(NavSystem& sys, Vector3 from, Vector3 goal) {
    hasPath_ = false;
    if (!corridor_) {
        corridor_.reset(new dtPathCorridor());
        if (!corridor_->init(kMaxPath)) {
            corridor_.reset();
            return false;
        }
    }
    dtPolyRef startRef, endRef;
    Vector3 start, end;
    if (!sys.Nearest(from, startRef, start) || !sys.Nearest(goal, endRef, end)) return false;
    const float s[3] = {start.x, start.y, start.z};
    float e[3] = {end.x, end.y, end.z};
    // setCorridor replaces the target and polygons but not the position, so reset must set that
    // first.
    corridor_->reset(startRef, s);
    dtPolyRef polys[kMaxPath];
    int count = 0;
    sys.query_->findPath(startRef, endRef, s, e, &sys.filter_, polys, &count, kMaxPath);
    // The count is tested instead of the status, so a partial path is still used.
    if (count == 0) return false;
    // An unreachable target: walk to the nearest point of the reachable part.
    if (polys[count - 1] != endRef) sys.query_->closestPointOnPoly(polys[count - 1], e, e, nullptr);
    corridor_->setCorridor(e, polys, count);
    hasPath_ = true;
    planned_ = goal;
    sincePlan_ = 0;
    meshVersion_ = sys.MeshVersion();
    return true;
}

void PathFollower::Follow(NavSystem& sys, float dt) {
    Transform* self = GetTransform();
    Transform* target = target_.Get();
    if (!target || dt <= 0) return;
    if (!canMove_) {
        hasPath_ = false;  // the object is the game's now; plan afresh when allowed again
        return;
    }
    Vector3 pos = self->Position();
    Vector3 goal = target->Position();
    float step = maxSpeed_ * dt;

    if (!sys.HasMesh()) {
        Vector3 to = goal - pos;
        float d = to.Magnitude();
        float travel = std::min(step, d - endReachedDistance_);
        // Also catches d == 0, which keeps the division below from dividing by zero.
        if (travel <= 0) return;
        self->SetPosition(pos + to * (travel / d));
        Face(to, dt);
        return;
    }

    // The corridor's polygons belong to one mesh, and its position to the place this mover last
    // wrote; a change of either calls for a new plan.
    if (meshVersion_ != sys.MeshVersion() || FlatDistance(pos, written_) > kMovedByHand)
        hasPath_ = false;
    sincePlan_ += dt;
    // A standing target is not replanned by the timer alone. sincePlan_ keeps growing meanwhile,
    // so a large enough move after a long rest replans at once.
    if (!hasPath_ || (sincePlan_ >= repathRate_ && Vector3::Distance(goal, planned_) > 0.01f)) {
        if (!Plan(sys, pos, goal)) return;
    } else {
        const float* end = corridor_->getTarget();
        if (FlatDistance(goal, {end[0], end[1], end[2]}) > kMovedByHand) {
            // Between plans the path's end slides after the target along the surface.
            const float g[3] = {goal.x, goal.y, goal.z};
            corridor_->moveTargetPosition(g, sys.query_.get(), &sys.filter_);
        }
    }

    float corners[kMaxCorners * 3];
    unsigned char flags[kMaxCorners];
    dtPolyRef cornerPolys[kMaxCorners];
    int n = corridor_->findCorners(corners, flags, cornerPolys, kMaxCorners, sys.query_.get(),
                                   &sys.filter_);
    const float* cp = corridor_->getPos();
    Vector3 cur{cp[0], cp[1], cp[2]};
    // Infinity means the end lies beyond the gathered corners, so the min below takes the full
    // step.
    float toEnd = INFINITY;
    if (n == 0) {
        toEnd = 0;
    } else if (flags[n - 1] & DT_STRAIGHTPATH_END) {
        toEnd = 0;
        Vector3 prev = cur;
        for (int i = 0; i < n; ++i) {
            Vector3 c{corners[i * 3], corners[i * 3 + 1], corners[i * 3 + 2]};
            toEnd += Vector3::Distance(prev, c);
            prev = c;
        }
    }
    // With a step of 0.1, 0.25 left to the end and a reach of 0.2, travel is 0.05.
    float travel = std::min(step, toEnd - endReachedDistance_);
    if (travel <= 0) {
        // Accepts the current place as its own; otherwise an object set down by hand within reach
        // would be planned anew on each call.
        written_ = pos;
        return;
    }
    // Walk `travel` along the corners, one straight leg at a time: each leg is in sight, so
    // the corridor moves along it exactly and never cuts a wall's corner.
    Vector3 p = cur;
    float left = travel;
    // With travel 0.1 and the first corner 0.04 away, the first leg covers 0.04 and the second up
    // to 0.06.
    for (int i = 0; i < n && left > 1e-6f; ++i) {
        Vector3 c{corners[i * 3], corners[i * 3 + 1], corners[i * 3 + 2]};
        float seg = Vector3::Distance(p, c);
        Vector3 to = seg <= left ? c : p + (c - p) * (left / seg);
        left -= std::min(seg, left);
        const float want[3] = {to.x, to.y, to.z};
        corridor_->movePosition(want, sys.query_.get(), &sys.filter_);
        const float* at = corridor_->getPos();
        p = {at[0], at[1], at[2]};
    }
    const float* np = corridor_->getPos();
    Vector3 next{np[0], np[1], np[2]};
    float h;
    // If the height query fails, the corridor's own y stands.
    if (dtStatusSucceed(sys.query_->getPolyHeight(corridor_->getFirstPoly(), np, &h))) next.y = h;
    self->SetPosition(next);
    Face(next - pos, dt);
    written_ = self->Position();
}

}  // namespace engine

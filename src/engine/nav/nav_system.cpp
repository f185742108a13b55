/*
 * Owns the mesh, its query and the one Detour crowd, and drives agents and path followers through
 * the frame. Bake and ClearMesh exchange the three together, since query and crowd point into the
 * mesh. An agent holds a slot index with a generation; Place and Unplace are where bodies enter
 * and leave the crowd, and Body turns a handle into a body or null. When the crowd is too small or
 * too narrow, BuildCrowd makes another and PlaceAll refills it in the order of agents_, which
 * keeps runs repeatable.
 */
#include "engine/nav/nav_system.h"

#include <algorithm>

#include "engine/log/debug.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/nav/path_follower.h"
#include "engine/time/time.h"

namespace engine {

namespace {
// Half sizes of the search box: a point finds mesh up to 5 to each side and 10 above or below.
constexpr float kPlacementExtents[3] = {5, 10, 5};
// Limits how far a path search spreads; one that runs out of nodes ends in a partial path.
constexpr int kQueryNodes = 2048;
constexpr int kMaxPath = 256;
// A path through n polygons has at most n + 1 points: the start, one corner per crossing and the
// end.
constexpr int kMaxStraightPath = kMaxPath + 1;
constexpr int kInitialCapacity = 64;
constexpr float kMinCrowdRadius = 0.5f;

void Copy(const float* from, Vector3& to) {
    to = {from[0], from[1], from[2]};
}

// Speed is passed separately from the agent so that a stopped one can be given 0 while speed_
// keeps its value.
dtCrowdAgentParams ParamsOf(const NavMeshAgent& agent, float speed, float acceleration,
                            float radius) {
    dtCrowdAgentParams p{};
    p.radius = radius;
    p.height = 2.0f;
    p.maxAcceleration = acceleration;
    p.maxSpeed = speed;
    // The ranges grow with the body: a radius of 0.5 looks 4 units around for neighbours and
    // optimises its path over 15.
    p.collisionQueryRange = radius * 8;
    p.pathOptimizationRange = radius * 30;
    p.separationWeight = 2;
    p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION |
                    DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
    p.obstacleAvoidanceType = 0;
    p.queryFilterType = 0;
    p.userData = const_cast<NavMeshAgent*>(&agent);
    return p;
}
}  // namespace

// Buffers reused by the path length queries: 257 points of three floats, and 256 polygons.
NavSystem::NavSystem() : straight_(kMaxStraightPath * 3), polys_(kMaxPath) {}
NavSystem::~NavSystem() = default;

NavMeshBakeResult NavSystem::Bake(const NavMeshSource& source) {
    NavMeshBaker::Output built = NavMeshBaker::Bake(source);
    NavMeshBakeResult result;
    if (!built.mesh) {
        result.error = "navigation mesh: " + built.error;
        Debug::LogError(result.error);
        // A failed bake also removes the previous mesh, so agents do not go on walking an outdated
        // one.
        ClearMesh();
        return result;
    }
    std::unique_ptr<dtNavMeshQuery, QueryDeleter> query(dtAllocNavMeshQuery());
    if (!query || dtStatusFailed(query->init(built.mesh.get(), kQueryNodes))) {
        result.error = "navigation mesh: out of memory for the query";
        Debug::LogError(result.error);
        ClearMesh();
        return result;
    }
    // The old crowd and query go before the mesh they point into is replaced. The new query stays
    // valid, as moving the pointer does not move the mesh.
    ClearMesh();
    mesh_ = std::move(built.mesh);
    query_ = std::move(query);
    float widest = kMinCrowdRadius;
    // Sized for the widest agent at once, so that PlaceAll need not rebuild the crowd halfway.
    for (NavMeshAgent* a : agents_) widest = std::max(widest, a->radius_);
    BuildCrowd(std::max<int>(kInitialCapacity, static_cast<int>(agents_.size())), widest);
    PlaceAll();
    result.ok = true;
    result.polygons = built.polygons;
    return result;
}

void NavSystem::ClearMesh() {
    // Must come before the crowd is freed, because Unplace removes the bodies from it.
    for (NavMeshAgent* a : agents_) Unplace(*a);
    crowd_.reset();
    capacity_ = 0;
    query_.reset();
    mesh_.reset();
    ++meshVersion_;
}

bool NavSystem::SamplePosition(Vector3 source, NavMeshHit& hit, float maxDistance) const {
    hit = NavMeshHit{};
    // Also turns down a NaN distance.
    if (!query_ || !(maxDistance >= 0)) return false;
    const float c[3] = {source.x, source.y, source.z};
    const float ext[3] = {maxDistance, maxDistance, maxDistance};
    dtPolyRef ref = 0;
    float pt[3];
    if (dtStatusFailed(query_->findNearestPoly(c, ext, &filter_, &ref, pt)) || !ref) return false;
    Vector3 p{pt[0], pt[1], pt[2]};
    float d = Vector3::Distance(p, source);
    // The search covers a box, whose corners lie farther away than its sides. With a maxDistance
    // of 1, a point 0.9 off in both x and z is inside the box but 1.27 away.
    if (d > maxDistance) return false;
    hit = {p, d, true};
    return true;
}

// ---- Agents -------------------------------------------------------------------------------

void NavSystem::Join(NavMeshAgent* agent) {
    if (std::find(agents_.begin(), agents_.end(), agent) != agents_.end()) return;
    // Leads to OnObjectFreed, so an object freed while still listed leaves no dangling pointer.
    HearWhenFreed(agent);
    agents_.push_back(agent);
    // Without a mesh, or with none near, the agent only stays listed and BeforeCrowd tries again
    // in later frames.
    if (mesh_ && Place(*agent, agent->GetTransform()->Position())) agent->Placed(*this, true);
}

void NavSystem::Leave(NavMeshAgent* agent) {
    Unplace(*agent);
    // std::remove keeps the others in order, which the fixed update order depends on.
    agents_.erase(std::remove(agents_.begin(), agents_.end(), agent), agents_.end());
}

bool NavSystem::Nearest(Vector3 p, dtPolyRef& ref, Vector3& out) const {
    ref = 0;
    if (!query_) return false;
    const float c[3] = {p.x, p.y, p.z};
    float pt[3];
    // Detour reports success with a zero reference when nothing is in range, so both are tested.
    if (dtStatusFailed(query_->findNearestPoly(c, kPlacementExtents, &filter_, &ref, pt)) || !ref)
        return false;
    Copy(pt, out);
    return true;
}

bool NavSystem::Place(NavMeshAgent& agent, Vector3 at) {
    dtPolyRef ref;
    Vector3 p;
    if (!Nearest(at, ref, p)) return false;  // an agent already placed stays where it is
    // Done before the size check so that the agent's own slot counts as free: moving one of 64
    // agents in a full crowd of 64 does not double it.
    Unplace(agent);
    // Detour's crowd has a fixed size and a neighbour grid sized for its widest member: make
    // a new one when this agent does not fit, then put everyone back.
    bool rebuilt = false;
    if (!crowd_ || placed_ >= capacity_ || agent.radius_ > maxRadius_) {
        // Only a full crowd grows, say from 64 to 128; one that is merely too narrow keeps its
        // capacity.
        int capacity =
            !crowd_ ? kInitialCapacity : (placed_ >= capacity_ ? capacity_ * 2 : capacity_);
        BuildCrowd(std::max(capacity, kInitialCapacity),
                   std::max({agent.radius_, maxRadius_, kMinCrowdRadius}));
        if (!crowd_) return false;
        rebuilt = true;
    }
    const float pos[3] = {p.x, p.y, p.z};
    dtCrowdAgentParams params =
        ParamsOf(agent, agent.stopped_ ? 0 : agent.speed_, agent.acceleration_, agent.radius_);
    int index = crowd_->addAgent(pos, &params);
    if (index < 0) return false;
    // Slot 3 at generation 0 gives the handle {3, 1}. Unplace raises it to 2 and the next occupant
    // gets {3, 3}, so the first handle no longer matches.
    agent.handle_ = {index, ++generations_[index]};
    owners_[index] = &agent;
    ++placed_;
    // Read back because the crowd settles the position on the mesh itself.
    Copy(crowd_->getAgent(index)->npos, agent.crowdPos_);
    // Forgets the old plan, so the caller's Placed asks for a new one at once.
    agent.requestActive_ = false;
    agent.settled_ = false;
    agent.pathReady_ = false;
    agent.velocity_ = {};
    // The others lost their bodies in BuildCrowd. This agent has one already, so PlaceAll passes
    // over it, and whoever called Place also calls Placed for it.
    if (rebuilt) PlaceAll();
    return true;
}

void NavSystem::Unplace(NavMeshAgent& agent) {
    if (Body(agent.handle_)) {
        crowd_->removeAgent(agent.handle_.index);
        owners_[agent.handle_.index] = nullptr;
        ++generations_[agent.handle_.index];
        --placed_;
    }
    // Runs without a body too, so an agent that was never placed can be unplaced without harm.
    agent.handle_ = {};
    agent.requestActive_ = false;
    agent.pathReady_ = false;
    agent.velocity_ = {};
}

dtCrowdAgent* NavSystem::Body(const NavCrowdHandle& h) const {
    // The range is tested before the generation is read, because an unplaced agent has index -1.
    if (!crowd_ || h.index < 0 || h.index >= capacity_ || generations_[h.index] != h.generation)
        return nullptr;
    // A handle of the current generation is one placed and not yet unplaced: every removal
    // from the crowd goes through Unplace, which moves the generation on, so the body is
    // active without reading it (the frame asks for every agent's body several times).
    return crowd_->getEditableAgent(h.index);
}

bool NavSystem::RequestMove(NavMeshAgent& agent, Vector3 destination) {
    if (!Body(agent.handle_)) return false;
    dtPolyRef ref;
    Vector3 p;
    if (!Nearest(destination, ref, p)) return false;
    const float pos[3] = {p.x, p.y, p.z};
    // True means the request was accepted, not that a path exists: the crowd searches in its later
    // updates, and AfterCrowd reads the outcome from targetState.
    return crowd_->requestMoveTarget(agent.handle_.index, ref, pos);
}

void NavSystem::ResetMove(NavMeshAgent& agent) {
    if (Body(agent.handle_)) crowd_->resetMoveTarget(agent.handle_.index);
}

void NavSystem::Halt(NavMeshAgent& agent) {
    if (dtCrowdAgent* a = Body(agent.handle_)) {
        // Zeroed directly because the crowd limits braking by the acceleration: from 3.5 at 8 per
        // second squared, an agent would slide on for about 0.44 seconds.
        std::fill(a->vel, a->vel + 3, 0.0f);
        std::fill(a->nvel, a->nvel + 3, 0.0f);
        std::fill(a->dvel, a->dvel + 3, 0.0f);
        a->desiredSpeed = 0;
    }
}

void NavSystem::ApplyParams(NavMeshAgent& agent) {
    if (!Body(agent.handle_)) return;
    // The neighbour grid was sized for maxRadius_, so a wider agent needs a new crowd, which takes
    // every agent out and puts it back.
    if (agent.radius_ > maxRadius_) {
        Place(agent, agent.crowdPos_);  // makes a wider crowd
        agent.Placed(*this, false);
        return;
    }
    dtCrowdAgentParams params =
        ParamsOf(agent, agent.stopped_ ? 0 : agent.speed_, agent.acceleration_, agent.radius_);
    crowd_->updateAgentParameters(agent.handle_.index, &params);
}

float NavSystem::StraightLength(Vector3 from, const float* end, const dtPolyRef* path,
                                int count) const {
    const float start[3] = {from.x, from.y, from.z};
    int n = 0;
    if (count <= 0 ||
        dtStatusFailed(query_->findStraightPath(start, end, path, count, straight_.data(), nullptr,
                                                nullptr, &n, kMaxStraightPath)))
        return 0;
    float length = 0;
    // The first point returned is the start itself, so it adds about nothing to the length.
    Vector3 prev = from;
    for (int i = 0; i < n; ++i) {
        Vector3 p{straight_[i * 3], straight_[i * 3 + 1], straight_[i * 3 + 2]};
        length += Vector3::Distance(prev, p);
        prev = p;
    }
    return length;
}

float NavSystem::PathLength(const NavMeshAgent& agent) const {
    const dtCrowdAgent* a = Body(agent.handle_);
    if (!a) return 0;
    const dtPathCorridor& c = a->corridor;
    return StraightLength({a->npos[0], a->npos[1], a->npos[2]}, c.getTarget(), c.getPath(),
                          c.getPathCount());
}

float NavSystem::PlanLength(Vector3 from, Vector3 to) const {
    dtPolyRef startRef, endRef;
    Vector3 start, end;
    if (!Nearest(from, startRef, start) || !Nearest(to, endRef, end)) return 0;
    const float s[3] = {start.x, start.y, start.z};
    float e[3] = {end.x, end.y, end.z};
    int count = 0;
    query_->findPath(startRef, endRef, s, e, &filter_, polys_.data(), &count, kMaxPath);
    if (count == 0) return 0;
    // A last polygon other than the goal's means the goal cannot be reached or the search ended
    // early. The end then moves to the nearest point of that last polygon.
    if (polys_[count - 1] != endRef) query_->closestPointOnPoly(polys_[count - 1], e, e, nullptr);
    return StraightLength(start, e, polys_.data(), count);
}

void NavSystem::BuildCrowd(int capacity, float maxRadius) {
    // Taken while the bodies still exist: a placed agent returns to where its body stood, another
    // to where its object is. PlaceAll reads the result from crowdPos_.
    std::vector<Vector3> where;
    for (NavMeshAgent* a : agents_) {
        where.push_back(Body(a->handle_) ? a->crowdPos_ : a->GetTransform()->Position());
        Unplace(*a);
    }
    for (size_t i = 0; i < agents_.size(); ++i) agents_[i]->crowdPos_ = where[i];
    crowd_.reset(dtAllocCrowd());
    capacity_ = 0;
    placed_ = 0;
    if (!crowd_ || !crowd_->init(capacity, maxRadius, mesh_.get())) {
        // With no crowd and a capacity of 0, Body answers null for all agents, so they count as
        // off the mesh.
        crowd_.reset();
        Debug::LogError("navigation: could not make the crowd");
        return;
    }
    capacity_ = capacity;
    maxRadius_ = maxRadius;
    // Resizing keeps the counters already there rather than zeroing them, so handles given out by
    // the former crowd stay stale.
    generations_.resize(capacity, 0);
    owners_.assign(capacity, nullptr);
    // One avoidance setting for all: a medium number of velocity samples.
    dtObstacleAvoidanceParams avoid = *crowd_->getObstacleAvoidanceParams(0);
    avoid.velBias = 0.5f;
    avoid.adaptiveDivs = 5;
    avoid.adaptiveRings = 2;
    avoid.adaptiveDepth = 2;
    // Entry 0 is the one ParamsOf selects through obstacleAvoidanceType.
    crowd_->setObstacleAvoidanceParams(0, &avoid);
}

// Puts every enabled agent back on the mesh in enabling order: after a bake or a rebuild.
void NavSystem::PlaceAll() {
    // Agents with no mesh near them stay without a body. The object of a stopped agent is not
    // written, as the game may be moving it.
    for (NavMeshAgent* a : agents_)
        if (!Body(a->handle_) && Place(*a, a->crowdPos_)) a->Placed(*this, !a->stopped_);
}

// ---- The frame ----------------------------------------------------------------------------

void NavSystem::OnNavigate() {
    float dt = Time::DeltaTime();
    for (size_t i = 0; i < agents_.size(); ++i) agents_[i]->BeforeCrowd(*this);
    // At time scale 0 only this step is skipped; the loops around it still run, so new
    // destinations and moves by hand are taken up while paused.
    if (crowd_ && placed_ > 0 && dt > 0) crowd_->update(dt, nullptr);
    for (size_t i = 0; i < agents_.size(); ++i) agents_[i]->AfterCrowd(*this, dt);
    for (size_t i = 0; i < followers_.size(); ++i) followers_[i]->Follow(*this, dt);
}

void NavSystem::OnObjectFreed(Object* obj) {
    for (NavMeshAgent* a : agents_)
        if (a == obj) {
            // Leave erases from the list being walked, so the loop must end right after it. It
            // also writes to the agent, whose memory must still be there when this is called.
            Leave(a);
            break;
        }
    followers_.erase(std::remove(followers_.begin(), followers_.end(), obj), followers_.end());
}

void NavSystem::Join(PathFollower* follower) {
    // A follower listed twice would be moved twice in a frame.
    if (std::find(followers_.begin(), followers_.end(), follower) == followers_.end()) {
        HearWhenFreed(follower);
        followers_.push_back(follower);
    }
}

void NavSystem::Leave(PathFollower* follower) {
    followers_.erase(std::remove(followers_.begin(), followers_.end(), follower), followers_.end());
}

}  // namespace engine

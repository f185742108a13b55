/*
 * Keeps an entry for each registered collider, filed by its padded box in a uniform grid, and
 * answers sphere, ray and particle queries from those entries. Entries are addressed by index and
 * reused once freed, while the collider's serial gives a stable order for ties and results.
 * Changes only mark an entry dirty; Refresh measures it again before a sphere query, a ray or the
 * contact search reads it. The fixed step moves bodies, refreshes, simulates particles, finds
 * swept trigger contacts, compares them with the pairs held from before, closes the sweeps, and
 * then calls game code.
 */
#include "engine/physics/physics_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/internals.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/time/time.h"

namespace engine {

namespace {

// A margin around every filed box, so that rounding in the exact tests never reaches past it.
constexpr float kPad = 0.01f;

// A layer outside 0 to 31 matches no mask, and the range test must come first because a shift by
// 32 or more is undefined. Layer 3 with mask 8 passes, since 8 >> 3 leaves the low bit set; mask
// -1 accepts all 32 layers.
bool InMask(int layer, int mask) {
    return layer >= 0 && layer < 32 && ((static_cast<uint32_t>(mask) >> layer) & 1u);
}

// Each behaviour's state is read just before its own call, so one that an earlier callback
// disabled or marked for destruction is passed over.
template <class F>
void DispatchTo(GameObject* go, const char* what, F&& call) {
    if (!go || go->IsDestroying()) return;
    // A snapshot: callbacks may add components; removals only mark until the flush.
    std::vector<Behaviour*> bs = go->GetComponents<Behaviour>();
    for (Behaviour* b : bs) {
        if (b->IsDestroying() || !b->IsActiveAndEnabled()) continue;
        EngineInternals::SafeCall(b, what, [&] { call(b); });
    }
}

// Each step (an addition, a xor with a right shift, a product with an odd constant) can be undone
// modulo 2^64, so different inputs never give the same output, and neighbouring counters come out
// far apart.
uint64_t Mix(uint64_t x) {
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

}  // namespace

PhysicsSystem::PhysicsSystem() = default;

// Colliders and particle systems hold a mark of being registered. It is cleared here so that one
// outliving the system does not keep an index into a table that is gone.
PhysicsSystem::~PhysicsSystem() {
    for (Entry& e : entries_)
        if (e.collider) e.collider->entry_ = Collider::kNoEntry;
    for (ParticleSystem* ps : particleSystems_) ps->registered_ = false;
}

PhysicsSystem& PhysicsSystem::Get() {
    return Engine::Current().GetSystem<PhysicsSystem>();
}

// The counter rises before use, so the first seed mixes in 1. The same engine seed and the same
// order of calls give the same seeds again.
uint64_t PhysicsSystem::NextParticleSeed() {
    return Mix(Engine::Current().Config().seed * 0x100000001B3ull + ++particleSeeds_);
}

void PhysicsSystem::SetCellSize(float size) {
    // Reset forgets all that was filed, so every occupied slot is inserted again with the box it
    // already has. Entries waiting in dirty_ stay there until the next Refresh.
    grid_.Reset(size);
    for (uint32_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].collider) grid_.Insert(i, entries_[i].box);
}

// ---- The world's colliders ------------------------------------------------------------------

bool PhysicsSystem::Live(const Collider* c) {
    // A collider marked for destruction counts as gone at once, even while it still holds its
    // entry.
    return c && c->entry_ != Collider::kNoEntry && !c->IsDestroying();
}

// Registering twice changes nothing. A freed slot is taken before the table grows, so an index
// says nothing about age; the serial does.
void PhysicsSystem::Register(Collider* c) {
    if (c->entry_ != Collider::kNoEntry) return;
    HearWhenFreed(c);
    uint32_t idx;
    if (!freeEntries_.empty()) {
        idx = freeEntries_.back();
        freeEntries_.pop_back();
    } else {
        idx = static_cast<uint32_t>(entries_.size());
        entries_.emplace_back();
    }
    // Taken only after emplace_back, which may move the whole table and would leave an earlier
    // reference dangling.
    Entry& e = entries_[idx];
    e = Entry{};
    e.collider = c;
    e.serial = c->InstanceId();
    e.owner = c->GetGameObject();
    e.transform = e.owner->GetTransform();
    const uint32_t slot = e.transform->Slot();
    if (slot >= firstBySlot_.size()) firstBySlot_.resize(slot + 1, UINT32_MAX);
    // Entries of colliders on one object form a linked list through nextOnObject, newest first.
    // Registering entry 5 and then 9 on the same transform leaves the slot at 9, 9 pointing to 5,
    // and 5 ending the list with UINT32_MAX.
    e.nextOnObject = firstBySlot_[slot];
    firstBySlot_[slot] = idx;
    // Asked for once per collider and withdrawn once in Unregister, so the calls balance when
    // several colliders share a transform.
    EngineInternals::Watch(e.transform, true);
    c->entry_ = idx;
    // A collider registered again keeps its old serial and may belong in the middle: serial 7
    // among 3, 5 and 9 goes in before the 9.
    bySerial_.insert(
        std::upper_bound(bySerial_.begin(), bySerial_.end(), e.serial,
                         [this](uint64_t s, uint32_t k) { return s < entries_[k].serial; }),
        idx);
    e.shape = c->WorldShapeNow();
    // Previous and current centre start out equal, so a new collider has no motion and does not
    // sweep in from elsewhere at its first step.
    e.prevCenter = e.shape.Center();
    FileInGrid(idx);
    ++liveCount_;
}

void PhysicsSystem::Unregister(Collider* c) {
    uint32_t idx = c->entry_;
    // The entry must still name this collider, so a repeated call cannot release a slot that now
    // belongs to another.
    if (idx == Collider::kNoEntry || idx >= entries_.size() || entries_[idx].collider != c) return;
    Entry& e = entries_[idx];
    grid_.Remove(idx);
    uint32_t& first = firstBySlot_[e.transform->Slot()];
    if (first == idx) {
        first = e.nextOnObject;
    } else {
        for (uint32_t k = first; k != UINT32_MAX; k = entries_[k].nextOnObject)
            if (entries_[k].nextOnObject == idx) {
                entries_[k].nextOnObject = e.nextOnObject;
                break;
            }
    }
    EngineInternals::Watch(e.transform, false);
    // This search must run before the entry is reset: it reads serials through the entries, and a
    // zeroed one in the middle would break the order it depends on.
    auto at = std::lower_bound(bySerial_.begin(), bySerial_.end(), e.serial,
                               [this](uint32_t k, uint64_t s) { return entries_[k].serial < s; });
    if (at != bySerial_.end() && *at == idx) bySerial_.erase(at);
    // The index may still be listed in dirty_ or sweepers_. Clearing the flags makes those stale
    // mentions harmless, because both loops skip an entry whose flag is down, even if the slot has
    // been taken again.
    e = Entry{};
    freeEntries_.push_back(idx);
    c->entry_ = Collider::kNoEntry;
    --liveCount_;
}

void PhysicsSystem::MarkDirty(uint32_t idx) {
    Entry& e = entries_[idx];
    // The flag keeps an index from being listed twice, so many changes between two queries cost
    // one measurement.
    if (e.dirty) return;
    e.dirty = true;
    dirty_.push_back(idx);
}

void PhysicsSystem::Refresh() {
    // Only the transforms of colliders are listed, each once, when their world pose may have
    // changed (see Transform::MarkWorldDirty).
    EngineInternals::TakeMovedTransforms(moved_);
    for (Transform* t : moved_) {
        const uint32_t slot = t->Slot();
        if (slot < firstBySlot_.size())
            for (uint32_t k = firstBySlot_[slot]; k != UINT32_MAX; k = entries_[k].nextOnObject)
                MarkDirty(k);
    }
    moved_.clear();
    // The colliders and transforms to measure lie apart in memory: each is asked for a few
    // entries ahead, so that its measure finds it near.
    constexpr size_t kAhead = 4;
    const size_t n = dirty_.size();
    for (size_t i = 0; i < n; ++i) {
        if (i + kAhead < n) {
            const Entry& next = entries_[dirty_[i + kAhead]];
            // A prefetch is a hint that does not fault, so the null pointers of a slot freed since
            // it was listed need no test here.
            __builtin_prefetch(next.collider);
            __builtin_prefetch(next.transform);
        }
        const uint32_t idx = dirty_[i];
        Entry& e = entries_[idx];
        // Skips slots freed after they were marked, and second mentions of a slot that was freed,
        // reused and marked again.
        if (!e.collider || !e.dirty) continue;
        e.dirty = false;
        Measure(idx);
    }
    dirty_.clear();
}

// The centre is compared exactly, so the smallest shift opens a sweep, while a turn or resize
// about the same centre opens none. prevCenter is left alone: several measurements between steps
// all sweep from where the last step ended.
void PhysicsSystem::Measure(uint32_t idx) {
    Entry& e = entries_[idx];
    e.shape = e.collider->WorldShapeNow();
    Vector3 c = e.shape.Center();
    bool moved = c.x != e.prevCenter.x || c.y != e.prevCenter.y || c.z != e.prevCenter.z;
    if (moved && !e.sweeping) {
        e.sweeping = true;
        sweepers_.push_back(idx);
    }
    FileInGrid(idx);
}

void PhysicsSystem::FileInGrid(uint32_t idx) {
    Entry& e = entries_[idx];
    Bounds box = e.shape.Aabb();
    if (e.sweeping) {
        // Grown backwards along the sweep: half the move to the centre, half to the extents.
        Vector3 back = (e.prevCenter - e.shape.Center()) * 0.5f;
        // A ball of radius 1 that went from x = 0 to x = 4 has back.x = -2. Its box moves from
        // centre 4 to 2 and its extent grows from 1 to 3, covering -1 to 5, which is both ends of
        // the move; the pad then widens that slightly.
        box.center += back;
        box.extents += Vector3(std::fabs(back.x), std::fabs(back.y), std::fabs(back.z));
    }
    box.extents += Vector3(kPad, kPad, kPad);
    e.box = box;
    grid_.Update(idx, box);
}

void PhysicsSystem::EndSweeps() {
    // The filed box stays the one grown over the sweep: it holds the shape where it is now,
    // which is all a query needs, and most of these colliders move again before the next
    // step, which files them anew.
    for (uint32_t idx : sweepers_) {
        Entry& e = entries_[idx];
        if (!e.collider || !e.sweeping) continue;
        e.sweeping = false;
        e.prevCenter = e.shape.Center();
    }
    sweepers_.clear();
}

template <class F>
void PhysicsSystem::Candidates(const Bounds& box, F&& visit) {
    // A new stamp marks a new query without touching the entries. When the counter wraps to 0, old
    // stamps could match again, so all are cleared and counting restarts at 1; 0 thus stays the
    // value of an entry not yet visited.
    if (++stamp_ == 0) {
        for (Entry& e : entries_) e.stamp = 0;
        stamp_ = 1;
    }
    if (!useGrid_) {  // every collider, unfiltered: what the grid must agree with
        for (uint32_t id = 0; id < entries_.size(); ++id)
            if (entries_[id].collider) visit(id);
        return;
    }
    grid_.Query(box, [&](uint32_t id) {
        Entry& e = entries_[id];
        // A collider lies in every cell its box covers, and the stamp lets it through once. The
        // visitor must not start another query that advances stamp_, or this one would offer
        // entries a second time.
        if (e.stamp == stamp_) return;
        e.stamp = stamp_;
        // Sharing a cell does not mean touching, so the filed boxes are compared before the
        // visitor does its costlier exact test.
        if (!e.collider || !e.box.Intersects(box)) return;
        visit(id);
    });
}

// ---- Queries --------------------------------------------------------------------------------

std::vector<Collider*> PhysicsSystem::OverlapSphere(Vector3 center, float radius, int layerMask) {
    std::vector<Collider*> out;
    // Written as a negation so that a NaN radius is turned away along with negative ones. A radius
    // of 0 is allowed and asks about a point.
    if (!(radius >= 0)) return out;
    Refresh();
    std::vector<std::pair<uint64_t, Collider*>>& hits = overlapHits_;
    hits.clear();
    if (hitMarks_.size() < entries_.size()) hitMarks_.resize(entries_.size(), 0);
    // Works as stamp_ does, with marks of its own: a mark equal to hitMark_ means found by this
    // query, and wrapping to 0 clears them all.
    if (++hitMark_ == 0) {
        std::fill(hitMarks_.begin(), hitMarks_.end(), 0);
        hitMark_ = 1;
    }
    // Bounds is built from a full size, hence the doubled radius.
    Bounds q(center, Vector3(radius, radius, radius) * 2.0f);
    // A round shape whose filed box lies wholly inside the ball, by a margin far above the
    // rounding of the exact test (a centimetre at least), meets it: the exact test is left
    // for the shapes near the ball's edge, which in a crowd are few of those found.
    const float inside = radius - std::max(radius * 0.001f, 0.01f);
    // A radius of 50 has a margin of 0.05, so boxes within 49.95 skip the exact test. With a
    // radius of 0.01 or less nothing remains inside, and -1 is below any squared length, so every
    // shape is tested exactly.
    const float insideSq = inside > 0 ? inside * inside : -1.0f;
    Candidates(q, [&](uint32_t id) {
        const Entry& e = entries_[id];
        if (e.collider->IsDestroying() || !InMask(e.owner->Layer(), layerMask)) return;
        const Vector3 d = e.box.center - center;
        // The offset to the box corner farthest from the centre. With d = (3, 0, 0) and extents of
        // 1 it is (4, 1, 1), squared length 18; for a radius of 5 the limit is about 24.9, so the
        // whole box is inside.
        const Vector3 far(std::fabs(d.x) + e.box.extents.x, std::fabs(d.y) + e.box.extents.y,
                          std::fabs(d.z) + e.box.extents.z);
        const bool within = e.shape.kind != WorldShape::Kind::Box && far.SqrMagnitude() < insideSq;
        if (!within && !e.shape.OverlapsSphere(center, radius)) return;
        hits.emplace_back(e.serial, e.collider);
        hitMarks_[id] = hitMark_;
    });
    out.reserve(hits.size());
    // Answered in creation order: a few hits are sorted; many (a wide query in a crowd) are
    // read off the colliders kept in that order, which costs a pass over small marks instead
    // of a sort of hundreds.
    if (hits.size() > 16 && hits.size() * 8 > bySerial_.size()) {
        for (uint32_t id : bySerial_)
            if (hitMarks_[id] == hitMark_) out.push_back(entries_[id].collider);
        return out;
    }
    std::sort(hits.begin(), hits.end(),
              [](const auto& x, const auto& y) { return x.first < y.first; });
    for (auto& h : hits) out.push_back(h.second);
    return out;
}

bool PhysicsSystem::Raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                            RaycastHit* hit) {
    float len = direction.Magnitude();
    // Turns away a direction too short to normalise and a negative distance, and NaN in either,
    // because the comparisons are negated. The caller's hit is left untouched whenever the answer
    // is false.
    if (!(len > 1e-12f) || !(maxDistance >= 0)) return false;
    Vector3 dir = direction / len;
    Refresh();
    // The ray walk does not go through Candidates, so it starts its own stamp to test a collider
    // lying in several cells once.
    if (++stamp_ == 0) {
        for (Entry& e : entries_) e.stamp = 0;
        stamp_ = 1;
    }
    float best = INFINITY;
    uint64_t bestSerial = UINT64_MAX;
    uint32_t bestId = UINT32_MAX;
    Vector3 bestNormal;
    auto test = [&](uint32_t id) {
        Entry& e = entries_[id];
        if (e.stamp == stamp_) return;
        e.stamp = stamp_;
        // Triggers are not filtered out here, so a ray can hit them, unlike a particle's sweep.
        if (!e.collider || e.collider->IsDestroying() || !InMask(e.owner->Layer(), layerMask))
            return;
        float d;
        Vector3 n;
        if (!e.shape.Raycast(origin, dir, maxDistance, d, n)) return;
        // At equal distance the older collider wins, which keeps the answer independent of cell
        // order and slot reuse.
        if (d < best || (d == best && e.serial < bestSerial)) {
            best = d;
            bestSerial = e.serial;
            bestId = id;
            bestNormal = n;
        }
    };
    if (useGrid_) {
        // The predicate holds for every distance until something is hit, as best starts at
        // infinity. It still holds at equality, so that a collider met at the same distance can
        // win by its serial.
        grid_.QueryRay(origin, dir, maxDistance, test, [&](float t) { return t <= best; });
    } else {
        for (uint32_t id = 0; id < entries_.size(); ++id) test(id);
    }
    if (bestId == UINT32_MAX) return false;
    if (hit) {
        Collider* c = entries_[bestId].collider;
        // dir has unit length, so best is a distance in world units whatever the length of the
        // direction passed in.
        hit->point = origin + dir * best;
        hit->normal = bestNormal;
        hit->distance = best;
        hit->collider = c;
        hit->transform = c->GetTransform();
    }
    return true;
}

Collider* PhysicsSystem::SweepParticle(Vector3 from, Vector3 move, float radius, int layerMask,
                                       const GameObject* self) {
    // No Refresh happens here: the sweep sees the entries as last measured, and the fixed step
    // refreshes them just before it simulates particles.
    WorldShape ball;
    ball.a = from;
    ball.radius = std::max(radius, 0.0f);
    Bounds box = ball.Aabb();
    // The box around the ball at its start and at its end also holds every position between them,
    // since the path is straight.
    box.Encapsulate(ball.Translated(move).Aabb());
    float best = INFINITY;
    uint64_t bestSerial = UINT64_MAX;
    Collider* found = nullptr;
    Candidates(box, [&](uint32_t id) {
        const Entry& e = entries_[id];
        Collider* c = e.collider;
        if (c->IsTrigger() || c->IsDestroying() || e.owner == self ||
            !InMask(e.owner->Layer(), layerMask))
            return;
        auto toi = WorldShape::SweepFirstContact(ball, move, e.shape);
        // The earliest contact wins and an equal one goes to the lower serial, so the order in
        // which the grid offers candidates does not matter.
        if (toi && (*toi < best || (*toi == best && e.serial < bestSerial))) {
            best = *toi;
            bestSerial = e.serial;
            found = c;
        }
    });
    return found;
}

// ---- Bodies and particles -------------------------------------------------------------------

void PhysicsSystem::AddBody(Rigidbody* body) {
    HearWhenFreed(body);
    bodies_.push_back(body);
    // busyBodies_ must equal the number of listed bodies whose Busy() holds. Were it too low,
    // MoveBodies could return early and leave a body standing.
    if (body->Busy()) ++busyBodies_;
}

void PhysicsSystem::RemoveBody(Rigidbody* body) {
    auto it = std::remove(bodies_.begin(), bodies_.end(), body);
    // Both the freed-object notice and the body's destructor come here. The second call finds
    // nothing and leaves before it could lower the count again.
    if (it == bodies_.end()) return;
    bodies_.erase(it, bodies_.end());
    if (body->Busy()) --busyBodies_;
}

void PhysicsSystem::MoveBodies(float dt) {
    if (busyBodies_ == 0) return;
    for (Rigidbody* rb : bodies_) {
        GameObject* go = rb->GetGameObject();
        if (!go || rb->IsDestroying() || !go->ActiveInHierarchy()) continue;
        Transform* t = go->GetTransform();
        // A pending move applies to kinematic bodies too. For the others, velocity then carries on
        // from the new place within the same step. An inactive body keeps its pending move, and so
        // stays busy.
        if (rb->pendingMove_) {
            t->SetPosition(*rb->pendingMove_);
            rb->pendingMove_.reset();
        }
        if (rb->isKinematic_) continue;
        // Velocity changes before position, so a body at rest falls in its first step: with
        // gravity -9.81 and dt 0.02 it reaches -0.1962 and drops 0.003924.
        if (rb->useGravity_) rb->velocity_ += gravity_ * dt;
        if (rb->velocity_.SqrMagnitude() > 0) t->SetPosition(t->Position() + rb->velocity_ * dt);
    }
    // The step ended pending moves and may have set bodies falling.
    busyBodies_ = 0;
    // Counted anew because the loop writes the fields directly, without going through
    // Rigidbody::Changed.
    for (Rigidbody* rb : bodies_) busyBodies_ += rb->Busy();
}

void PhysicsSystem::AddParticles(ParticleSystem* ps) {
    if (ps->registered_) return;
    ps->registered_ = true;
    HearWhenFreed(ps);
    // Kept in order of instance id, so systems are simulated in the same order however they were
    // added.
    auto at = std::upper_bound(particleSystems_.begin(), particleSystems_.end(), ps,
                               [](const ParticleSystem* x, const ParticleSystem* y) {
                                   return x->InstanceId() < y->InstanceId();
                               });
    particleSystems_.insert(at, ps);
}

void PhysicsSystem::RemoveParticles(ParticleSystem* ps) {
    if (!ps->registered_) return;
    ps->registered_ = false;
    particleSystems_.erase(std::remove(particleSystems_.begin(), particleSystems_.end(), ps),
                           particleSystems_.end());
}

// ---- The fixed step -------------------------------------------------------------------------

void PhysicsSystem::FindContacts(std::vector<Contact>& out) {
    // Only triggers start a search, so two colliders that are both solid never form a contact.
    std::vector<uint32_t> triggers;
    for (uint32_t i = 0; i < entries_.size(); ++i) {
        const Entry& e = entries_[i];
        if (e.collider && e.collider->IsTrigger() && !e.collider->IsDestroying())
            triggers.push_back(i);
    }
    std::sort(triggers.begin(), triggers.end(),
              [&](uint32_t x, uint32_t y) { return entries_[x].serial < entries_[y].serial; });
    for (uint32_t ti : triggers) {
        const Entry& t = entries_[ti];
        Vector3 moveT = t.shape.Center() - t.prevCenter;
        Transform* tt = t.owner->GetTransform();
        Candidates(t.box, [&](uint32_t oi) {
            if (oi == ti) return;
            const Entry& o = entries_[oi];
            Collider* oc = o.collider;
            // Two triggers would find each other from both sides; the pair is kept only in the
            // pass of the lower serial.
            if (oc->IsDestroying() || (oc->IsTrigger() && o.serial < t.serial)) return;
            // Parts of one body do not touch one another.
            Transform* ot = o.owner->GetTransform();
            if (ot->IsChildOf(tt) || tt->IsChildOf(ot)) return;
            // T's motion relative to O, with O held where it is now.
            Vector3 rel = moveT - (o.shape.Center() - o.prevCenter);
            // If T moved 5 along x and O moved 3, rel is 2: T is set back by 2 and swept forward
            // to its present place. This finds a contact even when the two passed through each
            // other within the step.
            auto toi = WorldShape::SweepFirstContact(t.shape.Translated(-rel), rel, o.shape);
            if (!toi) return;
            bool tFirst = t.serial < o.serial;
            out.push_back({tFirst ? PairKey{t.serial, o.serial} : PairKey{o.serial, t.serial}, *toi,
                           tFirst ? t.collider : oc, tFirst ? oc : t.collider});
        });
    }
}

void PhysicsSystem::OnFixedStep() {
    float dt = Time::FixedDeltaTime();
    MoveBodies(dt);
    Refresh();

    std::vector<ParticleSystem::Hit> particleHits;
    // Walks a copy, so adding or removing a particle system during the simulation cannot upset the
    // loop.
    for (ParticleSystem* ps : std::vector<ParticleSystem*>(particleSystems_))
        if (!ps->IsDestroying()) ps->Simulate(dt, *this, particleHits);

    std::vector<Contact> found;
    if (!entries_.empty()) FindContacts(found);
    // The binary search below needs the contacts in key order.
    std::sort(found.begin(), found.end(),
              [](const Contact& x, const Contact& y) { return x.key < y.key; });
    std::vector<Pair> ended;
    // Pairs that no longer touch leave the map here but are told of it later, so no callback can
    // run while the map is being walked.
    for (auto it = pairs_.begin(); it != pairs_.end();) {
        bool still =
            std::binary_search(found.begin(), found.end(), Contact{it->first, 0, nullptr, nullptr},
                               [](const Contact& x, const Contact& y) { return x.key < y.key; });
        if (still) {
            ++it;
        } else {
            ended.push_back(it->second);
            it = pairs_.erase(it);
        }
    }
    std::vector<Contact> started;
    for (const Contact& c : found)
        if (!pairs_.count(c.key)) started.push_back(c);
    // Enters are told in the order the contacts happened within the step, with the key settling
    // equal times.
    std::sort(started.begin(), started.end(), [](const Contact& x, const Contact& y) {
        return x.toi != y.toi ? x.toi < y.toi : x.key < y.key;
    });
    // Must follow FindContacts, which reads prevCenter, and precede the callbacks, so that
    // whatever they move counts as motion of the next step.
    EndSweeps();

    // Game code runs from here on.
    for (const Pair& p : ended) DispatchExit(p);
    for (const Contact& c : started) {
        if (!Live(c.a) || !Live(c.b)) continue;  // left the world in an earlier callback
        // Stored before the callbacks, so a side that leaves during them is found by
        // SettleLeftPairs and the exit is sent.
        pairs_[c.key] = Pair{c.a, c.b};
        // The second side hears of the contact even when the first side destroyed itself in
        // its callback (a shot on its hit): colliders live until the flush, and the exit follows.
        Collider* a = c.a;
        Collider* b = c.b;
        DispatchTo(a->GetGameObject(), "OnTriggerEnter",
                   [b](Behaviour* x) { x->OnTriggerEnter(b); });
        DispatchTo(b->GetGameObject(), "OnTriggerEnter",
                   [a](Behaviour* x) { x->OnTriggerEnter(a); });
    }
    DispatchParticleHits(particleHits);
    SettleLeftPairs();
}

void PhysicsSystem::DispatchExit(const Pair& p) {
    Collider* a = p.a.Get();
    Collider* b = p.b.Get();
    // A handle is empty once its collider is freed, and then neither side is told. A collider that
    // is merely disabled still resolves and is passed on.
    if (!a || !b) return;
    DispatchTo(a->GetGameObject(), "OnTriggerExit", [&](Behaviour* x) { x->OnTriggerExit(b); });
    DispatchTo(b->GetGameObject(), "OnTriggerExit", [&](Behaviour* x) { x->OnTriggerExit(a); });
}

void PhysicsSystem::SettleLeftPairs() {
    // Exits may disable further colliders; a few rounds settle any chain.
    for (int round = 0; round < 8 && !pairs_.empty(); ++round) {
        // Gathered and erased before any callback runs, so a callback that changes pairs_ cannot
        // invalidate the iterator. Pairs still left after the last round wait for the next call.
        std::vector<Pair> left;
        for (auto it = pairs_.begin(); it != pairs_.end();) {
            if (!Live(it->second.a.Get()) || !Live(it->second.b.Get())) {
                left.push_back(it->second);
                it = pairs_.erase(it);
            } else {
                ++it;
            }
        }
        if (left.empty()) break;
        for (const Pair& p : left) DispatchExit(p);
    }
}

void PhysicsSystem::DispatchParticleHits(std::vector<ParticleSystem::Hit>& hits) {
    for (const auto& h : hits) {
        ParticleSystem* ps = h.system.Get();
        Collider* c = h.collider.Get();
        // Checked again for each hit, because a callback for an earlier one may have removed the
        // system or the collider.
        if (!ps || ps->IsDestroying() || !Live(c)) continue;
        GameObject* own = ps->GetGameObject();
        GameObject* other = c->GetGameObject();
        DispatchTo(other, "OnParticleCollision",
                   [&](Behaviour* x) { x->OnParticleCollision(own); });
        DispatchTo(own, "OnParticleCollision",
                   [&](Behaviour* x) { x->OnParticleCollision(other); });
    }
}

void PhysicsSystem::OnLateFrame() {
    // Colliders that left after the fixed step get their exits here, without waiting for another
    // step.
    if (!pairs_.empty()) SettleLeftPairs();
}

void PhysicsSystem::OnObjectFreed(Object* obj) {
    if (auto* c = dynamic_cast<Collider*>(obj)) {
        Unregister(c);
        // Whatever is still paired with it was freed in the same flush or is told nothing: a
        // freed collider cannot be handed to a callback.
        uint64_t s = c->InstanceId();
        // The map is ordered by the lower serial first, so pairs that hold this collider as the
        // higher one may lie anywhere, and the whole map is walked.
        for (auto it = pairs_.begin(); it != pairs_.end();) {
            if (it->first.first == s || it->first.second == s)
                it = pairs_.erase(it);
            else
                ++it;
        }
        return;
    }
    if (auto* ps = dynamic_cast<ParticleSystem*>(obj)) {
        RemoveParticles(ps);
        return;
    }
    if (auto* rb = dynamic_cast<Rigidbody*>(obj)) RemoveBody(rb);
}

}  // namespace engine

/*
 * Keeps tweens and sequences in reusable slots and advances them once per frame. Create and
 * CreateSequence take a slot from Alloc and list it in running_; Append moves a child from that
 * list under its parent. OnTween gives each listed node its new elapsed time through SetTime,
 * which recurses into the children of a sequence, and then frees what has ended. Kill and SetTime
 * mark an ended node with a flag, so its slot stays in place until that last pass, even while
 * callbacks run. Find turns a handle with an old generation into null.
 */
#include "engine/tween/tween_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/log/debug.h"
#include "engine/time/time.h"

namespace engine {

TweenSystem::TweenSystem() : rng_(static_cast<uint32_t>(Engine::Current().Config().seed)) {
    nodes_.push_back(nullptr);  // index 0 is never used: it marks callbacks and top level
}

TweenSystem::~TweenSystem() = default;

TweenSystem* TweenSystem::Get() {
    Engine* e = Engine::TryCurrent();
    return e ? &e->GetSystem<TweenSystem>() : nullptr;
}

// Reuses the slot freed last, or adds one. Nodes live on the heap behind unique_ptr, so a Node
// reference stays valid when a callback makes new tweens and nodes_ grows.
uint32_t TweenSystem::Alloc() {
    uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<uint32_t>(nodes_.size());
        nodes_.push_back(std::make_unique<Node>());
    }
    nodes_[index]->used = true;
    return index;
}

void TweenSystem::Free(uint32_t index) {
    Node& n = *nodes_[index];
    // The items are moved out first, since the reset below would destroy them and the children
    // could no longer be freed. The raised generation makes old handles to this slot fail in Find.
    std::vector<Item> items = std::move(n.items);
    uint32_t generation = n.generation + 1;
    n = Node{};
    n.generation = generation;
    free_.push_back(index);
    for (const Item& it : items)
        if (it.child) Free(it.child);
}

TweenSystem::Node* TweenSystem::Find(Tween h) {
    if (h.Index() == 0 || h.Index() >= nodes_.size()) return nullptr;
    Node* n = nodes_[h.Index()].get();
    return n->used && n->generation == h.Generation() ? n : nullptr;
}

const TweenSystem::Node* TweenSystem::Find(Tween h) const {
    return const_cast<TweenSystem*>(this)->Find(h);
}

Tween TweenSystem::Create(std::unique_ptr<TweenDriver> driver, float duration, Object* target,
                          Ease ease) {
    uint32_t index = Alloc();
    Node& n = *nodes_[index];
    n.driver = std::move(driver);
    n.duration = std::max(0.0f, duration);
    n.ease = ease;
    if (target) {
        n.bound = true;
        n.target = Ref<Object>(target);
    }
    running_.push_back(index);
    return Tween(index, n.generation);
}

Sequence TweenSystem::CreateSequence() {
    uint32_t index = Alloc();
    Node& n = *nodes_[index];
    n.isSequence = true;
    n.ease = Ease::Linear;
    running_.push_back(index);
    return Sequence(index, n.generation);
}

bool TweenSystem::TargetGone(const Node& n) const {
    if (!n.bound) return false;
    Object* o = n.target.Get();
    return !o || o->IsDestroying();
}

// Kill marks only the top node, so the parents are checked too: an element of a killed sequence is
// not active even if its own flags are clear.
bool TweenSystem::IsActive(Tween h) const {
    const Node* n = Find(h);
    while (n) {
        if (Done(*n) || TargetGone(*n)) return false;
        if (!n->parent) return true;
        n = nodes_[n->parent].get();
    }
    return false;
}

// The end of the element that ends last, not the sum of the lengths: elements of 2 s and 3 s that
// both start at 0 give 3. A child's delay counts as part of its length.
double TweenSystem::TimelineLength(const Node& n) const {
    double end = 0;
    for (const Item& it : n.items)
        end = std::max(end, it.at + (it.child ? Length(*nodes_[it.child]) : 0.0));
    return end;
}

double TweenSystem::Length(const Node& n) const {
    return n.delay + (n.isSequence ? TimelineLength(n) : n.duration);
}

float TweenSystem::Duration(Tween h) const {
    const Node* n = Find(h);
    if (!n) return 0;
    return static_cast<float>(n->isSequence ? TimelineLength(*n) : n->duration);
}

void TweenSystem::SetEase(Tween h, Ease ease) {
    Node* n = Find(h);
    if (!n) return;
    if (n->isSequence) {
        Debug::LogWarning("tween: a sequence runs linearly; its ease is ignored");
        return;
    }
    n->ease = ease;
}
void TweenSystem::SetDelay(Tween h, float seconds) {
    if (Node* n = Find(h)) n->delay = std::max(0.0f, seconds);
}
void TweenSystem::SetUnscaled(Tween h, bool unscaled) {
    if (Node* n = Find(h)) n->unscaled = unscaled;
}
void TweenSystem::SetRelative(Tween h, bool relative) {
    if (Node* n = Find(h)) n->relative = relative;
}
void TweenSystem::SetSnapping(Tween h, bool snapping) {
    if (Node* n = Find(h)) n->snapping = snapping;
}
void TweenSystem::SetTarget(Tween h, Object* target) {
    if (Node* n = Find(h)) {
        n->bound = target != nullptr;
        n->target = Ref<Object>(target);
    }
}
void TweenSystem::SetOnComplete(Tween h, std::function<void()> f) {
    if (Node* n = Find(h)) n->onComplete = std::move(f);
}
void TweenSystem::SetOnUpdate(Tween h, std::function<void()> f) {
    if (Node* n = Find(h)) n->onUpdate = std::move(f);
}

void TweenSystem::Call(const std::function<void()>& f, const char* what) {
    if (!f) return;
    try {
        f();
    } catch (const std::exception& e) {
        Debug::LogError(Concat("tween ", what, ": ", e.what()));
    } catch (...) {
        Debug::LogError(Concat("tween ", what, ": unknown exception"));
    }
}

void TweenSystem::SetTime(uint32_t index, double t) {
    Node* n = nodes_[index].get();
    double prev = n->elapsed;
    n->elapsed = t;
    n->stepped = true;
    if (t < n->delay) return;
    if (!n->isSequence) {
        if (!n->started) {
            n->started = true;
            n->driver->Start(n->relative);
        }
        // With a delay of 0.5 and a duration of 2, t = 1.5 gives 0.5. A zero duration counts as
        // finished, which avoids the division.
        double p = n->duration > 0 ? std::clamp((t - n->delay) / n->duration, 0.0, 1.0) : 1.0;
        n->driver->Apply(EaseValue(n->ease, static_cast<float>(p)), n->snapping);
        Call(n->onUpdate, "update");
        // The update callback may have killed the tween, which then reports no completion. The
        // flag is set before the call, so a Kill made from the completion callback finds the tween
        // done and does nothing.
        if (p >= 1 && !Done(*n)) {
            n->completed = true;
            Call(n->onComplete, "completion");
        }
        return;
    }

    n->started = true;
    double length = TimelineLength(*n);
    double from = prev - n->delay;  // negative on the first step: items at 0 are due
    double to = std::min(t - n->delay, length);
    // Split the step where elements start or end and where callbacks are due.
    std::vector<double> cuts;
    for (const Item& it : n->items) {
        // `to` itself is left out because it is added below. With two appended elements of 0.25 s,
        // a first step to 0.375 is cut at 0.25 and 0.375: the first element ends at 0.25, the
        // second starts there and reads what the first one left, then moves on to 0.125 of its own
        // time.
        if (it.at > from && it.at < to) cuts.push_back(it.at);
        if (it.child) {
            double end = it.at + Length(*nodes_[it.child]);
            if (end > from && end < to) cuts.push_back(end);
        }
    }
    std::sort(cuts.begin(), cuts.end());
    cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
    cuts.push_back(to);
    for (double cut : cuts) {
        for (size_t i = 0; i < n->items.size(); ++i) {
            if (Done(*n)) return;
            Item& it = n->items[i];
            if (it.at > cut) continue;
            if (!it.child) {
                if (!it.fired) {
                    // Set before the call, so a Kill with completion made from inside the callback
                    // cannot fire it twice.
                    it.fired = true;
                    std::function<void()> f = it.callback;
                    Call(f, "callback");
                }
                continue;
            }
            Node& c = *nodes_[it.child];
            if (Done(c)) continue;
            if (TargetGone(c)) {
                // Length ignores this flag, so the element keeps its span and the later ones keep
                // their times.
                c.killed = true;
                continue;
            }
            SetTime(it.child, cut - it.at);
        }
    }
    if (Done(*n)) return;
    Call(n->onUpdate, "update");
    if (to >= length && !Done(*n)) {
        n->completed = true;
        Call(n->onComplete, "completion");
    }
}

void TweenSystem::Kill(Tween h, bool complete) {
    Node* n = Find(h);
    if (!n || Done(*n)) return;
    if (n->parent) {
        Debug::LogWarning("tween: a tween inside a sequence is killed with its sequence");
        return;
    }
    // Jumps to the end through SetTime, so the final values are written and the remaining
    // callbacks fire; max keeps the time from running back. If the target is gone, the tween just
    // ends.
    if (complete && !TargetGone(*n)) SetTime(h.Index(), std::max(n->elapsed, Length(*n)));
    if (!Done(*n)) n->killed = true;
}

bool TweenSystem::Matches(const Node& n, Object* target) const {
    if (n.bound) {
        Object* o = n.target.Get();
        if (o && o == target) return true;
        if (auto* c = dynamic_cast<Component*>(o); c && c->GetGameObject() == target) return true;
    }
    for (const Item& it : n.items)
        if (it.child && Matches(*nodes_[it.child], target)) return true;
    return false;
}

int TweenSystem::KillTarget(Object* target, bool complete) {
    if (!target) return 0;
    int count = 0;
    // Completing a tween runs callbacks that can make or append tweens and so change running_,
    // hence the copy.
    std::vector<uint32_t> snapshot = running_;
    for (uint32_t index : snapshot) {
        Node& n = *nodes_[index];
        if (!n.used || n.parent || Done(n) || !Matches(n, target)) continue;
        Kill(Tween(index, n.generation), complete);
        ++count;
    }
    return count;
}

int TweenSystem::ActiveCount() const {
    int count = 0;
    for (uint32_t index : running_) {
        const Node& n = *nodes_[index];
        if (!n.parent && !Done(n) && !TargetGone(n)) ++count;
    }
    return count;
}

void TweenSystem::Append(Sequence s, Tween child, bool join) {
    Node* seq = Find(s);
    Node* c = Find(child);
    if (!seq || !seq->isSequence) {
        Debug::LogError("tween: append to a sequence that has ended");
        return;
    }
    // The first SetTime sets `stepped`, even inside the delay. The items must not change after
    // that, because SetTime holds references into the list while callbacks run.
    if (seq->stepped) {
        Debug::LogError("tween: append to a sequence that has already started");
        return;
    }
    if (!c || Done(*c) || c->stepped || c->parent) {
        Debug::LogError("tween: only a new tween that belongs to no sequence can be appended");
        return;
    }
    // Walks from the sequence up to its top parent. A cycle would make Length and TimelineLength
    // recurse without end.
    for (uint32_t up = s.Index(); up; up = nodes_[up]->parent) {
        if (up == child.Index()) {
            Debug::LogError("tween: a sequence cannot contain itself");
            return;
        }
    }
    // After a single 1 s element at 0, a join starts at 0 and a plain append at 1.
    double at = join ? seq->lastStart : TimelineLength(*seq);
    c->parent = s.Index();
    seq->items.push_back({child.Index(), {}, at, false});
    seq->lastStart = at;
    // The parent steps and frees the child from now on; left in the list, it would also be handled
    // as a top-level tween.
    std::erase(running_, child.Index());
}

void TweenSystem::AppendInterval(Sequence s, float seconds) {
    Node* seq = Find(s);
    if (!seq || !seq->isSequence || seq->stepped) {
        Debug::LogError("tween: interval for a sequence that has started or ended");
        return;
    }
    // An interval is a callback-free pause: an empty child of that length.
    uint32_t index = Alloc();
    seq = Find(s);
    Node& pause = *nodes_[index];
    pause.isSequence = true;
    // The delay is the pause: with no items, the length is the delay alone. After 1 s of elements,
    // an interval of 0.5 puts the next append at 1.5.
    pause.delay = std::max(0.0f, seconds);
    pause.parent = s.Index();
    double at = TimelineLength(*seq);
    seq->items.push_back({index, {}, at, false});
    seq->lastStart = at;
}

void TweenSystem::AppendCallback(Sequence s, std::function<void()> f, bool join) {
    Node* seq = Find(s);
    if (!seq || !seq->isSequence || seq->stepped) {
        Debug::LogError("tween: callback for a sequence that has started or ended");
        return;
    }
    double at = join ? seq->lastStart : TimelineLength(*seq);
    seq->items.push_back({0, std::move(f), at, false});
    seq->lastStart = at;
}

void TweenSystem::OnTween() {
    float scaled = Time::DeltaTime();
    float real = Time::UnscaledDeltaTime();
    size_t n = running_.size();  // tweens made from here on start next frame
    for (size_t i = 0; i < n; ++i) {
        uint32_t index = running_[i];
        Node& node = *nodes_[index];
        if (Done(node)) continue;
        if (TargetGone(node)) {
            node.killed = true;
            continue;
        }
        float dt = node.unscaled ? real : scaled;
        if (dt <= 0) continue;
        SetTime(index, node.elapsed + dt);
    }
    // Free what has ended; keep the order of the rest.
    size_t w = 0;
    // Covers the whole list, not just the first n, since tweens made in this phase may have ended
    // already. Freeing waits until the stepping loop is over, so no callback loses the node it was
    // called from.
    for (size_t r = 0; r < running_.size(); ++r) {
        uint32_t index = running_[r];
        if (Done(*nodes_[index]) || TargetGone(*nodes_[index])) {
            Free(index);
        } else {
            running_[w++] = index;
        }
    }
    running_.resize(w);
}

}  // namespace engine

// Objects, game objects, components and behaviours: lifecycle and destruction.
#include <algorithm>
#include <cstring>

#include "engine/core/internals.h"

namespace engine {

// ---- Object -------------------------------------------------------------------------------

Object::Object() {
    EngineInternals::Register(this);
}
Object::~Object() {
    EngineInternals::Unregister(this);
}

// Gives the object a table slot and a serial. Freed slots are reused, last freed first, so a slot
// number alone does not identify an object; slot and serial together do. If slot 3 is freed, the
// next object takes slot 3 with a higher serial.
void EngineInternals::Register(Object* o) {
    auto& in = In();
    auto& t = in.table;
    uint32_t slot;
    if (!t.free.empty()) {
        slot = t.free.back();
        t.free.pop_back();
    } else {
        slot = static_cast<uint32_t>(t.slots.size());
        t.slots.push_back({});
    }
    // Serials are unique in the process, so a handle kept across engines never revives.
    static uint64_t processSerial = 0;
    o->slot_ = slot;
    o->serial_ = ++processSerial;
    t.slots[slot] = {o, o->serial_};
}

void EngineInternals::Unregister(Object* o) {
    auto* t = detail::g_objects;
    // The slot is emptied only while it still names this very object. An object that outlives its
    // table, or meets another engine's table, must not free a slot that someone else holds.
    if (!t || o->slot_ >= t->slots.size() || t->slots[o->slot_].object != o) return;
    t->slots[o->slot_] = {};
    t->free.push_back(o->slot_);
}

// ---- Component ----------------------------------------------------------------------------

const std::string& Component::Name() const {
    return gameObject_->Name();
}
const std::string& Component::Tag() const {
    return gameObject_->Tag();
}
bool Component::CompareTag(std::string_view tag) const {
    return gameObject_->CompareTag(tag);
}

// ---- GameObject ---------------------------------------------------------------------------

GameObject* GameObject::Create(std::string name, Transform* parent) {
    return CreateImpl(std::move(name), std::make_unique<Transform>(), parent);
}

GameObject* GameObject::CreateImpl(std::string name, std::unique_ptr<Transform> t,
                                   Transform* parent) {
    std::unique_ptr<GameObject> go(new GameObject());
    GameObject* raw = go.get();
    raw->name_ = std::move(name);
    raw->transform_ = t.get();
    t->gameObject_ = raw;
    t->transform_ = t.get();
    // The transform has to be the first component: `~GameObject` pops from the back, so the other
    // components can still reach it while they are destroyed.
    raw->components_.push_back(std::move(t));
    EngineInternals::IndexComponent(raw->transform_);
    EngineInternals::AddObject(std::move(go));
    if (parent) {
        raw->transform_->SetParent(parent, false);
        // The flag is copied directly, without `UpdateActive`, because the new object holds only
        // its transform and has no behaviour to wake or disable.
        raw->activeInHierarchy_ = parent->GetGameObject()->ActiveInHierarchy();
    }
    return raw;
}

GameObject::~GameObject() {
    // Components go in reverse order; the transform last.
    while (!components_.empty()) {
        // Cleared in each round, since a component's destructor may call `GetComponent` and so
        // remember a pointer that the next round frees.
        found_.clear();
        components_.pop_back();
    }
}

void EngineInternals::AddObject(std::unique_ptr<GameObject> go) {
    auto& in = In();
    // `index_` must equal the position in both `objects` and `objectList`; the two run in
    // parallel, and `Flush` uses the index to find the entry to free.
    go->index_ = in.objects.size();
    in.objectList.push_back(go.get());
    in.objects.push_back(std::move(go));
}

const std::vector<GameObject*>& GameObject::AllObjects() {
    return EngineInternals::In().objectList;
}

void EngineInternals::IndexComponent(Component* c) {
    auto& in = In();
    // The class is taken from the dynamic type, so the component must be fully constructed by now.
    // A class seen for the first time gets the next free number, which is also the position of its
    // new member list.
    auto [it, added] =
        in.kindIds.try_emplace(std::type_index(typeid(*c)), static_cast<uint32_t>(in.kinds.size()));
    if (added) in.kinds.emplace_back();
    auto& members = in.kinds[it->second];
    c->kind_ = it->second;
    c->kindIndex_ = static_cast<uint32_t>(members.size());
    members.push_back(c);
}

void EngineInternals::UnindexComponent(Component* c) {
    auto& in = In();
    if (c->kind_ >= in.kinds.size()) return;
    auto& members = in.kinds[c->kind_];
    // Removal in constant time: the last member takes the vacated place and learns its new index.
    // Taking a out of [a, b, c] leaves [c, b] with c at 0. This is why the lists have no order and
    // `HoldersOfKind` has to sort.
    if (c->kindIndex_ < members.size() && members[c->kindIndex_] == c) {
        members[c->kindIndex_] = members.back();
        members[c->kindIndex_]->kindIndex_ = c->kindIndex_;
        members.pop_back();
    }
    // With this number a second call stops at the range check above.
    c->kind_ = UINT32_MAX;
}

// Finds the classes that fit the kind, then gathers the objects holding their components. The
// verdict on a class is kept in the query, so `is` runs once per class and key, and later calls
// look only at classes that are new or had no component so far.
std::vector<GameObject*> GameObject::HoldersOfKind(const void* key, bool (*is)(const Component*),
                                                   bool& scan) {
    auto& in = EngineInternals::In();
    auto& query = in.kindQueries[key];
    for (; query.seen < in.kinds.size(); ++query.seen)
        query.untold.push_back(static_cast<uint32_t>(query.seen));
    for (size_t i = 0; i < query.untold.size();) {
        const uint32_t k = query.untold[i];
        if (in.kinds[k].empty()) {
            ++i;
            continue;
        }
        if (is(in.kinds[k].front())) query.matching.push_back(k);
        // The last number fills the gap and `i` stays put, so the number just moved in is examined
        // next. Empty classes were stepped over and remain untold for a later call.
        query.untold[i] = query.untold.back();
        query.untold.pop_back();
    }
    std::vector<GameObject*> holders;
    for (const uint32_t k : query.matching) {
        const auto& members = in.kinds[k];
        // A kind most objects hold (transforms, images) is found as quickly by a scan.
        if (holders.size() + members.size() > in.objectList.size() / 8 + 16) {
            scan = true;
            return {};
        }
        for (const Component* c : members) holders.push_back(c->gameObject_);
    }
    // Member lists are unordered, so sorting by `index_` restores creation order. It also brings
    // duplicates together for `unique`: an object with two matching components must appear once,
    // or callers would collect its components twice.
    std::sort(holders.begin(), holders.end(),
              [](const GameObject* a, const GameObject* b) { return a->index_ < b->index_; });
    holders.erase(std::unique(holders.begin(), holders.end()), holders.end());
    return holders;
}

void GameObject::Attach(std::unique_ptr<Component> c) {
    // Both back pointers are set before anything else because `Wake` below may run Awake at once,
    // and that may ask for sibling components. They are still null while the component's own
    // constructor runs.
    c->gameObject_ = this;
    c->transform_ = transform_;
    Component* raw = c.get();
    components_.push_back(std::move(c));
    EngineInternals::IndexComponent(raw);
    // A remembered answer of "none" for this kind would otherwise hide the new component from
    // `GetComponent`.
    ComponentsChanged();
    if (auto* b = dynamic_cast<Behaviour*>(raw)) {
        auto& in = EngineInternals::In();
        const bool live = b->enabled_ && activeInHierarchy_;
        for (int call = 0; call < kFrameCalls; ++call) {
            // The behaviour joins all three call lists, whatever it overrides; `RunFrameCall`
            // takes it out of those it turns out not to need. List, live byte and `callIndex_`
            // have to be filled together, as they share one position.
            b->callIndex_[call] = in.callLists[call].size();
            in.callLists[call].push_back(b);
            in.callLive[call].push_back(live);
        }
        // Inside `BuildTogether` waking is put off, so Awake does not run on a half-built group of
        // objects.
        if (in.wakeDepth > 0)
            in.pendingWake.emplace_back(b);
        else
            EngineInternals::Wake(b);
    }
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    Transform* p = transform_->Parent();
    if (p) p->ChildrenChanged();
    EngineInternals::UpdateActive(this, p ? p->GetGameObject()->ActiveInHierarchy() : true);
}

// Carries a change of activity down the tree. It stops where the effective state stays the same:
// switching off an object below an inactive parent changes `activeSelf_` but calls nothing. The
// new state and the live bytes are written before any callback, so callbacks already see them.
void EngineInternals::UpdateActive(GameObject* go, bool parentActive) {
    bool now = parentActive && go->activeSelf_;
    if (now == go->activeInHierarchy_) return;
    go->activeInHierarchy_ = now;
    bool deferred = In().wakeDepth > 0;
    // Copy: callbacks may add components.
    std::vector<Behaviour*> bs;
    for (auto& c : go->components_)
        if (auto* b = dynamic_cast<Behaviour*>(c.get())) {
            bs.push_back(b);
            NoteLive(b);
        }
    for (Behaviour* b : bs) {
        if (b->IsDestroying()) continue;
        if (now) {
            // A behaviour that has not had Awake yet is in `pendingWake`; waking it here would run
            // it before the build is complete. One that is already awake gets its OnEnable now.
            if (deferred && !b->awoken_) continue;  // the build wakes it
            Wake(b);
        } else if (b->onEnableCalled_) {
            b->onEnableCalled_ = false;
            SafeCall(b, "OnDisable", [b] { b->OnDisable(); });
            // Deactivating the object ends its behaviours' routines, whereas `SetEnabled(false)`
            // leaves them running.
            StopRoutinesOf(b);
        } else {
            StopRoutinesOf(b);
        }
        // The nested call that flipped the state has already dealt with the behaviours and the
        // children, so going on here would apply an outdated state.
        if (go->activeInHierarchy_ != now) return;  // a callback flipped it again
    }
    // Copied, since callbacks further down may add or move children and change the list during the
    // walk.
    std::vector<Transform*> children = go->transform_->Children();
    for (Transform* ch : children) UpdateActive(ch->GetGameObject(), now);
}

bool GameObject::SendMessage(std::string_view method, const MethodArg& arg) {
    bool any = false;
    // Collected first because a called method may add components to this object. Neither the
    // enabled flag nor the object's activity is checked, so disabled behaviours are called too.
    std::vector<Behaviour*> bs;
    for (auto& c : components_)
        if (auto* b = dynamic_cast<Behaviour*>(c.get())) bs.push_back(b);
    for (Behaviour* b : bs) {
        const MethodTable* t = b->Methods();
        const MethodEntry* e = t ? t->Find(method) : nullptr;
        if (!e) continue;
        // Set before the call: a method that throws is logged by `SafeCall` and still counts as
        // found.
        any = true;
        EngineInternals::SafeCall(b, e->name.c_str(), [&] { e->call(b, arg); });
    }
    return any;
}

namespace {
GameObject* FindByPath(std::string_view path) {
    auto slash = path.find('/');
    std::string_view rootName = path.substr(0, slash);
    for (GameObject* g : EngineInternals::In().objectList) {
        if (!g || g->IsDestroying() || !g->ActiveInHierarchy() || g->GetTransform()->Parent())
            continue;
        if (g->Name() != rootName) continue;
        // For "A/B/C" the root must be named "A" and its transform looks up "B/C". If that finds
        // nothing active, the search goes on with the next root of the same name.
        Transform* t = g->GetTransform()->Find(path.substr(slash + 1));
        if (t && t->GetGameObject()->ActiveInHierarchy()) return t->GetGameObject();
    }
    return nullptr;
}
}  // namespace

GameObject* GameObject::Find(std::string_view name) {
    if (name.find('/') != std::string_view::npos) return FindByPath(name);
    for (GameObject* g : EngineInternals::In().objectList)
        if (g && !g->IsDestroying() && g->ActiveInHierarchy() && g->Name() == name) return g;
    return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    for (GameObject* g : EngineInternals::In().objectList)
        if (g && !g->IsDestroying() && g->ActiveInHierarchy() && g->Tag() == tag) return g;
    return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    for (GameObject* g : EngineInternals::In().objectList)
        if (g && !g->IsDestroying() && g->ActiveInHierarchy() && g->Tag() == tag) out.push_back(g);
    return out;
}

void DontDestroyOnLoad(GameObject* obj) {
    if (!obj) return;
    // Only the root carries the flag, so passing a child keeps the whole tree it belongs to.
    Transform* root = obj->GetTransform()->Root();
    root->GetGameObject()->dontDestroyOnLoad_ = true;
}

// ---- Behaviour lifecycle -------------------------------------------------------------------

Behaviour::~Behaviour() = default;

void Behaviour::Update() {
    // Reaching this body tells the engine that the class does not override the call;
    // `RunFrameCall` drops the behaviour from that list on its next visit. An override that calls
    // the base version clears the flag as well and leaves the list. The two methods below work
    // alike.
    hasUpdate_ = false;
}
void Behaviour::FixedUpdate() {
    hasFixedUpdate_ = false;
}
void Behaviour::LateUpdate() {
    hasLateUpdate_ = false;
}

std::string Behaviour::ClassName() const {
    std::string n = typeid(*this).name();
    // Strip the length prefixes of the mangled name: "6Player" -> "Player".
    size_t i = 0;
    std::string out;
    while (i < n.size()) {
        // N and E enclose a nested name: "N6engine6PlayerE" gives "engine", then "Player", joined
        // as "engine::Player". Letters inside a name are never tested here, as each name is
        // skipped by its length. Where no length is found the loop ends, and if nothing was
        // gathered the raw name is returned.
        if (n[i] == 'N' || n[i] == 'E') {
            ++i;
            continue;
        }
        size_t len = 0;
        while (i < n.size() && isdigit(static_cast<unsigned char>(n[i])))
            len = len * 10 + (n[i++] - '0');
        if (len == 0) break;
        if (!out.empty()) out += "::";
        out += n.substr(i, len);
        i += len;
    }
    return out.empty() ? n : out;
}

void EngineInternals::RunFrameCall(FrameCall call) {
    auto& in = In();
    auto& list = in.callLists[call];
    // Behaviours added meanwhile join from the next frame; the list is compacted at the flush.
    const size_t n = list.size();
    // Most entries are not live: they are passed over eight at a time.
    auto eightDead = [&in, call](size_t at) {
        uint64_t eight;
        // The bytes are copied rather than read through a cast pointer, which avoids alignment and
        // aliasing trouble. `data()` is fetched anew each time because a callback may add
        // behaviours and make the vector reallocate.
        std::memcpy(&eight, in.callLive[call].data() + at, sizeof eight);
        return eight == 0;
    };
    for (size_t i = 0; i < n; ++i) {
        while (i + 8 <= n && eightDead(i)) i += 8;
        // Blocks are skipped only while eight entries remain: with 20 dead entries, 0 to 7 and 8
        // to 15 go in two steps and 16 to 19 one by one.
        if (i >= n) break;
        if (!in.callLive[call][i]) continue;
        Behaviour* b = list[i];
        if (!b) continue;
        const bool offers = call == kUpdateCall       ? b->hasUpdate_
                            : call == kLateUpdateCall ? b->hasLateUpdate_
                                                      : b->hasFixedUpdate_;
        if (!offers) {
            // The entry is blanked, not erased, so the positions held in `callIndex_` and by this
            // loop stay right until `Flush` closes the gaps.
            list[i] = nullptr;
            in.callLive[call][i] = 0;
            b->callIndex_[call] = SIZE_MAX;
            in.callListDirty[call] = true;
            continue;
        }
        // The live byte covers only the enabled flag and activity; a behaviour whose Start has not
        // run yet, or that is marked for destruction, is held back here.
        if (b->IsDestroying() || !b->started_ || !b->IsActiveAndEnabled()) continue;
        switch (call) {
            case kFixedUpdateCall:
                SafeCall(b, "FixedUpdate", [b] { b->FixedUpdate(); });
                break;
            case kUpdateCall:
                SafeCall(b, "Update", [b] { b->Update(); });
                break;
            default:
                SafeCall(b, "LateUpdate", [b] { b->LateUpdate(); });
                break;
        }
    }
}

void EngineInternals::NoteLive(Behaviour* b) {
    if (!b->GetGameObject()) return;  // not attached yet: Attach notes it
    auto& in = In();
    const bool live = b->enabled_ && b->GetGameObject()->activeInHierarchy_;
    for (int call = 0; call < kFrameCalls; ++call) {
        const size_t at = b->callIndex_[call];
        // The position is `SIZE_MAX` once the behaviour has left a list, which fails the range
        // test, so a dropped call is not revived.
        if (at < in.callLists[call].size() && in.callLists[call][at] == b)
            in.callLive[call][at] = live;
    }
}

bool Behaviour::IsActiveAndEnabled() const {
    return enabled_ && GetGameObject()->ActiveInHierarchy();
}

void Behaviour::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Noted before the early return, since the live byte must follow the flag even for a behaviour
    // that is not awake yet. Such a behaviour needs no callback here: `Wake` reads `enabled_` when
    // its turn comes.
    EngineInternals::NoteLive(this);
    if (!awoken_ || IsDestroying() || !GetGameObject()->ActiveInHierarchy()) return;
    if (enabled) {
        EngineInternals::Wake(this);
    } else if (onEnableCalled_) {
        onEnableCalled_ = false;
        EngineInternals::SafeCall(this, "OnDisable", [this] { OnDisable(); });
    }
}

// Brings a behaviour to the state its flags call for and can be repeated: Awake runs once,
// OnEnable only when not already in force. A disabled behaviour on an active object still gets
// Awake; its OnEnable and Start wait until it is enabled.
void EngineInternals::Wake(Behaviour* b) {
    if (b->IsDestroying() || !b->GetGameObject()->ActiveInHierarchy()) return;
    if (!b->awoken_) {
        // Set ahead of the callback, so that a `SetEnabled` or `SetActive` made inside Awake does
        // not run Awake again.
        b->awoken_ = true;
        SafeCall(b, "Awake", [b] { b->Awake(); });
        // Awake may have destroyed or deactivated its own object. OnEnable is then left out, and a
        // later activation enters here again with Awake already done.
        if (b->IsDestroying() || !b->GetGameObject()->ActiveInHierarchy()) return;
    }
    if (b->enabled_ && !b->onEnableCalled_) {
        b->onEnableCalled_ = true;
        SafeCall(b, "OnEnable", [b] { b->OnEnable(); });
        QueueStart(b);
    }
}

void EngineInternals::QueueStart(Behaviour* b) {
    // Start is due once in a lifetime, so enabling again after a disable, or before the queue is
    // worked off, adds no second entry.
    if (b->started_ || b->startQueued_) return;
    b->startQueued_ = true;
    In().startQueue.emplace_back(b);
}

// ---- Building together ----------------------------------------------------------------------

void BuildTogether(const std::function<void()>& build) {
    auto& in = EngineInternals::In();
    in.wakeDepth++;
    try {
        build();
    } catch (...) {
        in.wakeDepth--;
        throw;
    }
    // Only the outermost build wakes anything; a nested one just lowers the count, from 2 to 1 for
    // example, and leaves its behaviours to the outer one.
    if (--in.wakeDepth > 0) return;
    // Wake in creation order; objects made while waking join the same pass.
    for (size_t i = 0; i < in.pendingWake.size(); ++i) {
        // Read by index because the list may change during `Wake`. A build made inside Awake is
        // outermost again, so it wakes all entries left and clears the list, which ends this loop.
        Behaviour* b = in.pendingWake[i].Get();
        if (b) EngineInternals::Wake(b);
    }
    in.pendingWake.clear();
}

// ---- Destruction --------------------------------------------------------------------------

void Destroy(Object* obj, float delay) {
    if (!obj) return;
    auto& in = EngineInternals::In();
    if (delay > 0) {
        // The number ties the heap key to the handle in the map and breaks ties between equal due
        // times, first requested first. At time 10 a delay of 2.5 is due at 12.5.
        uint64_t seq = ++in.timerSeq;
        in.delayedDestroys.emplace(seq, Ref<Object>(obj));
        in.delayedDestroyHeap.push({in.time + delay, seq, 0, 0, in.frame});
        return;
    }
    EngineInternals::MarkDestroy(obj);
}

void EngineInternals::MarkDestroy(Object* o) {
    // An object enters the queue at most once; a second entry would make `Flush` work on freed
    // memory.
    if (o->destroying_) return;
    if (auto* go = dynamic_cast<GameObject*>(o)) {
        // The whole subtree is flagged at once, so lookups pass over it from now on, but only its
        // top is queued: `Flush` frees the children along with it.
        std::vector<GameObject*> stack{go};
        while (!stack.empty()) {
            GameObject* g = stack.back();
            stack.pop_back();
            g->destroying_ = true;
            for (auto& c : g->components_) c->destroying_ = true;
            g->ComponentsChanged();
            for (Transform* ch : g->transform_->Children()) stack.push_back(ch->GetGameObject());
        }
        if (Transform* p = go->transform_->Parent()) p->ChildrenChanged();
        In().destroyQueue.push_back(go);
        return;
    }
    if (dynamic_cast<Transform*>(o)) {
        Debug::LogError("a transform cannot be destroyed on its own; destroy its object");
        return;
    }
    o->destroying_ = true;
    // `GetComponent` skips flagged components, yet a remembered answer could still return this
    // one, so the answers are dropped.
    if (auto* c = dynamic_cast<Component*>(o); c && c->gameObject_)
        c->gameObject_->ComponentsChanged();
    In().destroyQueue.push_back(o);
}

namespace {
void CallDestroyCallbacks(GameObject* go) {
    std::vector<Behaviour*> bs;
    for (auto& c : go->Components())
        if (auto* b = dynamic_cast<Behaviour*>(c.get())) bs.push_back(b);
    // Parents get their callbacks before their children. Memory is freed only after the whole
    // subtree has been called, so OnDestroy can still reach every part of it.
    for (Behaviour* b : bs) EngineInternals::ForgetBehaviour(b);
    std::vector<Transform*> children = go->GetTransform()->Children();
    for (Transform* ch : children) CallDestroyCallbacks(ch->GetGameObject());
}
}  // namespace

// Runs a behaviour's closing callbacks and ends what it owns in the schedule.
void EngineInternals::ForgetBehaviour(Behaviour* b) {
    if (b->onEnableCalled_) {
        b->onEnableCalled_ = false;
        SafeCall(b, "OnDisable", [b] { b->OnDisable(); });
    }
    // A behaviour that never had Awake gets no OnDestroy. Both flags are cleared before their
    // callbacks, which makes a repeated call harmless.
    if (b->awoken_) {
        b->awoken_ = false;
        SafeCall(b, "OnDestroy", [b] { b->OnDestroy(); });
    }
    StopRoutinesOf(b);
    auto& in = In();
    for (uint64_t id : b->invokeIds_) in.invokes.erase(id);
    b->invokeIds_.clear();
    for (int call = 0; call < kFrameCalls; ++call) {
        auto& list = in.callLists[call];
        size_t& at = b->callIndex_[call];
        if (at < list.size() && list[at] == b) {
            // Blanked in place, as this may happen while `RunFrameCall` walks the list and the
            // other behaviours' positions must not shift.
            list[at] = nullptr;
            in.callLive[call][at] = 0;
            in.callListDirty[call] = true;
        }
        at = SIZE_MAX;
    }
}

void EngineInternals::Flush() {
    auto& in = In();
    Engine& engine = *in.engine;
    while (!in.destroyQueue.empty()) {
        std::vector<Object*> queue;
        // Callbacks may destroy more objects. These land in the emptied queue and are handled by
        // the next round of the outer loop, not while this one is being walked.
        queue.swap(in.destroyQueue);
        for (Object* o : queue) {
            if (auto* go = dynamic_cast<GameObject*>(o)) {
                CallDestroyCallbacks(go);
                // Free children first, then the object; tell the systems about each part.
                std::vector<GameObject*> order;
                std::vector<GameObject*> stack{go};
                while (!stack.empty()) {
                    GameObject* g = stack.back();
                    stack.pop_back();
                    order.push_back(g);
                    for (Transform* ch : g->transform_->Children())
                        stack.push_back(ch->GetGameObject());
                }
                // The parent may live on, so it must lose its pointer to this transform before the
                // memory goes.
                if (Transform* p = go->transform_->Parent()) {
                    auto& sib = p->children_;
                    sib.erase(std::remove(sib.begin(), sib.end(), go->transform_), sib.end());
                    p->ChildrenChanged();
                    go->transform_->parent_ = nullptr;
                }
                for (auto it = order.rbegin(); it != order.rend(); ++it) {
                    GameObject* g = *it;
                    // Systems and the class index are told while the component still exists, since
                    // both work from its pointer. Only parts with `systemsHear_` set are reported
                    // to the systems.
                    for (auto& c : g->components_) {
                        if (c->systemsHear_)
                            for (auto& s : engine.systems_) s->OnObjectFreed(c.get());
                        UnindexComponent(c.get());
                    }
                    if (g->systemsHear_)
                        for (auto& s : engine.systems_) s->OnObjectFreed(g);
                    g->transform_->children_.clear();
                    g->transform_->parent_ = nullptr;
                    size_t idx = g->index_;
                    in.objectList[idx] = nullptr;
                    in.objects[idx].reset();
                    in.objectsDirty = true;
                }
            } else {
                auto* c = static_cast<Component*>(o);
                if (auto* b = dynamic_cast<Behaviour*>(c)) ForgetBehaviour(b);
                if (c->systemsHear_)
                    for (auto& s : engine.systems_) s->OnObjectFreed(c);
                UnindexComponent(c);
                // Saved first, because `c` is gone after the erase and its object still has to
                // forget remembered answers.
                GameObject* owner = c->gameObject_;
                auto& comps = owner->components_;
                auto it = std::find_if(comps.begin(), comps.end(),
                                       [c](const auto& p) { return p.get() == c; });
                if (it != comps.end()) comps.erase(it);
                owner->ComponentsChanged();
            }
        }
    }
    if (in.objectsDirty) {
        // Only what moves down is touched: the objects before the first hole keep their place.
        size_t w = 0;
        for (size_t r = 0; r < in.objects.size(); ++r) {
            if (!in.objects[r]) continue;
            if (w != r) {
                // Closing the gaps keeps creation order: [a, hole, c, d] becomes [a, c, d] with c
                // at 1 and d at 2. `index_` has to follow each move, since sorting and freeing
                // rely on it.
                in.objects[w] = std::move(in.objects[r]);
                in.objectList[w] = in.objectList[r];
                in.objects[w]->index_ = w;
            }
            ++w;
        }
        in.objects.resize(w);
        in.objectList.resize(w);
        in.objectsDirty = false;
    }
    for (int call = 0; call < kFrameCalls; ++call) {
        if (!in.callListDirty[call]) continue;
        auto& list = in.callLists[call];
        auto& live = in.callLive[call];
        size_t w = 0;
        for (size_t r = 0; r < list.size(); ++r) {
            Behaviour* b = list[r];
            if (!b) continue;
            if (w != r) {
                // The live byte moves with its behaviour, as both are read by the same position.
                // Keeping the order here keeps the frame calls in the order the behaviours were
                // added.
                b->callIndex_[call] = w;
                live[w] = live[r];
                list[w] = b;
            }
            ++w;
        }
        list.resize(w);
        live.resize(w);
        in.callListDirty[call] = false;
    }
}

}  // namespace engine

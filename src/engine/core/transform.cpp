/*
 * Turns local poses into world poses and back along the parent chain, and edits the child lists
 * that form the hierarchy. Setters reduce a world value to a local one and store it through Write,
 * which marks the subtree dirty; the next read brings the ancestors up to date first and then
 * computes this transform. Marking also enters watched transforms in the engine's movedTransforms
 * list, which TakeMovedTransforms hands over and empties. Point conversions walk the parents'
 * local values and do not read the cached world pose.
 */
#include <algorithm>

#include "engine/core/internals.h"

namespace engine {

// A listed transform must leave movedTransforms before its memory goes. The last entry fills the
// gap and takes over this index, so removal needs no search or shifting; the list order is not
// kept.
Transform::~Transform() {
    if (movedIndex_ == kNotMoved) return;
    Engine* e = Engine::TryCurrent();
    if (!e) return;
    auto& list = e->In().movedTransforms;
    if (movedIndex_ < list.size() && list[movedIndex_] == this) {
        list[movedIndex_] = list.back();
        list[movedIndex_]->movedIndex_ = movedIndex_;
        list.pop_back();
    }
}

void Transform::MarkWorldDirty() {
    worldDirty_ = true;
    // movedIndex_ doubles as the "already listed" flag, so a transform moved many times between
    // two takes appears once.
    if (watchers_ > 0 && movedIndex_ == kNotMoved) {
        auto& list = EngineInternals::In().movedTransforms;
        movedIndex_ = static_cast<uint32_t>(list.size());
        list.push_back(this);
    }
    for (Transform* ch : children_)
        if (!ch->worldDirty_) ch->MarkWorldDirty();
}

void Transform::ComputeWorld() const {
    if (parent_) {
        // The parent's cached rotation and scale are read directly below, so they must be current.
        // This also keeps the rule that a clean transform has no dirty ancestor, on which the
        // early stop in marking depends.
        parent_->EnsureWorld();
        worldPosition_ = parent_->TransformPoint(localPosition_);
        worldRotation_ = parent_->worldRotation_ * localRotation_;
        worldScale_ = Vector3::Scale(parent_->worldScale_, localScale_);
    } else {
        worldPosition_ = localPosition_;
        worldRotation_ = localRotation_;
        worldScale_ = localScale_;
    }
    ++worldStamp_;
    worldDirty_ = false;
}

void EngineInternals::TakeMovedTransforms(std::vector<Transform*>& out) {
    auto& list = In().movedTransforms;
    out.swap(list);
    list.clear();
    // Resetting the index lets the next move list the transform again. From here its destructor no
    // longer removes it, so the pointers in out hold only while the transforms live.
    for (Transform* t : out) t->movedIndex_ = Transform::kNotMoved;
}

void EngineInternals::Watch(Transform* t, bool on) {
    if (on)
        ++t->watchers_;
    else if (t->watchers_ > 0)
        --t->watchers_;
}

void Transform::SetPosition(Vector3 p) {
    Write(localPosition_, parent_ ? parent_->InverseTransformPoint(p) : p);
    OnLocalPositionChanged();
}

void Transform::SetRotation(Quaternion q) {
    Write(localRotation_,
          (parent_ ? Quaternion::Inverse(parent_->Rotation()) * q : q).Normalized());
}

// Scale, then rotation, then offset, then the same in each parent. Unrotated with scale 2 and
// position x = 5, local x = 1 gives 7; under a plain parent at x = 10 it gives 17.
Vector3 Transform::TransformPoint(Vector3 local) const {
    Vector3 p = localRotation_ * Vector3::Scale(localScale_, local) + localPosition_;
    return parent_ ? parent_->TransformPoint(p) : p;
}

// Undoes TransformPoint in reverse order, outermost parent first. An axis with zero scale cannot
// be undone and yields 0.
Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    Vector3 p = parent_ ? parent_->InverseTransformPoint(world) : world;
    p = Quaternion::Inverse(localRotation_) * (p - localPosition_);
    auto safeDiv = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
    return {safeDiv(p.x, localScale_.x), safeDiv(p.y, localScale_.y), safeDiv(p.z, localScale_.z)};
}

Vector3 Transform::TransformVector(Vector3 local) const {
    Vector3 v = localRotation_ * Vector3::Scale(localScale_, local);
    return parent_ ? parent_->TransformVector(v) : v;
}

void Transform::LookAt(Vector3 worldTarget, Vector3 worldUp) {
    Vector3 d = worldTarget - Position();
    // A target closer than about 1e-6 gives no usable direction, so the rotation stays as it is.
    if (d.SqrMagnitude() < 1e-12f) return;
    SetRotation(Quaternion::LookRotation(d, worldUp));
}

void Transform::Rotate(Vector3 euler, Space space) {
    Quaternion q = Quaternion::Euler(euler);
    if (space == Space::Self) {
        // Multiplying on the right turns about the transform's own axes; the world case multiplies
        // on the left.
        Write(localRotation_, (localRotation_ * q).Normalized());
    } else {
        SetRotation(q * Rotation());
    }
}

void Transform::Rotate(Vector3 axis, float degrees, Space space) {
    if (space == Space::Self) {
        Write(localRotation_, (localRotation_ * Quaternion::AngleAxis(degrees, axis)).Normalized());
    } else {
        SetRotation(Quaternion::AngleAxis(degrees, axis) * Rotation());
    }
}

void Transform::RotateAround(Vector3 point, Vector3 axis, float degrees) {
    Quaternion q = Quaternion::AngleAxis(degrees, axis);
    SetPosition(point + q * (Position() - point));
    SetRotation(q * Rotation());
}

void Transform::Translate(Vector3 v, Space space) {
    if (space == Space::Self)
        SetPosition(Position() + TransformDirection(v));
    else
        SetPosition(Position() + v);
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    // A cycle would make every walk up the parents endless.
    if (parent && (parent == this || parent->IsChildOf(this))) {
        Debug::LogError("a transform cannot become a child of itself or of its own child");
        return;
    }
    // Read the world pose before relinking; afterwards it would be computed through the new
    // parent.
    Vector3 wp = Position();
    Quaternion wr = Rotation();
    Vector3 ws = LossyScale();
    if (parent_) {
        auto& sib = parent_->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
        // Moved below notifies only the new parent, so the old one is told here.
        parent_->ChildrenChanged();
    }
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    Moved();
    if (worldPositionStays) {
        SetPosition(wp);
        SetRotation(wr);
        Vector3 ps = parent_ ? parent_->LossyScale() : Vector3::One();
        // World scale 6 under a parent scale of 2 becomes local 3. Where the parent's scale is 0,
        // the world value is kept as the local one.
        auto safeDiv = [](float a, float b) { return b == 0 ? a : a / b; };
        localScale_ = {safeDiv(ws.x, ps.x), safeDiv(ws.y, ps.y), safeDiv(ws.z, ps.z)};
        Moved();
    }
    OnParentChanged(worldPositionStays);
    GameObject* go = GetGameObject();
    if (go)
        EngineInternals::UpdateActive(
            go, parent_ ? parent_->GetGameObject()->ActiveInHierarchy() : true);
}

Transform* Transform::Root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= ChildCount())
        throw std::out_of_range("Transform child out of bounds: " + std::to_string(index));
    return children_[static_cast<size_t>(index)];
}

// Takes the first child matching each part and never backtracks: with two children "A", "A/B"
// looks only in the first one not being destroyed. An empty path returns this transform.
Transform* Transform::Find(std::string_view path) const {
    const Transform* cur = this;
    while (!path.empty()) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* ch : cur->children_)
            if (!ch->IsDestroying() && ch->Name() == part) {
                next = ch;
                break;
            }
        if (!next) return nullptr;
        cur = next;
        if (slash == std::string_view::npos) break;
        path = path.substr(slash + 1);
    }
    return const_cast<Transform*>(cur);
}

Transform* Transform::FindDeep(std::string_view name) const {
    for (Transform* ch : children_) {
        // A child being destroyed cannot match, but its descendants are still searched.
        if (!ch->IsDestroying() && ch->Name() == name) return ch;
        if (Transform* t = ch->FindDeep(name)) return t;
    }
    return nullptr;
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    auto& sib = parent_->children_;
    return static_cast<int>(std::find(sib.begin(), sib.end(), this) - sib.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& sib = parent_->children_;
    sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    // The index counts positions after removal: in A, B, C, moving A to 1 gives B, A, C. Clamping
    // lets SetAsLastSibling pass the full child count.
    index = std::clamp(index, 0, static_cast<int>(sib.size()));
    sib.insert(sib.begin() + index, this);
    parent_->ChildrenChanged();
}

void Transform::SetAsLastSibling() {
    if (parent_) SetSiblingIndex(static_cast<int>(parent_->children_.size()));
}

// A transform counts as a child of itself; null gives false.
bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == other) return true;
    return false;
}

void Transform::DetachChildren() {
    // SetParent erases from children_, so the loop needs its own copy.
    std::vector<Transform*> copy = children_;
    for (Transform* ch : copy) ch->SetParent(nullptr, true);
}

std::string Transform::Path() const {
    return parent_ ? parent_->Path() + "/" + Name() : Name();
}

}  // namespace engine

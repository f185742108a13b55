// Position, rotation and scale in a hierarchy with child order. World position, rotation and
// scale are kept per transform and worked out again on the first read after the transform or
// one of its ancestors changed: a change marks the subtree below it, down to the parts already
// marked. The kept values are computed exactly as a walk up the parents computes them.
#pragma once

#include <bit>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector.h"

namespace engine {

enum class Space { World, Self };

class Transform : public Component {
  public:
    Transform() = default;
    ~Transform() override;

    Vector3 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 p) {
        Write(localPosition_, p);
        OnLocalPositionChanged();
    }
    Quaternion LocalRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion q) { Write(localRotation_, q.Normalized()); }
    Vector3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vector3 s) { Write(localScale_, s); }
    Vector3 LocalEulerAngles() const { return localRotation_.EulerAngles(); }
    void SetLocalEulerAngles(Vector3 e) { Write(localRotation_, Quaternion::Euler(e)); }

    Vector3 Position() const {
        EnsureWorld();
        return worldPosition_;
    }
    void SetPosition(Vector3 p);
    Quaternion Rotation() const {
        EnsureWorld();
        return worldRotation_;
    }
    void SetRotation(Quaternion q);
    Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    void SetEulerAngles(Vector3 e) { SetRotation(Quaternion::Euler(e)); }
    Vector3 LossyScale() const {
        EnsureWorld();
        return worldScale_;
    }
    // Changes whenever the world pose may have changed since it was last read: what a cache of
    // something derived from the world pose compares.
    uint32_t WorldStamp() const {
        EnsureWorld();
        return worldStamp_;
    }
    void SetPositionAndRotation(Vector3 p, Quaternion q) {
        SetPosition(p);
        SetRotation(q);
    }

    Vector3 Forward() const { return Rotation() * Vector3::Forward(); }
    Vector3 Right() const { return Rotation() * Vector3::Right(); }
    Vector3 Up() const { return Rotation() * Vector3::Up(); }
    void SetForward(Vector3 f) { SetRotation(Quaternion::LookRotation(f)); }

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    Vector3 TransformDirection(Vector3 local) const { return Rotation() * local; }
    Vector3 InverseTransformDirection(Vector3 world) const {
        return Quaternion::Inverse(Rotation()) * world;
    }
    Vector3 TransformVector(Vector3 local) const;

    void LookAt(Vector3 worldTarget, Vector3 worldUp = Vector3::Up());
    void LookAt(const Transform* target, Vector3 worldUp = Vector3::Up()) {
        LookAt(target->Position(), worldUp);
    }
    void Rotate(Vector3 euler, Space space = Space::Self);
    void Rotate(Vector3 axis, float degrees, Space space = Space::Self);
    void RotateAround(Vector3 point, Vector3 axis, float degrees);
    void Translate(Vector3 v, Space space = Space::Self);

    Transform* Parent() const { return parent_; }
    // Keeps the world pose unless worldPositionStays is false.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* Root();
    int ChildCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& Children() const { return children_; }
    // Finds a descendant by a path of child names separated by "/".
    Transform* Find(std::string_view path) const;
    // Finds a descendant by name at any depth (depth first, child order).
    Transform* FindDeep(std::string_view name) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsChildOf(const Transform* other) const;
    void DetachChildren();
    // Path of names from the root, "Canvas/Panel/Button".
    std::string Path() const;
    // Changes whenever a child is added, removed or reordered, shows or hides, is marked for
    // destruction, or changes its local pose or (a UI child) its rectangle: what a layout of the
    // children compares to know it has nothing to do.
    uint32_t ChildrenStamp() const { return childrenStamp_; }
    bool IsRectTransform() const { return isRect_; }

  protected:
    // Hooks for transforms of a derived kind (a UI rect keeps its anchored position in step):
    // after the local position was written, and after the parent changed.
    virtual void OnLocalPositionChanged() {}
    virtual void OnParentChanged(bool /*worldPositionStays*/) {}

  private:
    friend class GameObject;
    friend class EngineInternals;
    friend class RectTransform;
    void ChildrenChanged() { ++childrenStamp_; }
    bool isRect_ = false;  // a RectTransform
    // Writes a local value; one the same bit for bit (a canvas placed where it is, every frame)
    // changes nothing and marks nothing.
    static bool SameBits(float a, float b) {
        return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b);
    }
    static bool SameBits(Vector3 a, Vector3 b) {
        return SameBits(a.x, b.x) && SameBits(a.y, b.y) && SameBits(a.z, b.z);
    }
    static bool SameBits(Quaternion a, Quaternion b) {
        return SameBits(a.x, b.x) && SameBits(a.y, b.y) && SameBits(a.z, b.z) && SameBits(a.w, b.w);
    }
    template <class V>
    void Write(V& local, V value) {
        if (SameBits(local, value)) return;
        local = value;
        Moved();
    }
    // After every change of the local pose or the parent: the world values of the subtree are
    // to be worked out again.
    void Moved() {
        if (parent_) parent_->ChildrenChanged();
        if (!worldDirty_) MarkWorldDirty();
    }
    // Marks this transform and every unmarked one below it. A marked transform's subtree is all
    // marked (a read works out the ancestors first), so the walk stops at marked parts. Watched
    // transforms are listed once for the systems that keep world poses of their own (the
    // physics world), so that these refresh only what may have moved.
    void MarkWorldDirty();
    void EnsureWorld() const {
        if (worldDirty_) ComputeWorld();
    }
    void ComputeWorld() const;
    static constexpr uint32_t kNotMoved = UINT32_MAX;
    uint32_t movedIndex_ = kNotMoved;
    uint32_t watchers_ = 0;
    uint32_t childrenStamp_ = 0;
    mutable uint32_t worldStamp_ = 0;
    mutable bool worldDirty_ = true;
    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_{1, 1, 1};
    mutable Vector3 worldPosition_;
    mutable Quaternion worldRotation_;
    mutable Vector3 worldScale_{1, 1, 1};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
};

}  // namespace engine

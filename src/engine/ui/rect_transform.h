// The transform of a UI object: a rectangle placed relative to its parent's rectangle.
// Create UI objects with `GameObject::CreateWith<RectTransform>(name, parent)`.
//
// Layout (the usual anchor model), per axis, with P the parent's rectangle (a zero rectangle
// at the parent's origin when the parent is no RectTransform):
// - anchors `AnchorMin`/`AnchorMax` are fractions of P; the own size is
//   P.size * (anchorMax - anchorMin) + `SizeDelta`;
// - `Pivot` is the fraction of the own rectangle that sits at the local position, so the own
//   rectangle in local space is [-pivot * size, (1 - pivot) * size];
// - `AnchoredPosition` is the pivot's offset from the anchor reference point,
//   P.min + P.size * lerp(anchorMin, anchorMax, pivot); the local position's x, y follow it
//   (z is the local position's own);
// - `OffsetMin`/`OffsetMax` are the lower-left and upper-right corners' offsets from the
//   anchor corners.
// The anchored position is kept when anchors, pivot, size or the parent's rectangle change (so
// a child anchored to an edge follows that edge); writing the local or world position moves
// the anchored position with it. Re-parenting with `worldPositionStays` keeps the world
// position; without it keeps the anchored position under the new parent. Rotation and scale
// are the Transform's. Sibling order is the Transform's child order (draw order: later on top).
#pragma once

#include <array>

#include "engine/core/transform.h"
#include "engine/math/vector.h"
#include "engine/ui/rect.h"

namespace engine {

class GameObject;

class RectTransform : public Transform {
  public:
    enum class Axis { Horizontal, Vertical };

    RectTransform() { isRect_ = true; }

    // The object's transform as a RectTransform; none for a plain transform.
    static RectTransform* Of(const GameObject* go);
    static RectTransform* Of(const Transform* t);

    Vector2 AnchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vector2 v);
    Vector2 AnchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vector2 v);
    void SetAnchors(Vector2 min, Vector2 max);
    Vector2 Pivot() const { return pivot_; }
    void SetPivot(Vector2 v);
    Vector2 SizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vector2 v);
    Vector2 AnchoredPosition() const { return anchoredPosition_; }
    void SetAnchoredPosition(Vector2 v);
    Vector3 AnchoredPosition3D() const;
    void SetAnchoredPosition3D(Vector3 v);
    Vector2 OffsetMin() const;
    void SetOffsetMin(Vector2 v);
    Vector2 OffsetMax() const;
    void SetOffsetMax(Vector2 v);
    // Sets the size along one axis, keeping the anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // The own rectangle in local space; kept until the own or a parent's rectangle changes.
    Rect GetRect() const {
        if (rectDirty_) ComputeRect();
        return rect_;
    }
    // Corners in world space: lower-left, upper-left, upper-right, lower-right.
    std::array<Vector3, 4> GetWorldCorners() const;
    // The centre of the own rectangle in world space.
    Vector3 WorldCenter() const;
    // The bounding rectangle of the world corners in the world x-y plane.
    Rect WorldRect() const;

  protected:
    void OnLocalPositionChanged() override;
    void OnParentChanged(bool worldPositionStays) override;

  private:
    Rect ParentRect() const;
    Vector2 AnchorReference() const;
    // Puts the local position where the anchored position says.
    void ApplyPosition();
    // After a change of the own rectangle: the own position and every child's follow.
    void Relayout();
    void ComputeRect() const;
    // Marks the own rectangle and those of the UI children below to be worked out again; as
    // with world poses, a marked rectangle's UI subtree is all marked.
    void MarkRectDirty();

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100, 100};
    Vector2 anchoredPosition_{0, 0};
    bool applying_ = false;
    mutable bool rectDirty_ = true;
    mutable Rect rect_;
};

}  // namespace engine

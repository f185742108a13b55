/*
 * Works out a UI rectangle from its parent's and keeps the local and anchored positions in step.
 * Setters of anchors, pivot, size and offsets store their values and call Relayout, which marks
 * the kept rectangles, moves this object and then does the same for its UI children. A marked
 * rectangle is computed when GetRect next asks for it. Position writes from outside come in
 * through OnLocalPositionChanged, and applying_ tells them from the class's own.
 */
#include "engine/ui/rect_transform.h"

#include <algorithm>

#include "engine/core/game_object.h"

namespace engine {

namespace {
Vector2 Scale2(Vector2 a, Vector2 b) {
    return {a.x * b.x, a.y * b.y};
}
Vector2 Lerp2(Vector2 a, Vector2 b, Vector2 t) {
    return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y};
}
}  // namespace

RectTransform* RectTransform::Of(const GameObject* go) {
    return go ? Of(go->GetTransform()) : nullptr;
}
RectTransform* RectTransform::Of(const Transform* t) {
    return t && t->IsRectTransform() ? static_cast<RectTransform*>(const_cast<Transform*>(t))
                                     : nullptr;
}

Rect RectTransform::ParentRect() const {
    if (RectTransform* p = Of(Parent())) return p->GetRect();
    return {};
}

void RectTransform::ComputeRect() const {
    Rect p = ParentRect();
    // With a parent 200 wide, anchors 0 and 1 and a size delta of -20, the width is 200 * 1 - 20 =
    // 180; a pivot of 0.5 then puts the left edge at -90.
    Vector2 size = Scale2(p.Size(), anchorMax_ - anchorMin_) + sizeDelta_;
    Vector2 min = -Scale2(pivot_, size);
    rect_ = {min.x, min.y, size.x, size.y};
    rectDirty_ = false;
}

void RectTransform::MarkRectDirty() {
    rectDirty_ = true;
    if (Transform* p = Parent()) p->ChildrenChanged();
    // A marked child is skipped because its UI subtree is marked already. That holds since
    // computing a rectangle first asks for the parent's, so none becomes current below a marked
    // parent.
    for (Transform* ch : Children())
        if (RectTransform* rt = Of(ch); rt && !rt->rectDirty_) rt->MarkRectDirty();
}

Vector2 RectTransform::AnchorReference() const {
    Rect p = ParentRect();
    return p.Min() + Scale2(p.Size(), Lerp2(anchorMin_, anchorMax_, pivot_));
}

void RectTransform::ApplyPosition() {
    Vector2 ref = AnchorReference();
    Vector3 lp = LocalPosition();
    // While this is set, OnLocalPositionChanged leaves the anchored position alone; otherwise it
    // would be derived back, with rounding, from the position just written.
    applying_ = true;
    Transform::SetLocalPosition({ref.x + anchoredPosition_.x, ref.y + anchoredPosition_.y, lp.z});
    applying_ = false;
}

void RectTransform::Relayout() {
    if (!rectDirty_) MarkRectDirty();
    ApplyPosition();
    // Children move even though their own fields are unchanged, because their anchor reference
    // point is measured in this rectangle.
    for (Transform* ch : Children())
        if (RectTransform* rt = Of(ch)) rt->Relayout();
}

void RectTransform::OnLocalPositionChanged() {
    if (applying_) return;
    Vector3 lp = LocalPosition();
    Vector2 ref = AnchorReference();
    // The inverse of ApplyPosition: a reference x of 100 and a local x of 130 give an anchored x
    // of 30.
    anchoredPosition_ = {lp.x - ref.x, lp.y - ref.y};
}

void RectTransform::OnParentChanged(bool worldPositionStays) {
    // With the world position kept, the write of the local position already moved the
    // anchored position; otherwise the anchored position holds under the new parent.
    if (!rectDirty_) MarkRectDirty();
    if (!worldPositionStays) ApplyPosition();
}

void RectTransform::SetAnchorMin(Vector2 v) {
    anchorMin_ = v;
    Relayout();
}
void RectTransform::SetAnchorMax(Vector2 v) {
    anchorMax_ = v;
    Relayout();
}
void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    anchorMin_ = min;
    anchorMax_ = max;
    Relayout();
}
void RectTransform::SetPivot(Vector2 v) {
    pivot_ = v;
    Relayout();
}
void RectTransform::SetSizeDelta(Vector2 v) {
    sizeDelta_ = v;
    Relayout();
}
void RectTransform::SetAnchoredPosition(Vector2 v) {
    anchoredPosition_ = v;
    ApplyPosition();
}
Vector3 RectTransform::AnchoredPosition3D() const {
    return {anchoredPosition_.x, anchoredPosition_.y, LocalPosition().z};
}
void RectTransform::SetAnchoredPosition3D(Vector3 v) {
    anchoredPosition_ = {v.x, v.y};
    // Written out here because ApplyPosition would keep the old z.
    Vector2 ref = AnchorReference();
    applying_ = true;
    Transform::SetLocalPosition({ref.x + v.x, ref.y + v.y, v.z});
    applying_ = false;
}

Vector2 RectTransform::OffsetMin() const {
    return anchoredPosition_ - Scale2(sizeDelta_, pivot_);
}
Vector2 RectTransform::OffsetMax() const {
    return anchoredPosition_ + Scale2(sizeDelta_, Vector2(1, 1) - pivot_);
}

void RectTransform::SetOffsetMin(Vector2 v) {
    // Moves the lower-left corner and leaves the upper-right one. With a pivot of 0.5, a size
    // delta of 100 and an anchored position of 0, going from -50 to -30 gives a size delta of 80
    // and a position of 10, so OffsetMax stays 10 + 40 = 50.
    Vector2 offset = v - OffsetMin();
    sizeDelta_ -= offset;
    anchoredPosition_ += Scale2(offset, Vector2(1, 1) - pivot_);
    Relayout();
}

void RectTransform::SetOffsetMax(Vector2 v) {
    Vector2 offset = v - OffsetMax();
    sizeDelta_ += offset;
    // The position shifts by the pivot's share of the growth, which holds OffsetMin still.
    anchoredPosition_ += Scale2(offset, pivot_);
    Relayout();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    // Solves the size formula of ComputeRect for the size delta: a size of 150 in a parent 200
    // wide with anchors 0 and 1 needs -50. The result is not kept if the parent's size changes
    // later.
    Rect p = ParentRect();
    if (axis == Axis::Horizontal)
        sizeDelta_.x = size - p.width * (anchorMax_.x - anchorMin_.x);
    else
        sizeDelta_.y = size - p.height * (anchorMax_.y - anchorMin_.y);
    Relayout();
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    Rect r = GetRect();
    return {TransformPoint({r.XMin(), r.YMin(), 0}), TransformPoint({r.XMin(), r.YMax(), 0}),
            TransformPoint({r.XMax(), r.YMax(), 0}), TransformPoint({r.XMax(), r.YMin(), 0})};
}

Vector3 RectTransform::WorldCenter() const {
    Vector2 c = GetRect().Center();
    return TransformPoint({c.x, c.y, 0});
}

Rect RectTransform::WorldRect() const {
    auto c = GetWorldCorners();
    Vector2 min{c[0].x, c[0].y}, max = min;
    // Under rotation or a negative scale any corner may be the extreme one, so all four are
    // compared.
    for (const auto& p : c) {
        min = {std::min(min.x, p.x), std::min(min.y, p.y)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y)};
    }
    return Rect::MinMax(min, max);
}

}  // namespace engine

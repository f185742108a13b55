/*
 * Turns pointer drags, leftover velocity and direct position requests into moves of the content's
 * position, working in the view's local space. Drag handlers place the content as events arrive;
 * LateStep later applies springing or momentum, samples the drag's speed, and reports the result
 * to the scrollbars and handlers. ComputeBounds supplies the rectangles and CalculateOffset the
 * correction back to the ends. A linked scrollbar calls back into SetNormalized, so a change can
 * travel both ways within one step.
 */
#include "engine/ui/scroll_rect.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/math/mathf.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/ui_system.h"

namespace engine {

namespace {
float& At(Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
float At(const Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

// How far a drag past the end actually moves the content: less and less the further it goes.
float RubberDelta(float overStretching, float viewSize) {
    // An empty view gives no stretch, which also avoids dividing by zero below. With a view of 100
    // and an overshoot of 100 the result is (1 - 1/1.55) * 100, about 35.5; however far the drag
    // goes, the result stays below the view size.
    if (viewSize <= 0) return 0;
    return (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize *
           Mathf::Sign(overStretching);
}
}  // namespace

ScrollRect::ScrollRect() {
    UISystem::Get().AddScrollRect(this);
}

// Dropping the previous sample makes the next measured step report a move, and keeps the jump
// between two contents from being read as drag speed. Dropping the key forces a fresh measure.
void ScrollRect::SetContent(RectTransform* content) {
    content_ = content;
    hasPrev_ = false;
    hasKey_ = false;
}

RectTransform* ScrollRect::Viewport() const {
    if (RectTransform* v = viewport_.Get()) return v;
    return RectTransform::Of(GetTransform());
}

void ScrollRect::SetViewport(RectTransform* viewport) {
    viewport_ = viewport;
    hasPrev_ = false;
    hasKey_ = false;
}

Scrollbar* ScrollRect::HorizontalScrollbar() const {
    return bars_[0].Get();
}
Scrollbar* ScrollRect::VerticalScrollbar() const {
    return bars_[1].Get();
}

// The old subscription goes before its bar is replaced, so a bar no longer linked cannot move the
// content, and linking the same bar twice leaves one subscription.
void ScrollRect::Link(int axis, Scrollbar* bar) {
    if (Scrollbar* old = bars_[axis].Get()) old->OnValueChanged().Unsubscribe(barSubs_[axis]);
    bars_[axis] = bar;
    barSubs_[axis] = 0;
    if (bar)
        barSubs_[axis] = bar->OnValueChanged().Subscribe(
            [this, axis](float v) { SetNormalized(v, axis); }, this);
}

// Both rectangles come back in the view's local space. The result is cached under a key of
// everything it is derived from, so a new input to the measure must be added to BoundsKey too. The
// stamps have to change whenever a world transform does, or a stale measure is returned.
ScrollRect::Bounds ScrollRect::ComputeBounds() const {
    Bounds b;
    RectTransform* view = Viewport();
    RectTransform* content = content_.Get();
    // Without a view or content the default bounds are returned and nothing is cached.
    if (!view || !content) return b;
    // Measuring takes the content's corners through both transform chains: a view at rest
    // measures once.
    BoundsKey key{view,
                  content,
                  view->WorldStamp(),
                  content->WorldStamp(),
                  view->GetRect(),
                  content->GetRect(),
                  content->Pivot()};
    if (hasKey_ && key.view == key_.view && key.content == key_.content &&
        key.viewStamp == key_.viewStamp && key.contentStamp == key_.contentStamp &&
        SameBits(key.viewRect, key_.viewRect) && SameBits(key.contentRect, key_.contentRect) &&
        SameBits(key.pivot.x, key_.pivot.x) && SameBits(key.pivot.y, key_.pivot.y))
        return measured_;
    b.view = key.viewRect;
    auto corners = content->GetWorldCorners();
    // The box starts from a real corner, not from zero, so the view's origin is not pulled into
    // it. Taking all corners gives rotated content its enclosing upright box.
    Vector3 first = view->InverseTransformPoint(corners[0]);
    Vector2 min{first.x, first.y}, max = min;
    for (const auto& c : corners) {
        Vector3 p = view->InverseTransformPoint(c);
        min = {std::min(min.x, p.x), std::min(min.y, p.y)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y)};
    }
    // Content smaller than the view is treated as filling it, placed by its pivot.
    Vector2 size = max - min, center = (min + max) * 0.5f;
    Vector2 pivot = content->Pivot();
    for (int a = 0; a < 2; ++a) {
        float excess = At(b.view.Size(), a) - At(size, a);
        if (excess > 0) {
            // Shifting the centre keeps the pivot's point fixed while the box grows. Content 60
            // wide in a view of 100 has an excess of 40: with pivot 0 the centre moves by +20 and
            // the left edge stays put, with pivot 0.5 it does not move.
            At(center, a) -= excess * (At(pivot, a) - 0.5f);
            At(size, a) = At(b.view.Size(), a);
        }
    }
    b.content = Rect::MinMax(center - size * 0.5f, center + size * 0.5f);
    key_ = key;
    measured_ = b;
    hasKey_ = true;
    return b;
}

bool ScrollRect::Measurable() const {
    RectTransform* view = Viewport();
    RectTransform* content = content_.Get();
    if (!view || !content || !content->GetGameObject()->ActiveInHierarchy()) return false;
    // Only x and y matter here, since a zero z scale still leaves a measurable area. The
    // viewport's scale is tested as well as the content's because the corners are taken back
    // through the view's transform.
    const Vector3 v = view->LossyScale(), c = content->LossyScale();
    return v.x != 0 && v.y != 0 && c.x != 0 && c.y != 0;
}

float ScrollRect::GetNormalized(int axis) const {
    Bounds b = ComputeBounds();
    float contentSize = At(b.content.Size(), axis), viewSize = At(b.view.Size(), axis);
    float viewMin = At(b.view.Min(), axis), contentMin = At(b.content.Min(), axis);
    // Content that fits has no scroll range to divide by, so the answer is one end or the other.
    if (contentSize <= viewSize) return viewMin > contentMin ? 1.0f : 0.0f;
    // For a view from 0 to 100 and content from -50 to 250, this is 50 / 200 = 0.25. Content
    // pulled past an end reads below 0 or above 1; nothing clamps it here.
    return (viewMin - contentMin) / (contentSize - viewSize);
}

// Finds where the content's lower edge must lie and shifts the local position by the difference.
// With a view from 0 to 100 and content 300 long, 0.25 puts that edge at 0 - 0.25 * 200 = -50.
// Content that fits has nothing hidden, so each value aligns it with the view's lower edge.
void ScrollRect::SetNormalized(float value, int axis) {
    RectTransform* content = content_.Get();
    if (!content) return;
    Bounds b = ComputeBounds();
    float hidden = At(b.content.Size(), axis) - At(b.view.Size(), axis);
    float targetMin = At(b.view.Min(), axis) - value * hidden;
    Vector3 lp = content->LocalPosition();
    float now = axis == 0 ? lp.x : lp.y;
    float next = now + targetMin - At(b.content.Min(), axis);
    // A shift this small leaves both position and velocity alone. Without this, a scrollbar
    // echoing the position it was just given would stop the momentum that moved it.
    if (std::fabs(next - now) <= 0.01f) return;
    if (axis == 0)
        lp.x = next;
    else
        lp.y = next;
    content->SetLocalPosition(lp);
    At(velocity_, axis) = 0;
}

Vector2 ScrollRect::NormalizedPosition() const {
    return {GetNormalized(0), GetNormalized(1)};
}

void ScrollRect::SetNormalizedPosition(Vector2 p) {
    SetNormalized(p.x, 0);
    SetNormalized(p.y, 1);
}

Vector2 ScrollRect::CalculateOffset(const Bounds& b, Vector2 delta) const {
    Vector2 offset;
    if (movementType_ == MovementType::Unrestricted) return offset;
    Vector2 min = b.content.Min(), max = b.content.Max();
    if (horizontal_) {
        min.x += delta.x;
        max.x += delta.x;
        float maxOffset = b.view.XMax() - max.x, minOffset = b.view.XMin() - min.x;
        if (minOffset < -0.001f)
            offset.x = minOffset;
        else if (maxOffset > 0.001f)
            offset.x = maxOffset;
    }
    if (vertical_) {
        min.y += delta.y;
        max.y += delta.y;
        float maxOffset = b.view.YMax() - max.y, minOffset = b.view.YMin() - min.y;
        if (maxOffset > 0.001f)
            offset.y = maxOffset;
        else if (minOffset < -0.001f)
            offset.y = minOffset;
    }
    return offset;
}

// Callers must have checked that there is content. A disabled axis keeps its present coordinate,
// whatever was asked for.
void ScrollRect::SetContentPosition(Vector2 p) {
    RectTransform* content = content_.Get();
    Vector2 now = content->AnchoredPosition();
    if (!horizontal_) p.x = now.x;
    if (!vertical_) p.y = now.y;
    if (!(p == now)) content->SetAnchoredPosition(p);
}

bool ScrollRect::PointerLocal(const PointerEventData& data, Vector2& local) const {
    RectTransform* view = Viewport();
    return view && RectTransformUtility::ScreenPointToLocalPointInRectangle(
                       view, data.position, RectTransformUtility::EventCameraFor(view), local);
}

bool ScrollRect::TakesPointerEvent(EventTriggerType type) const {
    return type == EventTriggerType::BeginDrag || type == EventTriggerType::Drag ||
           type == EventTriggerType::EndDrag;
}

// A drag starts only when the pointer can be placed on the view's plane. The two starting points
// are kept together because OnDrag works from their difference.
void ScrollRect::OnBeginDrag(PointerEventData& data) {
    if (!content_ || !PointerLocal(data, pointerStart_)) return;
    contentStart_ = content_->AnchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& data) {
    Vector2 local;
    if (!dragging_ || !content_ || !PointerLocal(data, local)) return;
    // Measured from the start of the drag rather than from the last event, so the elastic
    // resistance is not applied again to an already reduced position.
    Vector2 position = contentStart_ + (local - pointerStart_);
    Bounds b = ComputeBounds();
    // The bounds describe the content where it is now, so the delta passed is the step from there
    // to the wanted position.
    Vector2 offset = CalculateOffset(b, position - content_->AnchoredPosition());
    position += offset;
    if (movementType_ == MovementType::Elastic) {
        // The offset has already brought the content to its end; this lets it out again by the
        // reduced amount. With a view of 100 and an offset of -100, the content rests about 35.5
        // past the end instead of 100.
        if (offset.x != 0) position.x -= RubberDelta(offset.x, b.view.width);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, b.view.height);
    }
    SetContentPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData&) {
    dragging_ = false;
}

void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity_ = {0, 0};
}

void ScrollRect::UpdateScrollbars(const Bounds& b, Vector2 offset) {
    for (int a = 0; a < 2; ++a) {
        Scrollbar* bar = bars_[a].Get();
        if (!bar) continue;
        float contentSize = At(b.content.Size(), a);
        // The handle shrinks while the content is past an end: a view of 100 on content of 300
        // gives 0.33, and an overshoot of 40 gives 60 / 300 = 0.2.
        bar->SetSize(
            contentSize > 0
                ? Mathf::Clamp01((At(b.view.Size(), a) - std::fabs(At(offset, a))) / contentSize)
                : 1);
        // SetValue notifies, so this can re-enter SetNormalized through the link.
        bar->SetValue(GetNormalized(a));
    }
}

// The order matters: move, measure again, sample the velocity, then record the state and notify. A
// dt of zero or less skips both the motion and the sampling, which divides by dt.
void ScrollRect::LateStep(float dt) {
    RectTransform* content = content_.Get();
    if (!content || !IsActiveAndEnabled()) return;
    // A hidden view rests where it is (a page hidden by a zero scale would otherwise measure
    // its content as a point and chase it without end), and carries on when shown.
    if (!Measurable()) return;
    Bounds b = ComputeBounds();
    Vector2 offset = CalculateOffset(b, {0, 0});
    if (!dragging_ && dt > 0 && (!(offset == Vector2()) || !(velocity_ == Vector2()))) {
        Vector2 pos = content->AnchoredPosition();
        for (int a = 0; a < 2; ++a) {
            if (movementType_ == MovementType::Elastic && At(offset, a) != 0) {
                float speed = At(velocity_, a);
                // SmoothDamp takes the current speed and updates it, so momentum carries into the
                // spring. Speeds under 1 unit per second are cut to zero to let the motion end.
                At(pos, a) = Mathf::SmoothDamp(At(pos, a), At(pos, a) + At(offset, a), speed,
                                               elasticity_, dt);
                if (std::fabs(speed) < 1) speed = 0;
                At(velocity_, a) = speed;
            } else if (inertia_) {
                // Raising the rate to dt makes the decay independent of the step length: at 0.135,
                // a speed of 100 falls to about 36.7 after half a second and 13.5 after one,
                // however many steps that took.
                At(velocity_, a) *= std::pow(decelerationRate_, dt);
                if (std::fabs(At(velocity_, a)) < 1) At(velocity_, a) = 0;
                At(pos, a) += At(velocity_, a) * dt;
            } else {
                At(velocity_, a) = 0;
            }
        }
        if (movementType_ == MovementType::Clamped)
            pos += CalculateOffset(b, pos - content->AnchoredPosition());
        SetContentPosition(pos);
        // The content has just moved, so the bounds and offset used for the comparison and the
        // scrollbars are taken afresh.
        b = ComputeBounds();
        offset = CalculateOffset(b, {0, 0});
    }
    Vector2 now = content->AnchoredPosition();
    // While dragging, the velocity leans towards the content's measured speed, by a fifth per step
    // at dt 0.02, so one jerky step does not decide the speed at release.
    if (dragging_ && inertia_ && dt > 0 && hasPrev_)
        velocity_ = Vector2::Lerp(velocity_, (now - prevPosition_) / dt, dt * 10);
    bool moved = !hasPrev_ || !(b.view == prev_.view) || !(b.content == prev_.content) ||
                 !(now == prevPosition_);
    // Recorded before the scrollbars and handlers run, so a move they make is seen as a change in
    // the next step.
    prev_ = b;
    prevPosition_ = now;
    hasPrev_ = true;
    if (moved) {
        UpdateScrollbars(b, offset);
        onValueChanged_.Invoke(NormalizedPosition());
    }
}

}  // namespace engine

// A scroll view: a `Content` rectangle that moves inside a `Viewport` (its own rectangle when
// none) along the enabled axes, by dragging, by momentum after a drag, or by code.
//
// - Position: `NormalizedPosition` 0..1 per axis, 0 the left/bottom end of the content, 1 the
//   right/top end; content no larger than the view reads 0 or 1. Setting it moves the content
//   at once and stops the motion on that axis. The content is expected to be a child of the
//   viewport in its units (its anchored position is what moves).
// - Motion: a drag moves the content with the pointer; on release it keeps its `Velocity`
//   (units per second), which decays by `DecelerationRate` per second when `Inertia` is on.
//   `MovementType` says what happens at the ends: `Unrestricted` nothing, `Clamped` the
//   content stops at the ends, `Elastic` it may be pulled past them and springs back in about
//   `Elasticity` seconds. `StopMovement` zeroes the velocity. Motion runs on real time.
// - Events: each UI step (after LateUpdate) that finds the content moved, by anything, calls
//   the `OnValueChanged` handlers once with the normalized position and updates the linked
//   scrollbars (whose own changes move the content in turn). The first step after the view
//   or its content is set counts as a move.
// - Rest: a view that cannot be seen or measured (its content inactive, or the view or the
//   content scaled to nothing across the screen, as a page hidden by a zero scale) does not
//   move and reports nothing until it can be measured again; its velocity is kept.
#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/ui/pointer_handler.h"
#include "engine/ui/rect.h"

namespace engine {

class RectTransform;
class Scrollbar;

class ScrollRect : public Behaviour, public PointerHandler {
  public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    ScrollRect();

    RectTransform* Content() const { return content_.Get(); }
    void SetContent(RectTransform* content);
    RectTransform* Viewport() const;
    void SetViewport(RectTransform* viewport);
    bool Horizontal() const { return horizontal_; }
    void SetHorizontal(bool v) { horizontal_ = v; }
    bool Vertical() const { return vertical_; }
    void SetVertical(bool v) { vertical_ = v; }
    MovementType GetMovementType() const { return movementType_; }
    void SetMovementType(MovementType t) { movementType_ = t; }
    float Elasticity() const { return elasticity_; }
    void SetElasticity(float e) { elasticity_ = e; }
    bool Inertia() const { return inertia_; }
    void SetInertia(bool v) { inertia_ = v; }
    float DecelerationRate() const { return decelerationRate_; }
    void SetDecelerationRate(float r) { decelerationRate_ = r; }
    Vector2 Velocity() const { return velocity_; }
    void SetVelocity(Vector2 v) { velocity_ = v; }
    void StopMovement() { velocity_ = {0, 0}; }
    bool IsDragging() const { return dragging_; }

    Vector2 NormalizedPosition() const;
    void SetNormalizedPosition(Vector2 p);
    float HorizontalNormalizedPosition() const { return GetNormalized(0); }
    void SetHorizontalNormalizedPosition(float v) { SetNormalized(v, 0); }
    float VerticalNormalizedPosition() const { return GetNormalized(1); }
    void SetVerticalNormalizedPosition(float v) { SetNormalized(v, 1); }

    Scrollbar* HorizontalScrollbar() const;
    void SetHorizontalScrollbar(Scrollbar* bar) { Link(0, bar); }
    Scrollbar* VerticalScrollbar() const;
    void SetVerticalScrollbar(Scrollbar* bar) { Link(1, bar); }

    Event<Vector2>& OnValueChanged() { return onValueChanged_; }

    bool TakesPointerEvent(EventTriggerType type) const override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;

    // One UI step of `dt` real seconds: momentum, spring-back and change events.
    void LateStep(float dt);

  protected:
    void OnDisable() override;

  private:
    struct Bounds {
        Rect view, content;
    };
    // What the bounds are measured from: while it holds, the last measure holds.
    struct BoundsKey {
        const RectTransform* view = nullptr;
        const RectTransform* content = nullptr;
        uint32_t viewStamp = 0, contentStamp = 0;
        Rect viewRect, contentRect;
        Vector2 pivot;
    };
    Bounds ComputeBounds() const;
    // False while the view cannot be seen or measured: its content inactive, or the view or
    // the content scaled to nothing across the screen.
    bool Measurable() const;
    float GetNormalized(int axis) const;
    void SetNormalized(float value, int axis);
    Vector2 CalculateOffset(const Bounds& b, Vector2 delta) const;
    void SetContentPosition(Vector2 p);
    bool PointerLocal(const PointerEventData& data, Vector2& local) const;
    void Link(int axis, Scrollbar* bar);
    void UpdateScrollbars(const Bounds& b, Vector2 offset);

    Ref<RectTransform> content_, viewport_;
    bool horizontal_ = true, vertical_ = true;
    MovementType movementType_ = MovementType::Elastic;
    float elasticity_ = 0.1f;
    bool inertia_ = true;
    float decelerationRate_ = 0.135f;
    Vector2 velocity_;
    bool dragging_ = false;
    Vector2 pointerStart_, contentStart_;
    Ref<Scrollbar> bars_[2];
    uint64_t barSubs_[2] = {0, 0};
    mutable bool hasKey_ = false;
    mutable BoundsKey key_;
    mutable Bounds measured_;
    bool hasPrev_ = false;
    Bounds prev_;
    Vector2 prevPosition_;
    Event<Vector2> onValueChanged_;
};

}  // namespace engine

// The snap of a scrolling list: when a drag of the list ends between its two ends, the scroll
// value glides to a snap step in `snapSeconds` (game time); a new drag stops a glide that is
// still running. Put it on the scroll view's own object (the one with the ScrollRect), where the
// view's drags arrive.
//
// The screen gives the snap through `steps`, its own formula for k, the number of equal steps
// from the bottom (value 0) to the top (value 1); it is asked at the end of every drag. The drag
// settles at the nearest of the values 0, 1/k, 2/k, ... 1 (equal distances go to the lower step
// above 0; below half a step the list goes to 0). A formula that gives fewer than one step
// (a list too short for its formula) counts as one step: the list settles at the nearer end.
// Without `steps` the list does not snap. A drag that ends at or past an end (value 1 or more,
// or 0 or less) does not snap either; the view's own spring brings it back.
//
// A scroll value is the view's normalized position along its scrolling axis (vertical when
// the view scrolls vertically, else horizontal): for a vertical list 1 is the top.
#pragma once

#include <functional>
#include <optional>

#include "engine/core/behaviour.h"
#include "engine/tween/tween.h"
#include "engine/ui/pointer_handler.h"

namespace engine {
class ScrollRect;
}

class ScollListener : public engine::Behaviour, public engine::PointerHandler {
  public:
    // The scroll view that snaps; the one on this object when unset.
    engine::Ref<engine::ScrollRect> scrollRect;
    // k, the screen's step formula; unset: no snap.
    std::function<int()> steps;
    float snapSeconds = 0.25f;

    // What the last drag did: `is_move` false while a drag runs; `tween` the running glide;
    // `localValue` the value where the last drag ended; `_value` one step (1/k); `Index` the
    // step the glide goes to.
    bool is_move = true;
    engine::Tween tween;
    float localValue = 0;
    float _value = 0;
    int Index = 1;

    // Glides the scroll value to `value` in `snapSeconds`, in place of a glide that runs.
    void SnapTo(float value);
    // Ends a running glide where it is.
    void StopSnap();
    bool IsSnapping() const { return tween.IsActive(); }

    // Where a drag that ended at scroll value `v` (between the ends) settles, by the rule
    // above; none without `steps`. Logs "滑动结束yeyeyey". A list with another rule overrides it.
    virtual std::optional<float> SnapTarget(float v);

    // The scroll value of a view, and setting it at once (a linked scrollbar follows).
    static float ScrollValue(const engine::ScrollRect* view);
    static void SetScrollValue(engine::ScrollRect* view, float value);

    bool TakesPointerEvent(engine::EventTriggerType type) const override;
    void OnBeginDrag(engine::PointerEventData& data) override;
    void OnEndDrag(engine::PointerEventData& data) override;

  private:
    engine::ScrollRect* View() const;
};

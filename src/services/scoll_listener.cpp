/*
 * Turns the end of a drag into a glide to a step. OnEndDrag reads the scroll value, SnapTarget
 * picks the step, and SnapTo starts a tween that reads and writes through the two static value
 * functions; OnBeginDrag and SnapTo both go through StopSnap, so two glides never compete.
 */
#include "services/scoll_listener.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/log/debug.h"
#include "engine/tween/tweens.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/scrollbar.h"

engine::ScrollRect* ScollListener::View() const {
    if (engine::ScrollRect* view = scrollRect.Get()) return view;
    return GetComponent<engine::ScrollRect>();
}

float ScollListener::ScrollValue(const engine::ScrollRect* view) {
    if (!view) return 0;
    return view->Vertical() ? view->VerticalNormalizedPosition()
                            : view->HorizontalNormalizedPosition();
}

void ScollListener::SetScrollValue(engine::ScrollRect* view, float value) {
    if (!view) return;
    if (view->Vertical()) {
        view->SetVerticalNormalizedPosition(value);
        // Set without notification, so the bar's own listeners do not run in answer to the view's
        // move.
        if (engine::Scrollbar* bar = view->VerticalScrollbar()) bar->SetValueWithoutNotify(value);
    } else {
        view->SetHorizontalNormalizedPosition(value);
        if (engine::Scrollbar* bar = view->HorizontalScrollbar()) bar->SetValueWithoutNotify(value);
    }
}

void ScollListener::SnapTo(float value) {
    StopSnap();
    // The closures hold a Ref, not a raw pointer: once the view is gone, reads give 0 and writes
    // do nothing.
    engine::Ref<engine::ScrollRect> view(View());
    if (!view) return;
    tween = engine::Tweens::Float([view] { return ScrollValue(view.Get()); },
                                  [view](float v) { SetScrollValue(view.Get(), v); }, value,
                                  snapSeconds);
    tween.SetTarget(view.Get());
}

void ScollListener::StopSnap() {
    if (tween.IsActive()) tween.Kill();
    tween = {};
}

std::optional<float> ScollListener::SnapTarget(float v) {
    if (!steps) return std::nullopt;
    engine::Debug::Log("滑动结束yeyeyey");
    // A formula that leaves no step would divide by zero: one step snaps to the nearer end.
    const int k = std::max(1, steps());
    _value = 1.0f / static_cast<float>(k);
    Index = 1;
    float best = 1;
    // With k = 4 and v = 0.6 the distances are 0.35, 0.1, 0.15 and 0.4, so Index is 2 and the
    // target 0.5.
    for (int i = 1; i <= k; ++i) {
        const float distance = std::fabs(v - static_cast<float>(i) * _value);
        if (distance < best) {
            Index = i;
            best = distance;
        }
    }
    // The loop starts at step 1, so step 0 needs its own test: with k = 4, v = 0.1 is below 0.125
    // and goes to 0.
    if (v < _value / 2) Index = 0;
    return static_cast<float>(Index) * _value;
}

bool ScollListener::TakesPointerEvent(engine::EventTriggerType type) const {
    return type == engine::EventTriggerType::BeginDrag || type == engine::EventTriggerType::EndDrag;
}

void ScollListener::OnBeginDrag(engine::PointerEventData&) {
    is_move = false;
    StopSnap();
}

void ScollListener::OnEndDrag(engine::PointerEventData&) {
    is_move = true;
    const float v = ScrollValue(View());
    if (v >= 1 || v <= 0) return;
    const std::optional<float> target = SnapTarget(v);
    if (!target) return;
    // Reached only when a snap follows; a drag that ends at an end leaves the earlier value.
    localValue = v;
    SnapTo(*target);
}

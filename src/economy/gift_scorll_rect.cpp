/*
 * Turns the end of a drag into a page snap: the scroll bar's value and the number of packs on
 * offer pick a target, and a tween carries the bar there.
 */
#include "economy/gift_scorll_rect.h"

#include "economy/gift_pakage_data_manager.h"
#include "engine/tween/tweens.h"

bool GiftScorllRect::TakesPointerEvent(engine::EventTriggerType type) const {
    return type == engine::EventTriggerType::BeginDrag || type == engine::EventTriggerType::EndDrag;
}

void GiftScorllRect::OnBeginDrag(engine::PointerEventData&) {}

std::optional<float> GiftScorllRect::SnapTarget(float v, int n) {
    // At or beyond either end the bar already rests on a page.
    if (v >= 1 || v <= 0) return std::nullopt;
    if (n == 2) return v >= 0.5f ? 1.0f : 0.0f;
    // Three pages rest at 0, 0.5 and 1: 0.4 goes to 0.5, and 0.7 goes to 1. Counts other than 2
    // and 3 never snap.
    if (n == 3) return v >= 0.66f ? 1.0f : v <= 0.33f ? 0.0f : 0.5f;
    return std::nullopt;
}

int GiftScorllRect::OfferCount() {
    return GiftPakageDataManager::_instence
               ? static_cast<int>(GiftPakageDataManager::_instence->GetExcessGift().size())
               : 0;
}

void GiftScorllRect::TweenTo(engine::Scrollbar* scrollbar, float to) {
    // The closures outlive this call, so they hold a Ref and do nothing once the bar is gone.
    engine::Ref<engine::Scrollbar> bar(scrollbar);
    engine::Tweens::Float([bar] { return bar ? bar->Value() : 0.0f; },
                          [bar](float x) {
                              if (bar) bar->SetValue(x);
                          },
                          to, 0.3f)
        .SetTarget(scrollbar);
}

void GiftScorllRect::OnEndDrag(engine::PointerEventData&) {
    if (!scroll) return;
    if (auto to = SnapTarget(scroll->Value(), OfferCount())) TweenTo(scroll.Get(), *to);
}

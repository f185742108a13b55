// The four-pack window's page scroll: snaps to the nearest page when a drag ends.
#pragma once

#include <optional>

#include "engine/core/behaviour.h"
#include "engine/ui/pointer_handler.h"
#include "engine/ui/scrollbar.h"

class GiftScorllRect : public engine::Behaviour, public engine::PointerHandler {
  public:
    engine::Ref<engine::Scrollbar> scroll;

    bool TakesPointerEvent(engine::EventTriggerType type) const override;
    void OnBeginDrag(engine::PointerEventData& data) override;
    void OnEndDrag(engine::PointerEventData& data) override;
    // The page a scroll value snaps to with n pages on offer; none when it stays.
    static std::optional<float> SnapTarget(float v, int n);
    // The scroll bar's value goes to `to` in 0.3 s.
    static void TweenTo(engine::Scrollbar* bar, float to);
    // Limited-time packs on offer.
    static int OfferCount();

    std::string ClassName() const override { return "GiftScorllRect"; }
};

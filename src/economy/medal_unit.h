// One offer row of the medal exchange: diamonds for medals, once per calendar day.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

class medalUnit : public engine::Behaviour {
  public:
    engine::Ref<engine::Text> dimondsText, exchangeMedalText, tomorrowText;
    engine::Ref<engine::Image> dimondsImage, medalImage;
    engine::Ref<engine::GameObject> exchangeButton, Is_exchange;
    std::string exchangeButtonSpYes, exchangeButtonSpNo, medalImageYes, medalImageNo;
    int index = 0;
    int dimonsNumber = 0;
    int64_t medal = 0;

    // The four offers: medals paid and diamonds given, by row index 0 to 3.
    static constexpr int64_t kMedals[4] = {20, 90, 240, 500};
    static constexpr int kDiamonds[4] = {5, 15, 30, 60};

    void SetData(int i);
    // Checks the offer is still open today and affordable, takes the medals, and only then
    // grants the diamonds; a stale press grants nothing.
    void OnExchangeButton();

    std::string ClassName() const override { return "medalUnit"; }

  protected:
    void Start() override;
};

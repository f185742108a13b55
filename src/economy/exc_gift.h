// The limited-time gift window: packs 3, 4 and 5 side by side, each with its take button
// (active while the pack is on offer), its countdown and its content rows.
#pragma once

#include <vector>

#include "economy/gift_unit.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/render/sprite.h"
#include "engine/schedule/routine.h"
#include "engine/time/clock.h"
#include "engine/ui/ui_all.h"

class PopupWindow;

class ExcGift : public engine::Behaviour {
  public:
    static engine::Ref<ExcGift> _instence;

    engine::Ref<engine::Image> mask;
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::CanvasGroup> canvas;
    engine::Ref<engine::Text> Preferential_timeText, SuperValue_timeText, Crown_timeText;
    engine::Ref<engine::Button> Preferential_buyButton, SuperValue_buyButton, Crown_buyButton;
    std::vector<engine::Ref<GiftUnit>> Preferential_rewardList, SuperValue_rewardList,
        Crown_rewardList;
    engine::SpriteRef buyButtonYes, buyButtonNo;
    engine::Ref<PopupWindow> popup;

    void OpenThisLayer();
    void SetData();
    void CloseThisLayer(bool isAudio);
    void StartUpdataIE();
    // A take button: pack 3, 4 or 5.
    void TakePack(int id);
    static std::string TimeStr(engine::TimeSpan span);

    static ExcGift* Build(engine::Transform* canvas);

    std::string ClassName() const override { return "ExcGift"; }
    ENGINE_METHODS(ExcGift, Behaviour, ENGINE_METHOD(ExcGift, StartUpdataIE))

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    engine::Routine UpdataIe();
    engine::Text* TimeText(int id) const;
    engine::Button* BuyButton(int id) const;
};

// The pop-up that shows what a gift pack has just granted: one tile per item, popping in one
// after another, and a confirm button that closes it.
#pragma once

#include <vector>

#include "economy/gift_pop_unit.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/render/particle_system.h"
#include "engine/schedule/routine.h"
#include "engine/ui/ui_all.h"

class PopupWindow;

class GiftPop : public engine::Behaviour {
  public:
    static engine::Ref<GiftPop> _instence;
    static constexpr int kTiles = 6;

    engine::Ref<engine::Image> mask;
    engine::Ref<engine::GameObject> thisLayer;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::Text> congratulationsText;
    engine::Ref<engine::Button> ConfirmButton;
    std::vector<engine::Ref<GiftPopUnit>> giftPopUnitList;
    engine::Ref<engine::ParticleSystem> partic;
    engine::Ref<PopupWindow> popup;

    void OpenThisLayer(int id);
    void OnConfirmButton();

    static GiftPop* Build(engine::Transform* canvas);

    std::string ClassName() const override { return "GiftPop"; }

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    engine::Routine Tiles();
};

// One page of the four-pack gift window: its title, content rows, page dots, countdown and the
// buy button that takes its pack.
#pragma once

#include <vector>

#include "economy/gift_unit.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/render/sprite.h"
#include "engine/schedule/routine.h"
#include "engine/ui/ui_all.h"

class GiftFourUnit : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> thisLayer;
    engine::Ref<engine::Image> titleImage;
    engine::SpriteRef sp_titleFirst, sp_titleExc;
    engine::Ref<engine::Text> title;
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::Transform> giftUnitParent;
    engine::Ref<engine::Text> timeText;
    std::vector<engine::Ref<engine::Image>> pageImage;
    engine::Color pageYes{1, 1, 1, 1}, pageNo{0.4f, 0.4f, 0.4f, 1};
    engine::Ref<engine::Button> buyButton;
    std::vector<engine::Ref<GiftUnit>> giftUnitList;
    int giftID = 0;
    int index = 0;

    void SetData(int giftId, int index);
    void StartUpdataTime();
    // The buy button: takes this page's pack.
    void BuyButton();

    static GiftFourUnit* Build(const std::string& name, engine::Transform* parent);

    std::string ClassName() const override { return "GiftFourUnit"; }
    ENGINE_METHODS(GiftFourUnit, Behaviour, ENGINE_METHOD(GiftFourUnit, StartUpdataTime))

  protected:
    void Start() override;

  private:
    engine::Routine UpdataTime();
};

// A row of the shop's prop tab: one prop for diamonds (20, the acceleration 28).
#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_all.h"

class PropUnit : public engine::Behaviour {
  public:
    engine::Ref<engine::Button> buyButton;
    engine::Ref<engine::Text> buyText, number, _prop_name_text, _prop_describe_text, _buy_text;
    std::string yesButtonSprite = "UI/Shop/购买按钮", noButtonSprite = "UI/Shop/购买按钮_灰";
    engine::Color yesBtTextColor = engine::Color(191 / 255.0f, 53 / 255.0f, 70 / 255.0f, 1),
                  noBtTextColor = engine::Color::White();
    int _prop_type = 0;
    int dex = 0;

    static engine::GameObject* Build(engine::Transform* parent);

    void SetData(int index);
    void GetText();
    void OnBuyButton();
    // Row index -> prop bought, price, pop-up item type.
    static int PropOf(int index);
    static int PriceOf(int index);
    static int ItemTypeOf(int index);

  protected:
    void Start() override;
};

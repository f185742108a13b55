// A row of the shop's chest tab: a chest for diamonds; a purchase is charged, then draws the
// chest's role fragments and plays the opening.
#pragma once

#include <string>

#include "economy/shop_data.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_all.h"

class BoxUnit : public engine::Behaviour {
  public:
    engine::Ref<engine::Image> _boxImage;
    engine::Ref<engine::Text> _name, _buttonText, _useDimonsNumber;
    engine::Ref<engine::Button> _buyButton;
    std::string _buyButtonYes = "UI/Shop/购买按钮", _buyButtonNo = "UI/Shop/购买按钮_灰";
    ShopData _data;
    int rank = 0;

    static engine::GameObject* Build(engine::Transform* parent);

    void SetData(const ShopData& data);
    void GetText();
    void OnBuyButton();
    void SetIconTrue();
    // Whether the balance pays the price now.
    bool Affordable() const;

    std::string ClassName() const override { return "BoxUnit"; }
    ENGINE_METHODS(BoxUnit, Behaviour, ENGINE_METHOD(BoxUnit, SetIconTrue))

  protected:
    void Start() override;
};

// A row of the shop's diamond tab: row 0 pays the free diamonds (up to five claims a day with a
// growing wait, its wait refreshed every second), the others grant their diamond pack at a tap.
#pragma once

#include "economy/shop_data.h"
#include "economy/shop_save.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/schedule/routine.h"
#include "engine/ui/ui_all.h"

class DimondsUnit : public engine::Behaviour {
  public:
    static engine::Ref<DimondsUnit> _instance;

    engine::Ref<engine::Text> _timeText, _dimondsNumber, _buttonText;
    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::Button> _buyButton;
    ShopData _data;
    ShopSave* _savaData = nullptr;
    bool isFree = false;

    static engine::GameObject* Build(engine::Transform* parent);

    // A diamond pack: its button credits the pack's diamonds at once.
    void SetData(const ShopData& data);
    void OnReceivePack();
    // The free-diamond row.
    void SetData();
    void OnReceiveShop();
    void GetDimandTrue();
    void StopThisContinu();
    void OnButtonLight();

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    engine::Routine UpTime();
    // The diamonds fly to the counter from the row's icon.
    void FlyFromIcon();
    void Refresh();
    bool firstPass_ = true;
};

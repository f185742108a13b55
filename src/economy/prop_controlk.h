// The lobby's prop panel: the four props with their counts, the way to the shop's prop tab, and
// one random prop a day for a rewarded video. It counts the props added since it was last
// filled (the main menu's prop dot).
#pragma once

#include <string>
#include <vector>

#include "battle_ui/prop_data.h"
#include "engine/anim/animator.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/schedule/routine.h"
#include "engine/ui/ui_all.h"

class RowList;

class PropControlk : public engine::Behaviour {
  public:
    static engine::Ref<PropControlk> _intance;
    static constexpr const char* kController = "Anim/UI/PropControlk";

    engine::Ref<RowList> prop_list;  // the panel's rows
    engine::Ref<engine::GameObject> plane;
    engine::Ref<engine::Button> buyprop_button, randomprop_button, randomprop_gray_button,
        close_button;
    engine::Ref<engine::Text> top_tip_text, buyprop_button_text, random_tip1_text, random_tip2_text,
        random_tip1_text_gray, random_tip2_text_gray;
    std::vector<PropData> propDatas_list;
    int temp_addnumber = 0;
    bool is_open_propplane = false;
    int random_number = 1;
    float wait_time = 0.05f;
    engine::Ref<engine::Animator> anim;

    static PropControlk* Build(engine::Transform* canvas);

    void OpenPropPlane(engine::GameObject* pressed = nullptr);
    void ClosePropPlane();
    void BuyProp();
    void RandomPropButton();
    void SetData();
    void GetText();
    void SetADButton();
    void SetPropData(const PropData& data);
    // The video's answer: a success for "RandomProp" gives the prop.
    void VedioCallBack(int code, const std::string& type);
    void RandomPropTrue();

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    engine::Routine UpdataTime();
};

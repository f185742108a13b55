// The lobby's seven-day sign-in window: eight reward cards, the count of signed days and the
// button that signs today (or takes the full-attendance reward); it also says when the lobby's
// sign-in dot shows.
#pragma once

#include <vector>

#include "data/seven_day_reward.h"
#include "economy/reward_data_struct.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/render/sprite.h"
#include "engine/ui/ui_all.h"

class PopupWindow;
class SevenDayUnit;
class MainUIManager;

class SevenDay : public engine::Behaviour {
  public:
    static engine::Ref<SevenDay> _instence;
    static constexpr int kDays = 7;
    static constexpr int kCards = 8;

    engine::Ref<engine::Image> mask;
    engine::Ref<engine::GameObject> thisLayer;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::Button> closeButton, receveButton;
    engine::Ref<engine::Text> SignInDay;
    engine::SpriteRef receveSpritYes, receveSpritNo;
    std::vector<engine::Ref<SevenDayUnit>> sevenDataUnit;
    bool bClickGetSign = false;
    engine::Ref<PopupWindow> popup;

    void ShowThisLayer();
    void CloseButton();
    void RewardButton();
    void SetData();
    void CloseThisLayer();
    void SignRewardOK();
    bool IsShowRedPoint() const;
    bool IsOpen() const;

    // The reward library's item type and number for a drawn reward.
    static RewardDataStruct LibraryReward(const DataStruct::SevenDayReward& drawn);
    // The pop-up of what day `index` (0 to 7) brought.
    static void PopReward(int index);
    // Whether day key 1 to 8 is signed.
    static bool IsSigned(int key);

    // The window under `canvas`, hidden; the lobby's sign-in button opens it.
    static SevenDay* Build(engine::Transform* canvas, MainUIManager* menu);

    std::string ClassName() const override { return "SevenDay"; }

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
};

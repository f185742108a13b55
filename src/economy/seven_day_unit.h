// One card of the seven-day sign-in: a day's drawn reward and its look (signed, today, a later
// day, a missed day to make up by video or diamonds, the full-attendance reward).
#pragma once

#include "data/seven_day_reward.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/render/sprite.h"
#include "engine/ui/ui_all.h"

class SevenDayUnit : public engine::Behaviour {
  public:
    static constexpr int kDimondsNumber = 20;

    engine::Ref<engine::Image> bigBg, smallBG, icon, mask, adImage;
    engine::Ref<engine::Text> dayTime, rewardNumber, dimondsNumberText;
    engine::Color bigBgOrige, bigBgBlue, bigBgGolden, smallOrige, smallBlue, smallGolden,
        dayTimeOrige, dayTimeBlue, dayTimeGolden;
    engine::Ref<engine::GameObject> gougou, paritic;
    engine::Ref<engine::Button> adButton, dimondsButton;
    engine::SpriteRef dimondsButtonSpYes, dimondsButtonSpNo;

    int index = 0;
    bool isAllReward = false;
    int dimondsNumber = kDimondsNumber;
    bool bClickGetRepairSign = false;
    int RepairSignType = 0;  // 1 diamonds, 2 video

    void SetData(const DataStruct::SevenDayReward& data, int dex);
    void ADButton();
    void DimondsButton();
    void ADButtonOK();
    void ADCallBack(int code, const std::string& type);
    void DimondsButtonOK();

    static SevenDayUnit* Build(engine::Transform* parent, int dex);

    std::string ClassName() const override { return "SevenDayUnit"; }

  protected:
    void Start() override;
    void Update() override;

  private:
    void Pending(int type);
    // After a make-up granted the day: the window redrawn and the reward popped up.
    void Granted();
};

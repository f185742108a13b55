// The collecting pages of the lobby driven through the UI hit test: the task tab and its detail
// panel, the achievement tab, the mail page and the seven-day sign-in window. Claims grant once,
// whatever the taps; a diamond make-up charges only together with its day.
#include <gtest/gtest.h>

#include "data/player_data_manage.h"
#include "economy/achievement_data_manage.h"
#include "economy/achive_layer.h"
#include "economy/achive_unit.h"
#include "economy/mail_cont.h"
#include "economy/mail_data_manage.h"
#include "economy/mail_layer.h"
#include "economy/mail_unit.h"
#include "economy/seven_day.h"
#include "economy/seven_day_data_manager.h"
#include "economy/seven_day_unit.h"
#include "economy/task_cont_layer.h"
#include "economy/task_data_manage.h"
#include "economy/task_list_unit.h"
#include "engine/ui/ui.h"
#include "lobby/economy_calls.h"
#include "lobby/lobby_map_build.h"
#include "services/claim_row.h"
#include "services/list_detail_slide.h"
#include "services/popup_window.h"
#include "services/row_list.h"
#include "support/lobby_world.h"
#include "task_event_world.h"

namespace {

using namespace testing_support;
using engine::UI;

class CollectPages : public ::testing::Test, public LobbyWorld {
  protected:
    CollectPages()
        : LobbyWorld({{"Resources/Json/taskData.json", economy_test::TaskTable()},
                      {"Resources/Json/achievementData.json", economy_test::AchievementTable()}}) {
        Profile(1003, 2);
    }
    PlayerDataManage& Player() { return *PlayerDataManage::_instance; }
    bool Tap(engine::Transform* t) {
        const bool taken = UI::ClickWidget(t).clicked;
        Step();
        return taken;
    }
    void OpenPage(int type) {
        Tap(Menu().menu_buttin[type]->GetTransform());
        StepSeconds(1.5);
    }
    // A task of the table at that progress, as the day's list holds it.
    std::shared_ptr<TaskData> Task(int id, int number, int need, bool complete) {
        auto t = std::make_shared<TaskData>(
            TaskData{id, DataStruct::TaskType::KILL_ENEMY, number, need, complete, false, 1});
        TaskDataManage::_instance->_task_list.push_back(t);
        return t;
    }
};

TEST_F(CollectPages, ACompletedTaskIsClaimedFromItsRowOnceWithItsFollowUp) {
    OpenLobby();
    TaskDataManage::_instance->_task_list.clear();
    auto done = Task(1, 3, 3, true);
    Task(2, 10, 120, false);
    const int64_t gold = Player().GetGoldNumber(), diamonds = Player().GetDiamondNumber();
    OpenPage(0);
    AchiveLayer& page = *AchiveLayer::_instense();
    ASSERT_TRUE(page.is_task);
    ASSERT_EQ(page._tasklist->Count(), 2);
    // The completed task heads the list under the first line; the open one follows line 1.
    TaskListUnit* first = page._tasklist->Unit<TaskListUnit>(0);
    EXPECT_EQ(first->Id(), 1);
    EXPECT_TRUE(page._taskLineList[0]->ActiveSelf());
    EXPECT_TRUE(page._taskLineList[1]->ActiveSelf());
    EXPECT_FALSE(page._taskLineList[2]->ActiveSelf());
    EXPECT_LT(page._taskLineList[1]->GetTransform()->GetSiblingIndex(),
              page._tasklist->Row(1)->GetTransform()->GetSiblingIndex());
    engine::Transform* reward = first->Row()->rewardButton->GetTransform();
    ASSERT_TRUE(Tap(reward));
    EXPECT_TRUE(done->is_receive);
    EXPECT_EQ(Player().GetGoldNumber(), gold + 500);
    EXPECT_EQ(Player().GetDiamondNumber(), diamonds + 5);
    ASSERT_TRUE(TaskDataManage::_instance->GetDataById(11));
    EXPECT_FALSE(TaskDataManage::_instance->GetDataById(11)->is_complete);
    // The rows were drawn again: the claimed task went last, with its tick, and no second
    // press on any row grants it again.
    ASSERT_EQ(page._tasklist->Count(), 3);
    TaskListUnit* last = page._tasklist->Unit<TaskListUnit>(2);
    EXPECT_EQ(last->Id(), 1);
    EXPECT_TRUE(last->Row()->tick->ActiveSelf());
    for (int i = 0; i < 3; ++i) first->OnGetReward(), last->OnGetReward();
    EXPECT_EQ(Player().GetGoldNumber(), gold + 500);
    EXPECT_EQ(LobbyToEconomy::AchiveNumber().first, 0);
}

TEST_F(CollectPages, AnOpenTaskRowSlidesToItsDetailAndBack) {
    OpenLobby();
    TaskDataManage::_instance->_task_list.clear();
    auto open = Task(2, 10, 120, false);
    OpenPage(0);
    AchiveLayer& page = *AchiveLayer::_instense();
    TaskListUnit* row = page._tasklist->Unit<TaskListUnit>(0);
    ASSERT_TRUE(Tap(row->GetTransform()));
    StepSeconds(0.6);
    TaskContLayer& detail = *TaskContLayer::_instense();
    EXPECT_EQ(detail.Data(), open);
    EXPECT_NEAR(detail.GetTransform()->LocalPosition().x, 0, 0.01);
    EXPECT_NEAR(page._taskListLayer->GetTransform()->LocalPosition().x, -ListDetailSlide::kWidth,
                0.01);
    EXPECT_TRUE(detail._progress->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(detail._tick->ActiveSelf());
    ASSERT_TRUE(Tap(detail._backButton->GetTransform()));
    StepSeconds(0.6);
    EXPECT_NEAR(detail.GetTransform()->LocalPosition().x, ListDetailSlide::kWidth, 0.01);
    EXPECT_NEAR(page._taskListLayer->GetTransform()->LocalPosition().x, 0, 0.01);
    EXPECT_FALSE(open->is_receive);
}

TEST_F(CollectPages, ACompleteAchievementMovesOnALevelFromItsRowAndKeepsItsCount) {
    OpenLobby();
    AchievementDataManage& m = *AchievementDataManage::_instance;
    m.CompleteAchievement(DataStruct::AchievementType::KILL_ENEMY, 4);
    const int64_t diamonds = Player().GetDiamondNumber();
    OpenPage(0);
    AchiveLayer& page = *AchiveLayer::_instense();
    ASSERT_TRUE(Tap(page._achiveButton->GetTransform()));
    EXPECT_FALSE(page.is_task);
    AchiveUnit* row = page._achivelist->Unit<AchiveUnit>(0);
    ASSERT_EQ(row->Id(), 1001);
    auto entry = row->Data();
    ASSERT_TRUE(Tap(row->Row()->rewardButton->GetTransform()));
    EXPECT_EQ(Player().GetDiamondNumber(), diamonds + 10);
    EXPECT_EQ(entry->Level, 2);
    EXPECT_EQ(entry->Number, 4);
    EXPECT_FALSE(entry->Is_Complete);
    // A second press, on the stale row or anywhere, grants nothing more.
    row->OnGetReward();
    Tap(row->Row()->rewardButton->GetTransform());
    EXPECT_EQ(Player().GetDiamondNumber(), diamonds + 10);
    EXPECT_EQ(LobbyToEconomy::AchiveNumber().second, 0);
}

TEST_F(CollectPages, AFreeLetterIsClaimedOnceAndTheMailDotGoesWithTheLastWaitingLetter) {
    sdk.adsReady = false;
    OpenLobby();
    MailDataManage& mail = *MailDataManage::_instance;
    mail.AddMail(1);  // free: 1000 gold and 10 diamonds
    mail.AddMail(2);  // after a video, which is not ready
    StepSeconds(0.2);
    EXPECT_TRUE(Menu().mailPoint->ActiveSelf());
    const int64_t gold = Player().GetGoldNumber();
    OpenPage(3);
    MailLayer& page = *MailLayer::_instence();
    ASSERT_EQ(page._scollParent->Count(), 1);  // the video letter waits for a video
    ASSERT_TRUE(Tap(page._scollParent->Row(0)->GetTransform()));
    StepSeconds(0.6);
    MailCont& letter = *MailCont::_instence();
    ASSERT_TRUE(letter._freeButton->GetGameObject()->ActiveSelf());
    ASSERT_TRUE(Tap(letter._freeButton->GetTransform()));
    Tap(letter._freeButton->GetTransform());
    letter.OnFreeButton();
    EXPECT_EQ(Player().GetGoldNumber(), gold + 1000);
    ASSERT_EQ(mail._save_data.size(), 1u);
    EXPECT_FALSE(letter._backButton->IsInteractable());
    // No letter can be claimed now, so the dot is off even on the open mail page.
    EXPECT_FALSE(Menu().mailPoint->ActiveSelf());
    StepSeconds(1.6);
    EXPECT_NEAR(page._scollLayer->GetTransform()->LocalPosition().x, 0, 0.01);
    EXPECT_TRUE(page._none->GetGameObject()->ActiveSelf());
}

TEST_F(CollectPages, TheMailDotGoesOnTheOpenMailPageWhenNoLetterCanBeClaimedAnyMore) {
    OpenLobby();
    MailDataManage::_instance->AddMail(2);  // claimed after a video, which is ready
    StepSeconds(0.2);
    EXPECT_TRUE(Menu().mailPoint->ActiveSelf());
    OpenPage(3);
    EXPECT_TRUE(Menu().mailPoint->ActiveSelf());
    host::SubstituteSdk::Find()->Settings().adsReady = false;
    StepSeconds(0.2);
    EXPECT_FALSE(Menu().mailPoint->ActiveSelf());
    host::SubstituteSdk::Find()->Settings().adsReady = true;
    StepSeconds(0.2);
    EXPECT_EQ(MailDataManage::_instance->_save_data.size(), 1u);
}

class SignInPage : public CollectPages {
  protected:
    // A cycle that began `daysAgo` days before today, with the given days signed.
    void Cycle(int daysAgo, std::initializer_list<int> signedDays, int64_t diamonds) {
        OpenLobby();
        SevenDayDataManager& days = *SevenDayDataManager::_instence;
        days.NowDay = daysAgo;
        for (int d : signedDays) days._save_data._signedList[d] = true;
        Player().ChangeDiamondNumber(diamonds - Player().GetDiamondNumber());
        Tap(Menu().sign_button->GetTransform());
        StepSeconds(0.5);
    }
    SevenDay& Window() { return *SevenDay::_instence; }
    SevenDayUnit& Card(int i) { return *Window().sevenDataUnit[i]; }
    bool Signed(int key) const { return SevenDay::IsSigned(key); }
};

TEST_F(SignInPage, TodayIsSignedWithTheButtonOnceAndTheDotGoes) {
    Cycle(0, {}, 0);
    ASSERT_TRUE(Window().IsOpen());
    EXPECT_TRUE(Card(0).paritic->ActiveSelf());
    ASSERT_TRUE(Tap(Window().receveButton->GetTransform()));
    Step();
    EXPECT_TRUE(Signed(1));
    EXPECT_FALSE(Window().receveButton->IsInteractable());
    EXPECT_FALSE(Window().IsShowRedPoint());
    EXPECT_EQ(Window().SignInDay->GetText(), "签到天数：1/7");
    Window().RewardButton();
    StepSeconds(0.5);
    EXPECT_FALSE(Signed(2));
}

TEST_F(SignInPage, AMakeUpByDiamondsChargesOnlyWithItsDay) {
    Cycle(2, {}, 10);  // day 3: day 2 is yesterday, day 1 two days ago
    EXPECT_TRUE(Card(0).dimondsButton->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(Card(1).dimondsButton->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(Card(2).paritic->ActiveSelf());
    // Too few diamonds: nothing charged, nothing granted.
    ASSERT_TRUE(Tap(Card(0).dimondsButton->GetTransform()));
    Step();
    EXPECT_EQ(Player().GetDiamondNumber(), 10);
    EXPECT_FALSE(Signed(1));
    EXPECT_EQ(SevenDayDataManager::_instence->_save_data.signedTime, 0);
    // Enough: the price and the day go together.
    Player().ChangeDiamondNumber(20);
    const int64_t before = Player().GetDiamondNumber();
    ASSERT_TRUE(Tap(Card(0).dimondsButton->GetTransform()));
    Step();
    EXPECT_TRUE(Signed(1));
    EXPECT_EQ(SevenDayDataManager::_instence->_save_data.signedTime, 1);
    const RewardDataStruct r =
        SevenDay::LibraryReward(SevenDayDataManager::_instence->_save_data._sevendayRewardList[0]);
    EXPECT_EQ(Player().GetDiamondNumber(), before - 20 + (r.type == 1 ? r.number : 0));
    // The day signed, a second make-up costs nothing.
    const int64_t after = Player().GetDiamondNumber();
    Card(0).DimondsButtonOK();
    EXPECT_EQ(Player().GetDiamondNumber(), after);
}

}  // namespace

// The battle screen of stage 1001 on the full persistent root with the substitute SDK: the
// stage's start report, the pause placement and the day's tasks in the pause window, the
// guide's hint closed by the countdown, the completion pop-ups' pictures, the advanced role
// portrait and the attribute video offered by its own placement.
#include <gtest/gtest.h>

#include <fstream>

#include "battle_ui/add_attribute.h"
#include "battle_ui/gaming_ui_control.h"
#include "battle_ui/settlement_world.h"
#include "battle_ui/ui_build.h"
#include "economy/achievement_data_manage.h"
#include "economy/task_data_manage.h"
#include "engine/ui/ui_all.h"
#include "lobby/naval_guide_manager.h"
#include "lobby/roles_data_manage.h"
#include "platform/cads_manager.h"

namespace settlement_test {
namespace {

// Each test begins with the countdown still running and decides for itself whether to run it out,
// since some of the checks concern the start itself.
class BattleScreenOnRoot : public SettlementWorld {
  protected:
    BattleScreenOnRoot() { startPast = false; }
    GamingUIControl& Ui() { return *GamingUIControl::_GamingUIControl; }
    // True once the countdown has ended, false if it is still running when the limit of 600 is
    // reached.
    bool RunCountdown() {
        return world.E().RunUntil([this] { return !Ui().IsCounting(); }, 600);
    }
    // Reads the file afresh on each call, one JSON object per line with blank lines skipped, so
    // the result holds what has been written so far.
    std::vector<engine::json::Json> AnalyticsLines() const {
        std::vector<engine::json::Json> out;
        std::ifstream file(sdk->AnalyticsPath());
        for (std::string line; std::getline(file, line);)
            if (!line.empty()) out.push_back(engine::json::Parse(line));
        return out;
    }
    // A missing object, image or sprite gives an empty path, so a comparison fails with a readable
    // value instead of a crash.
    std::string Sprite(engine::GameObject* g) {
        auto* img = g ? g->GetComponent<engine::Image>() : nullptr;
        return img && img->GetSprite() ? img->GetSprite()->Path() : "";
    }
};

TEST_F(BattleScreenOnRoot, StartingStage1001ReportsItsLevelToTheSdk) {
    world.Step(2);
    int starts = 0;
    // Lines of other calls may lack these fields; the empty default lets them pass by. Counting
    // the matches catches a report sent twice as well as one never sent.
    for (const auto& line : AnalyticsLines())
        if (line.value("call", "") == "StarLevel") {
            EXPECT_EQ(line.value("level", ""), "1001_0");
            ++starts;
        }
    EXPECT_EQ(starts, 1);
}

TEST_F(BattleScreenOnRoot, PauseAsksForThePausePlacementAndListsTheDaysTasks) {
    auto& tasks = *TaskDataManage::_instance;
    // The day's list may still be empty on a new save, and UpdataTask fills it.
    if (tasks._task_list.empty()) tasks.UpdataTask();
    ASSERT_GE(tasks._task_list.size(), 2u);
    // One finished and one half-done task are set up before the pause button is pressed, so the
    // window has both kinds of row to show.
    tasks._task_list[0]->is_complete = true;
    tasks._task_list[1]->number = 3;
    ASSERT_TRUE(RunCountdown());
    // Other placements may have been asked for already, so the press is measured as one call more,
    // and the last call must name the pause placement.
    const size_t ads = sdk->CallsOf("ClickAd").size();
    {
        auto r = engine::UI::ClickWidget(Ui().PauseButton->GetTransform());
        ASSERT_TRUE(r) << r.reason;
    }
    auto clicks = sdk->CallsOf("ClickAd");
    ASSERT_EQ(clicks.size(), ads + 1);
    EXPECT_EQ(clicks.back().args.at(0), engine::NativeValue(std::string("pause")));

    ASSERT_EQ(Ui().task_lists.size(), tasks._task_list.size());
    auto describe = [](int id) {
        return ReadTextConfig::_instance->GetTextLanguage("任务描述",
                                                          "任务" + std::to_string(id) + "描述");
    };
    auto rowText = [&](size_t i) {
        return Ui().task_lists[i]->GetComponentInChildren<engine::Text>(true)->GetText();
    };
    const auto& done = *tasks._task_list[0];
    // A finished task is green as a whole row. An open one colours only its progress: with 3 of 10
    // done the second line is (3/10) with the 3 in red.
    EXPECT_EQ(rowText(0),
              "<color=#37E537>" + describe(done.id) + "\n(" + UI("ComPlete") + ")</color>");
    const auto& open = *tasks._task_list[1];
    EXPECT_EQ(rowText(1), describe(open.id) + "\n(<color=red>3</color>/" +
                              std::to_string(open.need_number) + ")");
    EXPECT_EQ(world.CountLog("任务列表数据为空"), 0);
}

TEST_F(BattleScreenOnRoot, TheCountdownsEndClosesTheGuidesHint) {
    auto& guide = *NavalGuideManager::_inctence;
    ASSERT_TRUE(guide._8Obj);
    // The hint is switched on by hand first; otherwise finding it hidden at the end would prove
    // nothing.
    guide.Set8Obj(true);
    ASSERT_TRUE(RunCountdown());
    EXPECT_FALSE(guide._8Obj->ActiveSelf());
}

TEST_F(BattleScreenOnRoot, CompletionPopUpsShowTheTaskPortraitAndTheAchievementPicture) {
    auto& tasks = *TaskDataManage::_instance;
    if (tasks._task_list.empty()) tasks.UpdataTask();
    ASSERT_FALSE(tasks._task_list.empty());
    const auto& task = *tasks._task_list[0];
    // The second argument selects the kind of pop-up; 2 gives the one headed 任务.
    Ui().PopAhivelLayer(task.id, 2);
    engine::GameObject* body = Ui().ahiveUnitList[0]->GetTransform()->GetChild(0)->GetGameObject();
    auto part = [&](int i) { return body->GetTransform()->GetChild(i)->GetGameObject(); };
    // The parts are found by child position: 0 is the heading and 2 the picture. Reordering the
    // children of the pop-up breaks these lookups.
    EXPECT_EQ(Sprite(part(2)), "UI/AchiveIcon/任务npc头像" + std::to_string(task.icon));
    EXPECT_EQ(part(0)->GetComponent<engine::Text>()->GetText(), "任务");

    auto all = AchievementDataManage::_instance->GetAchiveAllData();
    ASSERT_FALSE(all.empty());
    // A reference to the live record, so the type and level written in the loop are what
    // AchievementIcon finds under this ID.
    auto& a = *all[0];
    struct Case {
        int type, level;
        std::string want;
    } cases[] = {{100, 3, "UI/AchiveIcon/Boss"},      {2, 0, "UI/AchiveIcon/type2level0"},
                 {2, 3, "UI/AchiveIcon/type2level1"}, {3, 4, "UI/AchiveIcon/type3level2"},
                 {3, 9, "UI/AchiveIcon/type3level3"}, {3, 10, ""}};
    // The picture number isn't the level: type 3 at level 4 uses level2, at level 9 level3, and at
    // level 10 there is no picture. Type 100 gives the Boss picture.
    for (const Case& c : cases) {
        a.Type = static_cast<DataStruct::AchievementType>(c.type);
        a.Level = c.level;
        EXPECT_EQ(GamingUIControl::AchievementIcon(a.ID), c.want) << c.type << " " << c.level;
    }
    EXPECT_EQ(GamingUIControl::AchievementIcon(-5), "") << "an unknown id has no picture";
}

TEST_F(BattleScreenOnRoot, ATaskCompletedInBattlePopsItsNoticeThatHidesAgain) {
    ASSERT_TRUE(world.PastTheStart());
    auto& tasks = *TaskDataManage::_instance;
    if (tasks._task_list.empty()) tasks.UpdataTask();
    ASSERT_FALSE(tasks._task_list.empty());
    auto& task = *tasks._task_list[0];
    // The task is put back to unfinished first, so that it is this battle that completes it.
    task.is_complete = false;
    task.number = 0;
    // Reporting the full needed number at once takes the progress from 0 to complete in one call.
    tasks.CompleteTask(task.type, task.need_number);
    ASSERT_TRUE(task.is_complete);
    // The pointer is read again after the wait, which relies on the notice being hidden and not
    // destroyed.
    engine::GameObject* pop = Ui().ahiveUnitList.at(0).Get();
    EXPECT_TRUE(pop->ActiveSelf());
    engine::GameObject* body = pop->GetTransform()->GetChild(0)->GetGameObject();
    EXPECT_EQ(
        body->GetTransform()->GetChild(0)->GetGameObject()->GetComponent<engine::Text>()->GetText(),
        "任务");
    world.StepSeconds(3.5);
    EXPECT_FALSE(pop->ActiveSelf());
}

TEST_F(BattleScreenOnRoot, AnAdvancedRoleShowsItsAdvancedPortrait) {
    auto& roles = *RolesDataManage::_instance;
    const auto type = roles._rolesList.at(0).first;
    const int t = static_cast<int>(type);
    roles._rolesList.at(0).second->is_advanced = 0;
    // A result of 0 from rfind means the path starts with that folder. The closing slash matters:
    // without it the advanced folder would match the plain prefix too.
    EXPECT_EQ(GamingUIControl::GetIcon(t).rfind("UI/HeadPortrait/", 0), 0u);
    roles._rolesList.at(0).second->is_advanced = 1;
    EXPECT_EQ(GamingUIControl::GetIcon(t).rfind("UI/HeadPortrait_Advanced/", 0), 0u);
}

TEST_F(BattleScreenOnRoot, TheAttributeVideoIsOfferedByTheReadinessOfItsOwnPlacement) {
    ASSERT_TRUE(RunCountdown());
    // The readiness table of the substitute SDK is keyed by placement name, so the video type is
    // translated first.
    const std::string placement = CAdsManager::instance->PlacementOf(AddAttribute::kVideoType);
    ASSERT_FALSE(placement.empty());
    auto* more =
        UiBuild::Child(Ui().GetGameObject(), "AddAttribute/addAttribute_AD_plane/更多奖励");
    ASSERT_NE(more, nullptr);
    // The unready case tells the two apart: a pop-up asking about ads in general would still show
    // the button there.
    for (bool ready : {false, true}) {
        sdk->Settings().adsReady = true;  // every other placement holds an ad
        sdk->Settings().adReady[placement] = ready;
        AddAttribute::_intance->OpenAddAttributeAD();
        EXPECT_EQ(more->ActiveSelf(), ready) << placement;
        // Closed and given 30 frames to settle, so the second pass opens the pop-up anew.
        AddAttribute::_intance->CloseAddAttribute();
        world.Step(30);
    }
}

}  // namespace
}  // namespace settlement_test

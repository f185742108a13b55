// A real ordinary battle reaching the task, achievement, event and mail managers: reports in
// memory during the stage, the files at its end, the stage's own events only while it runs.
#include <gtest/gtest.h>

#include "economy/achievement_data_manage.h"
#include "economy/event_data_manage.h"
#include "economy/mail_data_manage.h"
#include "economy/task_data_manage.h"
#include "support/battle_world.h"

namespace {

using testing_support::BattleWorld;

TEST(StageEndRewards, AWonStageCountsInTasksAchievementsAndEventsAndSendsItsLetter) {
    BattleWorld world;
    world.Launch();
    auto& tasks = *TaskDataManage::_instance;
    auto& events = *EventDataManage::_instance;
    ASSERT_TRUE(tasks.GetDataById(101));  // stage 1001's kill task
    ASSERT_TRUE(world.LoadBattle(1001));
    // The stage's first clear of the day (event 2001) counts while the stage runs.
    auto first_clear = [&] {
        for (const auto& e : events._event_list)
            if (e->id == 2001) return e;
        return EventDataManage::Entry{};
    };
    ASSERT_TRUE(first_clear());
    EXPECT_TRUE(first_clear()->is_activation);

    std::string tasksBefore = world.ReadSave(TaskDataManage::kSaveFile);
    for (int i = 0; i < 3; ++i) world.Stage().Kill_Enemy(1001);
    EXPECT_EQ(tasks.GetDataById(101)->number, 3);
    EXPECT_EQ(world.ReadSave(TaskDataManage::kSaveFile), tasksBefore);

    int64_t gold = world.Profile().GetGoldNumber();
    world.Stage().StageOver();
    auto saved = engine::json::Parse(world.ReadSave(TaskDataManage::kSaveFile));
    EXPECT_EQ(saved[0]["id"], 101);
    EXPECT_EQ(saved[0]["number"], 3);
    EXPECT_EQ(tasks.GetDataById(102)->number, 1);  // a stage passed
    EXPECT_TRUE(first_clear()->is_complete);
    EXPECT_FALSE(first_clear()->is_activation);
    auto achievements = engine::json::Parse(world.ReadSave(AchievementDataManage::kSaveFile));
    EXPECT_EQ(achievements[0]["Number"], 3);  // kills
    ASSERT_EQ(MailDataManage::_instance->_save_data.size(), 1u);
    EXPECT_EQ(MailDataManage::_instance->_save_data[0]._id, 2001);

    int64_t once = MailDataManage::_instance->_save_data[0]._once_id;
    int64_t afterStage = world.Profile().GetGoldNumber();
    EXPECT_GE(afterStage, gold);
    MailDataManage::_instance->ReceiveMail(once);
    MailDataManage::_instance->ReceiveMail(once);
    EXPECT_EQ(world.Profile().GetGoldNumber(), afterStage + 150);
}

}  // namespace

// Follows the task-and-achievement dot to its page and claims every completed task and every
// complete achievement from its row, then goes back to the map.
#include "app/errand.h"
#include "app/player_actions.h"
#include "app/screen_looks.h"
#include "data/read_achievement_data.h"
#include "data/read_task_data.h"
#include "economy/achive_layer.h"
#include "economy/achive_unit.h"
#include "economy/task_cont_layer.h"
#include "economy/task_list_unit.h"
#include "engine/ui/ui_all.h"
#include "lobby/main_ui_manager.h"
#include "services/claim_row.h"
#include "services/row_list.h"

namespace app {

namespace {

// Keeps no record of where it is: every frame works out the next tap from the page, tab and rows
// as they stand, so one visit spreads over many frames with a single tap in each.
class CollectTasks final : public Errand {
  public:
    bool Step(ErrandHost& host) override {
        if (!host.LobbySettled()) return false;
        AchiveLayer* page = AchiveLayer::_instense();
        MainUIManager* menu = MainUIManager::_MainUIManager.Get();
        if (!page || !menu) return false;
        const auto [tasks, achievements] = page->AchiveNumber();
        if (!OnPage(MenubuttonType::Men_task)) {
            // Visits that ended with something still counted are limited to two: stale_ goes 0, 1,
            // 2, and at 2 the button is left alone until a battle resets it. Without this limit a
            // count that never clears would reopen the page forever and hold back the errands
            // ranked after this one.
            if (stale_ > 1 || !Shown(menu->achivePoint) || tasks + achievements == 0) return false;
            host.Tap(MenuButton(MenubuttonType::Men_task),
                     "the tasks button (red dot " + std::to_string(tasks + achievements) + ")");
            return true;
        }
        // Tasks go first: with 2 tasks and 1 achievement counted, only ClaimTask runs this frame.
        // False means no row offered a claim, and control falls through to leaving the page.
        if (tasks > 0 ? ClaimTask(host, *page) : achievements > 0 && ClaimAchievement(host, *page))
            return true;
        // A task or achievement completed while the page was open shows no claim until the
        // page is opened again; one that still shows none then is left for this visit.
        if (tasks + achievements > 0) ++stale_;
        host.Tap(MenuButton(MenubuttonType::Men_map), "the map button");
        return true;
    }
    void BattleBegun() override { stale_ = 0; }

  private:
    static bool ClaimTask(ErrandHost& host, AchiveLayer& page) {
        // The comma drops the result of Tap, so the frame counts as used even when the tap is
        // refused, and the next frame looks again.
        if (!page.is_task) return host.Tap(page._taskButton->GetTransform(), "the task tab"), true;
        // The detail panel's horizontal position tells whether it is in view: left of half
        // kDetailX it is backed out of before the list is searched.
        if (TaskContLayer* detail = TaskContLayer::_instense();
            detail && detail->GetTransform()->LocalPosition().x < AchiveLayer::kDetailX / 2)
            return host.Tap(detail->_backButton->GetTransform(), "back on the task detail"), true;
        for (int i = 0; i < page._tasklist->Count(); ++i) {
            TaskListUnit* unit = page._tasklist->Unit<TaskListUnit>(i);
            auto task = unit ? unit->Data() : nullptr;
            if (!task || !task->is_complete || task->is_receive ||
                !Usable(unit->Row()->rewardButton->GetGameObject()))
                continue;
            // The id is copied before the tap, because claiming may change the entry behind the
            // pointer.
            const int id = task->id;
            host.Tap(unit->Row()->rewardButton->GetTransform(),
                     "the reward of task " + std::to_string(id));
            // Only the received flag, read again after the tap, proves the claim. If it is still
            // unset nothing is reported, and the row is tried again on a later frame.
            if (task->is_receive) {
                auto record = ReadTaskData::_instance->GetStructData(id);
                host.Say("claimed task " + std::to_string(id) + ": " +
                         RewardsText(record->RewardList));
                host.Did("task page", "claim a task");
            }
            return true;
        }
        return false;
    }

    static bool ClaimAchievement(ErrandHost& host, AchiveLayer& page) {
        if (page.is_task)
            return host.Tap(page._achiveButton->GetTransform(), "the achievement tab"), true;
        for (int i = 0; i < page._achivelist->Count(); ++i) {
            AchiveUnit* unit = page._achivelist->Unit<AchiveUnit>(i);
            auto entry = unit ? unit->Data() : nullptr;
            if (!entry || !entry->Is_Complete || entry->Is_Receive ||
                !Usable(unit->Row()->rewardButton->GetGameObject()))
                continue;
            const int id = entry->ID;
            host.Tap(unit->Row()->rewardButton->GetTransform(),
                     "the reward of achievement " + std::to_string(id));
            // An entry may move on to another achievement in place: if id 12 was tapped and the
            // entry now reads 13, not yet received, 12 still counts as claimed.
            if (entry->ID != id || entry->Is_Receive) {
                auto record = ReadAchievementData::_instance->GetStructData(id);
                host.Say("claimed achievement " + std::to_string(id) + ": " +
                         RewardsText(record->RewardList));
                host.Did("achievement page", "claim an achievement");
            }
            return true;
        }
        return false;
    }

    int stale_ = 0;  // visits of the page that showed a completed entry without its claim
};

// Rank 460 puts claiming ahead of the challenge (700) and the stage choice (800).
[[maybe_unused]] const bool kRegistered = RegisterErrand(
    {460, "claim tasks and achievements", [] { return std::make_unique<CollectTasks>(); }});

// These pairs repeat the strings the claim methods pass to Did; change them together.
[[maybe_unused]] const bool kActions =
    RegisterActions({{"task page", "claim a task"}, {"achievement page", "claim an achievement"}});
}  // namespace

}  // namespace app

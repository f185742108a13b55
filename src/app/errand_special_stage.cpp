// Plays the special stage (endless or boss) when the stage map offers it: its button on the
// main menu starts the battle at once. A stage asked for by number (`--stage`) goes first.
#include "app/autopilot.h"
#include "app/errand.h"
#include "app/player_actions.h"
#include "app/screen_looks.h"
#include "lobby/main_ui_manager.h"
#include "lobby/special_stage_data_manage.h"

namespace app {

namespace {

class PlaySpecialStage final : public Errand {
  public:
    bool Step(ErrandHost& host) override {
        MainUIManager* menu = MainUIManager::_MainUIManager.Get();
        if (host.Options().stage > 0 || !host.ReadyForBattle() || !menu ||
            !Usable(menu->rangdom_level.Get()))
            return false;
        SpecialStageDataManage* special = SpecialStageDataManage::_instance.Get();
        const int kind = special ? special->IsSpecialStage() : 0;
        if (kind == 0) return false;
        const std::string what = kind == 2 ? "boss stage" : "endless stage";
        if (host.Tap(menu->rangdom_level->GetTransform(), "the " + what + " on the stage map")) {
            host.FightTapped();
            host.Did("stage map", "play the " + what);
        }
        return true;
    }
};

[[maybe_unused]] const bool kRegistered = RegisterErrand(
    {790, "play the special stage", [] { return std::make_unique<PlaySpecialStage>(); }});

[[maybe_unused]] const bool kActions = RegisterActions(
    {{"stage map", "play the endless stage"}, {"stage map", "play the boss stage"}});
}  // namespace

}  // namespace app

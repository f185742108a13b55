// Taps fight on the main menu while battles are left to play; once none is, the run ends.
#include "app/autopilot.h"
#include "app/errand.h"
#include "app/player_actions.h"
#include "app/screen_looks.h"
#include "lobby/main_ui_manager.h"

namespace app {

namespace {

class Fight final : public Errand {
  public:
    bool Step(ErrandHost& host) override {
        if (!host.LobbySettled()) return false;
        if (host.BattlesLeft() <= 0) {
            host.AllBattlesPlayed();
            return true;
        }
        MainUIManager* menu = MainUIManager::_MainUIManager.Get();
        if (!host.ReadyForBattle() || !Shown(menu->BeginButton)) return false;
        if (host.Tap(menu->BeginButton->GetTransform(), "fight on the main menu")) {
            host.FightTapped();
            host.Did("main menu", "fight");
        }
        return true;
    }
};

[[maybe_unused]] const bool kRegistered =
    RegisterErrand({900, "fight", [] { return std::make_unique<Fight>(); }});

[[maybe_unused]] const bool kActions = RegisterActions({{"main menu", "fight"}});
}  // namespace

}  // namespace app

// Opens the player level panel from its button on the main menu's top bar now and then (on the
// first visit past the guide, then every 20 battles), to look at the level, the experience and
// the bonuses; the panel's own errand closes it.
#include "app/errand.h"
#include "app/now_and_then.h"
#include "app/player_actions.h"
#include "app/screen_looks.h"
#include "engine/ui/ui_all.h"
#include "lobby/level_information.h"
#include "lobby/main_ui_manager.h"

namespace app {

namespace {

class OpenLevelPanel final : public Errand {
  public:
    bool Step(ErrandHost& host) override {
        if (!when_.Due() || !host.LobbySettled() || !OnPage(MenubuttonType::Men_map)) return false;
        MainUIManager* menu = MainUIManager::_MainUIManager.Get();
        LevelInformation* panel = LevelInformation::_instence();
        if (!menu || !panel || !menu->role_grade_text || Shown(panel->thisLayer)) return false;
        // The level shown on the top bar is the button's own label.
        engine::Transform* button = menu->role_grade_text->GetTransform()->Parent();
        when_.Done();
        if (!button || !Usable(button->GetGameObject())) return false;
        if (host.Tap(button,
                     "the player level button (level " + menu->role_grade_text->GetText() + ")"))
            host.Did("main menu", "open the player level panel");
        return true;
    }
    void BattleBegun() override { when_.BattleBegun(); }

  private:
    NowAndThen when_{20};
};

[[maybe_unused]] const bool kRegistered = RegisterErrand(
    {620, "look at the player level panel", [] { return std::make_unique<OpenLevelPanel>(); }});
[[maybe_unused]] const bool kActions =
    RegisterActions({{"main menu", "open the player level panel"}});

}  // namespace

}  // namespace app

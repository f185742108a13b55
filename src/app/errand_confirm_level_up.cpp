// Confirms the level-up pop-up that the lobby shows after a battle raised the player's level.
#include "app/errand.h"
#include "app/player_actions.h"
#include "app/screen_looks.h"
#include "lobby/level_pop_layer.h"

namespace app {

namespace {

// Keeps returning true for as long as the pop-up's layer is shown, whether or not a tap went
// through on that call, and returns false once the layer is missing or hidden.
class ConfirmLevelUp final : public Errand {
  public:
    bool Anywhere() const override { return true; }
    bool Step(ErrandHost& host) override {
        LevelPopLayer* p = LevelPopLayer::_instence.Get();
        if (!p || !Shown(p->_hideShowLayer)) return false;
        // Pacing is asked first, so a refused turn looks up no button; Did is reached only when
        // Tap reports success.
        if (host.Paced(1.0) && p->_confirmButton &&
            host.Tap(p->_confirmButton->GetTransform(), "confirm on the level-up pop-up"))
            host.Did("level-up pop-up", "confirm the new level");
        return true;
    }
};

[[maybe_unused]] const bool kRegistered = RegisterErrand(
    {200, "confirm the level-up pop-up", [] { return std::make_unique<ConfirmLevelUp>(); }});

[[maybe_unused]] const bool kActions =
    RegisterActions({{"level-up pop-up", "confirm the new level"}});
}  // namespace

}  // namespace app

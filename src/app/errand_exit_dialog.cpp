// Presses the Android back key in the lobby now and then (on the first visit past the guide,
// then every 20 battles) and stays in the game at the exit dialog: its cancel button closes it
// and game time runs again. An exit dialog open over any screen is answered the same way, so
// nothing else is tapped under it.
#include "app/errand.h"
#include "app/now_and_then.h"
#include "app/player_actions.h"
#include "app/screen_looks.h"
#include "engine/platform/native_bridge.h"
#include "engine/time/time.h"
#include "lobby/main_ui_manager.h"
#include "platform/rewarded_video_request.h"
#include "services/quit_game.h"

namespace app {

namespace {

std::string TimeScaleText() {
    const float scale = engine::Time::TimeScale();
    return scale == 0   ? "game time stands still"
           : scale == 1 ? "game time runs again"
                        : "game time runs at " + std::to_string(scale) + " of its speed";
}

// Whether the publisher SDK was asked for its own exit dialog since that frame.
bool SdkExitDialogSince(int frame) {
    for (const engine::NativeCall& c : engine::NativeBridge::Calls())
        if (c.frame >= frame && c.method == "ExitGame" && c.error.empty()) return true;
    return false;
}

class ExitDialog final : public Errand {
  public:
    bool Anywhere() const override { return true; }
    bool Step(ErrandHost& host) override {
        QuitGame* quit = QuitGame::_QuitGame.Get();
        if (!quit) return false;
        if (quit->is_open_quitplane) {
            pressedAt_ = -1;
            if (!open_) {
                open_ = true;
                host.Say("the exit dialog asks whether to quit the game; " + TimeScaleText());
            }
            if (!host.Paced(1.0)) return true;
            engine::Transform* cancel = FindShown(quit->GetTransform(), "CancelButton");
            if (!cancel || !Usable(cancel->GetGameObject())) return true;
            if (host.Tap(cancel, "cancel on the exit dialog") && !quit->is_open_quitplane) {
                open_ = false;
                host.Say("stayed in the game: the exit dialog closed, " + TimeScaleText());
                host.Did("exit dialog", "stay in the game");
            }
            return true;
        }
        open_ = false;
        if (pressedAt_ >= 0) {  // the back key was pressed: the dialog opens on the next frames
            if (!host.Paced(1.0)) return true;
            host.Say(SdkExitDialogSince(pressedAt_)
                         ? "the back key showed the publisher's own exit dialog, not the game's"
                         : "the back key opened no exit dialog");
            pressedAt_ = -1;
            return false;
        }
        if (!when_.Due() || !host.LobbySettled() || RewardedVideoRequest::IsPending() ||
            !OnPage(MenubuttonType::Men_map))
            return false;
        MainUIManager* menu = MainUIManager::_MainUIManager.Get();
        if (!menu || !Shown(menu->MainPlane)) return false;
        when_.Done();
        pressedAt_ = engine::Time::FrameCount();
        host.PressKey(engine::KeyCode::Escape, "the back key");
        host.Did("main menu", "press the back key");
        return true;
    }
    void BattleBegun() override { when_.BattleBegun(); }

  private:
    NowAndThen when_{20};
    bool open_ = false;   // the dialog's opening is in the transcript
    int pressedAt_ = -1;  // the frame of the back key's press, until the dialog answers it
};

[[maybe_unused]] const bool kRegistered = RegisterErrand(
    {90, "press back and stay at the exit dialog", [] { return std::make_unique<ExitDialog>(); }});
[[maybe_unused]] const bool kActions =
    RegisterActions({{"main menu", "press the back key"}, {"exit dialog", "stay in the game"}});

}  // namespace

}  // namespace app

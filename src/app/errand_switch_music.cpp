// Switches the music off and on once a run: opens the settings from the main menu, presses the
// music switch twice and closes the settings.
#include "app/errand.h"
#include "app/screen_looks.h"
#include "engine/audio/audio_log.h"
#include "lobby/main_ui_manager.h"
#include "lobby/set_up.h"

namespace app {

namespace {

// What the audio log last recorded of the looping music: "the music is heard", "plays muted".
std::string MusicHeard() {
    const auto& plays = engine::AudioLog::Entries();
    for (size_t i = plays.size(); i-- > 0;)
        if (const engine::AudioPlay& p = plays[i]; p.loop && !p.oneShot)
            return p.heard   ? "the music is heard"
                   : p.muted ? "the music plays muted"
                             : "the music is not heard";
    return "no music played yet";
}

class SwitchMusic final : public Errand {
  public:
    bool Step(ErrandHost& host) override {
        if (done_ || !host.InLobby()) return false;
        SetUp* s = SetUp::_SetUp.Get();
        MainUIManager* menu = MainUIManager::_MainUIManager.Get();
        if (!s || !menu) return false;
        if (!Shown(s->SetupPlane)) {
            if (!host.LobbySettled()) return false;
            if (!host.Tap(menu->SetButton->GetTransform(), "the settings button")) done_ = true;
            return true;
        }
        if (!host.Paced(0.5)) return true;
        if (step_ == 0 && Usable(s->music_open.Get())) {
            if (host.Tap(s->music_open->GetTransform(), "music off"))
                host.Say("switched the music off: " + MusicHeard());
            step_ = 1;
            return true;
        }
        if (step_ == 1 && Usable(s->music_close.Get())) {
            if (host.Tap(s->music_close->GetTransform(), "music on"))
                host.Say("switched the music on: " + MusicHeard());
            step_ = 2;
            return true;
        }
        // The background mask lies around the page: a touch beside the page closes.
        host.Press({20, 20}, {20, 20}, 1);
        host.Say("touched beside the settings page to close it");
        done_ = true;
        return true;
    }

  private:
    int step_ = 0;
    bool done_ = false;  // once a run
};

[[maybe_unused]] const bool kRegistered = RegisterErrand(
    {600, "switch the music off and on", [] { return std::make_unique<SwitchMusic>(); }});

}  // namespace

}  // namespace app

// Goes through the settings screen once a run, as a person trying it out: switches the music
// off and on, changes the language and back (saying which texts on the screens changed with
// it), presses the rating and the privacy buttons (saying what each opened), and touches beside
// the page to close it.
#include <cmath>
#include <map>

#include "app/errand.h"
#include "app/player_actions.h"
#include "app/screen_looks.h"
#include "data/player_data_manage.h"
#include "engine/audio/audio_log.h"
#include "engine/platform/application.h"
#include "engine/platform/native_bridge.h"
#include "engine/time/time.h"
#include "engine/ui/ui_all.h"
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

// The language menu's entries by menu number, as the transcript names them.
const char* LanguageName(int number) {
    static const char* kNames[] = {"Traditional Chinese", "English", "German",  "French",  "Korean",
                                   "Portuguese",          "Spanish", "Italian", "Japanese"};
    return number >= 1 && number <= 9 ? kNames[number - 1] : "an unknown language";
}

// The words of every text shown, by text object; digits are left out, as clocks and counters
// change on their own.
std::map<uint64_t, std::string> ShownWords() {
    std::map<uint64_t, std::string> out;
    for (const engine::Text* t : engine::GameObject::FindObjectsOfType<engine::Text>()) {
        if (!Shown(t->GetGameObject())) continue;
        std::string words = t->GetText();
        std::erase_if(words, [](char c) { return c >= '0' && c <= '9'; });
        out[t->GetGameObject()->InstanceId()] = words;
    }
    return out;
}

// "no text changed", or how many changed with a few of them: "2 texts changed: "A" became "B",
// ..."; a text shown only before or after counts as changed.
std::string TextsChanged(const std::map<uint64_t, std::string>& before,
                         const std::map<uint64_t, std::string>& after) {
    int changed = 0;
    std::string examples;
    for (const auto& [id, words] : after) {
        auto was = before.find(id);
        if (was != before.end() && was->second == words) continue;
        if (++changed <= 3)
            examples += std::string(changed > 1 ? ", " : "") + "\"" +
                        (was == before.end() ? std::string() : was->second) + "\" became \"" +
                        words + "\"";
    }
    for (const auto& [id, words] : before)
        if (!after.count(id) && ++changed <= 3)
            examples += std::string(changed > 1 ? ", " : "") + "\"" + words + "\" went";
    if (changed == 0) return "no text changed";
    return std::to_string(changed) + (changed == 1 ? " text changed: " : " texts changed: ") +
           examples + (changed > 3 ? ", ..." : "");
}

bool At(const engine::Ref<engine::GameObject>& page, float x) {
    return page && std::abs(page->GetTransform()->LocalPosition().x - x) < 0.5f;
}

class Settings final : public Errand {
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
        switch (step_) {
            case Stage::MusicOff:
                step_ = Stage::MusicOn;
                return Music(host, s->music_open.Get(), "off");
            case Stage::MusicOn:
                step_ = Stage::OpenLanguages;
                return Music(host, s->music_close.Get(), "on");
            case Stage::OpenLanguages:
                return OpenLanguages(host, *s);
            case Stage::PickLanguage:
                return PickLanguage(host, *s);
            case Stage::Confirm: {
                // The change takes effect inside the tap: the texts are compared right after it,
                // before anything else on the screens moves on.
                const auto before = ShownWords();
                if (!s->ComFirmButton ||
                    !host.Tap(s->ComFirmButton->GetTransform(), "confirm on the language menu"))
                    return Leave(host, "the language menu's confirm takes no tap");
                changed_ = TextsChanged(before, ShownWords());
                step_ = Stage::Settle;
                return true;
            }
            case Stage::Settle:
                return Settle(host, *s);
            case Stage::Rate:
                return Rate(host, *s);
            case Stage::Privacy:
                return Privacy(host, *s);
            case Stage::Close:
                return Leave(host, "");
        }
        return true;
    }
    bool HoldsScreen() const override {
        SetUp* s = SetUp::_SetUp.Get();
        return !done_ && s && Shown(s->SetupPlane);
    }

  private:
    enum class Stage {
        MusicOff,
        MusicOn,
        OpenLanguages,
        PickLanguage,
        Confirm,
        Settle,
        Rate,
        Privacy,
        Close
    };

    // The music switch shows its look of the state it is in; a press switches to `to`.
    static bool Music(ErrandHost& host, engine::GameObject* look, const std::string& to) {
        if (Usable(look) && host.Tap(look->GetTransform(), "music " + to)) {
            host.Say("switched the music " + to + ": " + MusicHeard());
            host.Did("settings screen", "switch the music " + to);
        }
        return true;
    }

    bool OpenLanguages(ErrandHost& host, SetUp& s) {
        engine::Transform* button = s.LocalLange ? s.LocalLange->GetTransform()->Parent() : nullptr;
        if (!button ||
            !host.Tap(button, "the language button (it reads " + s.LocalLange->GetText() + ")")) {
            step_ = Stage::Rate;
            return true;
        }
        if (original_ == 0)
            original_ =
                PlayerDataManage::_instance ? PlayerDataManage::_instance->LaugeChange() : 1;
        // Away to English, or to Traditional Chinese when English is the language; then back.
        picked_ = !back_ ? (original_ == 2 ? 1 : 2) : original_;
        step_ = Stage::PickLanguage;
        return true;
    }

    bool PickLanguage(ErrandHost& host, SetUp& s) {
        if (!At(s.LauNode, 0)) return true;  // the language page slides in
        const size_t i = static_cast<size_t>(picked_ - 1);
        engine::Button* entry = i < s.ButtonList.size() ? s.ButtonList[i].Get() : nullptr;
        if (!entry || !host.Tap(entry->GetTransform(),
                                std::string(LanguageName(picked_)) + " in the language menu"))
            return Leave(host, std::string("the language menu offers no ") + LanguageName(picked_));
        step_ = Stage::Confirm;
        return true;
    }

    // Once the pages are back in place: which texts the change of language changed.
    bool Settle(ErrandHost& host, SetUp& s) {
        if (!At(s.SetUpNode, 0) || !At(s.LauNode, 600)) return true;
        host.Say(std::string(back_ ? "changed the language back to " : "changed the language to ") +
                 LanguageName(picked_) + ": " + changed_ + "; the language button reads " +
                 (s.LocalLange ? s.LocalLange->GetText() : ""));
        host.Did("settings screen", back_ ? "change the language back" : "change the language");
        step_ = back_ ? Stage::Rate : Stage::OpenLanguages;
        back_ = true;
        return true;
    }

    bool Rate(ErrandHost& host, SetUp& s) {
        step_ = Stage::Privacy;
        engine::GameObject* button = s.Commont.Get();
        const size_t opened = engine::Application::OpenedUrls().size();
        if (!Usable(button) || !host.Tap(button->GetTransform(), "the rating button")) return true;
        const auto& urls = engine::Application::OpenedUrls();
        host.Say(urls.size() > opened
                     ? "the rating button opens the game's store page " + urls.back()
                     : "the rating button opened nothing");
        host.Did("settings screen", "rate the game");
        return true;
    }

    bool Privacy(ErrandHost& host, SetUp& s) {
        step_ = Stage::Close;
        engine::Button* button = s.privacyProtocol.Get();
        const int frame = engine::Time::FrameCount();
        if (!button || !Usable(button->GetGameObject()) ||
            !host.Tap(button->GetTransform(), "the privacy button"))
            return true;
        std::string answer = "the privacy button asked the publisher SDK for nothing";
        for (const engine::NativeCall& c : engine::NativeBridge::Calls())
            if (c.frame >= frame && c.method == "openProtocol")
                answer = c.error.empty()
                             ? "the privacy button asks the publisher SDK to show its privacy page"
                             : "the publisher SDK could not show its privacy page: " + c.error;
        host.Say(answer);
        host.Did("settings screen", "open the privacy page");
        return true;
    }

    // The background mask lies around the page: a touch beside the page closes it.
    bool Leave(ErrandHost& host, const std::string& why) {
        if (!why.empty()) host.Say(why);
        host.Press({20, 20}, {20, 20}, 1);
        host.Say("touched beside the settings page to close it");
        done_ = true;
        return true;
    }

    Stage step_ = Stage::MusicOff;
    bool done_ = false;    // once a run
    bool back_ = false;    // the language was changed: the next change goes back
    int original_ = 0;     // the profile's language number when the menu was first opened
    int picked_ = 0;       // the menu number picked on this round
    std::string changed_;  // what the last confirm changed on the screens
};

[[maybe_unused]] const bool kRegistered =
    RegisterErrand({600, "go through the settings", [] { return std::make_unique<Settings>(); }});
[[maybe_unused]] const bool kActions =
    RegisterActions({{"settings screen", "switch the music off"},
                     {"settings screen", "switch the music on"},
                     {"settings screen", "change the language"},
                     {"settings screen", "change the language back"},
                     {"settings screen", "rate the game"},
                     {"settings screen", "open the privacy page"}});

}  // namespace

}  // namespace app

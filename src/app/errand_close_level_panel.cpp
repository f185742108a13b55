// Closes the player level panel (the guide opens it at its last step, the player from its
// button) once its close button takes a press, saying what the panel showed, and waits while
// the panel leaves; ranked after the pop-ups that may cover it.
#include "app/errand.h"
#include "app/player_actions.h"
#include "app/screen_looks.h"
#include "engine/ui/ui_all.h"
#include "lobby/level_information.h"

namespace app {

namespace {

// "level 7, experience 120/800; gold ×100%, experience ×100%, ..." as the panel shows them.
std::string PanelText(const LevelInformation& p) {
    auto text = [](const engine::Ref<engine::Text>& t) { return t ? t->GetText() : "?"; };
    std::string out = "level " + text(p._playerLevel) + ", experience " + text(p._expText) + ";";
    const std::pair<const char*, const engine::Ref<engine::Text>*> bonuses[] = {
        {"gold", &p._goldNumber},     {"experience", &p._expNumber},
        {"health", &p._hpNumber},     {"critical chance", &p._critNumber},
        {"attack", &p._attackNumber}, {"attack speed", &p._speedNumber}};
    const char* sep = " ";
    for (const auto& [name, value] : bonuses) {
        out += sep + std::string(name) + " " + text(*value);
        sep = ", ";
    }
    return out;
}

class CloseLevelPanel final : public Errand {
  public:
    bool Anywhere() const override { return true; }
    bool Step(ErrandHost& host) override {
        LevelInformation* p = LevelInformation::_instence();
        if (!p || !Shown(p->thisLayer)) {
            closing_ = false;
            return false;
        }
        if (closing_ || !p->_closeButton || !Usable(p->_closeButton->GetGameObject())) return true;
        if (!host.Paced(1.0)) return true;
        // A pop-up over the panel takes the tap: the errands after this one see to it first.
        const std::string shown = PanelText(*p);
        closing_ = host.Tap(p->_closeButton->GetTransform(), "close on the player level panel");
        if (closing_) {
            host.Say("the player level panel showed " + shown);
            host.Did("player level panel", "close the panel");
        }
        return closing_;
    }

  private:
    bool closing_ = false;  // tapped: the window hides at the end of its leaving animation
};

[[maybe_unused]] const bool kRegistered = RegisterErrand(
    {250, "close the player level panel", [] { return std::make_unique<CloseLevelPanel>(); }});
[[maybe_unused]] const bool kActions = RegisterActions({{"player level panel", "close the panel"}});

}  // namespace

}  // namespace app

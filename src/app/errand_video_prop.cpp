// Takes the day's random prop for a rewarded video on the prop panel (the prop side button
// beside the stage map), says which prop it gave, then closes the panel.
#include <array>

#include "app/errand.h"
#include "app/screen_looks.h"
#include "data/player_data_manage.h"
#include "economy/prop_controlk.h"
#include "lobby/main_ui_manager.h"

namespace app {

namespace {

constexpr int kPropKinds = 4;

// The props held, by kind 1 to 4.
std::array<int64_t, kPropKinds> Held(const PlayerDataManage& profile) {
    std::array<int64_t, kPropKinds> held{};
    for (int k = 1; k <= kPropKinds; ++k) held[k - 1] = profile.GetPropNumber(k);
    return held;
}

class VideoProp final : public Errand {
  public:
    bool Step(ErrandHost& host) override {
        PlayerDataManage* profile = PlayerDataManage::_instance.Get();
        // The video answers later: the prop it gave is the kind that rose.
        if (asked_ && profile)
            for (int k = 1; k <= kPropKinds; ++k)
                if (const int64_t n = profile->GetPropNumber(k) - before_[k - 1]; n > 0) {
                    host.Say("the daily video prop gave " + PropText(k, n));
                    asked_ = false;
                    break;
                }
        if (!host.LobbySettled()) return false;
        PropControlk* panel = PropControlk::_intance.Get();
        MainUIManager* menu = MainUIManager::_MainUIManager.Get();
        if (!panel || !menu || !profile || profile->GetGuideSetp() < 2) return false;
        const bool open = panel->is_open_propplane;
        const bool work = !tried_ && profile->_save_data.ad_prop_time > 0;
        if (!open) {
            if (!work || !Usable(menu->prop_button.Get())) return false;
            return host.Tap(menu->prop_button->GetTransform(), "the prop button beside the map");
        }
        if (work && Usable(panel->randomprop_button->GetGameObject())) {
            tried_ = true;
            before_ = Held(*profile);
            if (host.TapVideo(panel->randomprop_button->GetTransform(),
                              "the daily video prop on the prop panel")) {
                asked_ = true;
                return true;
            }
        }
        host.Tap(panel->close_button->GetTransform(), "close on the prop panel");
        return true;
    }
    bool HoldsScreen() const override {
        PropControlk* panel = PropControlk::_intance.Get();
        return panel && panel->is_open_propplane;
    }
    void BattleBegun() override { tried_ = asked_ = false; }

  private:
    bool tried_ = false;
    bool asked_ = false;  // the video was asked for and its prop not yet seen
    std::array<int64_t, kPropKinds> before_{};
};

[[maybe_unused]] const bool kRegistered = RegisterErrand(
    {550, "take the daily video prop", [] { return std::make_unique<VideoProp>(); }});

}  // namespace

}  // namespace app

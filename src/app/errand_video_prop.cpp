// Takes the day's random prop for a rewarded video on the prop panel (the prop side button
// beside the stage map), then closes the panel.
#include "app/errand.h"
#include "app/screen_looks.h"
#include "data/player_data_manage.h"
#include "economy/prop_controlk.h"
#include "lobby/main_ui_manager.h"

namespace app {

namespace {

class VideoProp final : public Errand {
  public:
    bool Step(ErrandHost& host) override {
        if (!host.LobbySettled()) return false;
        PropControlk* panel = PropControlk::_intance.Get();
        MainUIManager* menu = MainUIManager::_MainUIManager.Get();
        PlayerDataManage* profile = PlayerDataManage::_instance.Get();
        if (!panel || !menu || !profile || profile->GetGuideSetp() < 2) return false;
        const bool open = panel->is_open_propplane;
        const bool work = !tried_ && profile->_save_data.ad_prop_time > 0;
        if (!open) {
            if (!work || !Usable(menu->prop_button.Get())) return false;
            return host.Tap(menu->prop_button->GetTransform(), "the prop button beside the map");
        }
        if (work && Usable(panel->randomprop_button->GetGameObject())) {
            tried_ = true;
            if (host.TapVideo(panel->randomprop_button->GetTransform(),
                              "the daily video prop on the prop panel"))
                return true;
        }
        host.Tap(panel->close_button->GetTransform(), "close on the prop panel");
        return true;
    }
    bool HoldsScreen() const override {
        PropControlk* panel = PropControlk::_intance.Get();
        return panel && panel->is_open_propplane;
    }
    void BattleBegun() override { tried_ = false; }

  private:
    bool tried_ = false;
};

[[maybe_unused]] const bool kRegistered = RegisterErrand(
    {550, "take the daily video prop", [] { return std::make_unique<VideoProp>(); }});

}  // namespace

}  // namespace app

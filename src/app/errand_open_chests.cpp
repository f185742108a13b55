// On the chest tab: opens every chest that is free or ready, takes the free acceleration, and
// brings a running chest half an hour nearer with an acceleration prop held; then goes back to
// the stage map. Once per stay in the lobby.
#include "app/errand.h"
#include "app/screen_looks.h"
#include "app/wording.h"
#include "data/player_data_manage.h"
#include "economy/chest_box_layer.h"
#include "economy/chest_data_manage.h"
#include "economy/chest_unit.h"
#include "lobby/main_ui_manager.h"
#include "lobby/menu_move.h"
#include "lobby/menubutton_control.h"
#include "services/row_list.h"

namespace app {

namespace {

// Works through the chest tab one tap per step. Work decides from the data whether the tab is
// worth opening; once there, Next picks a button and leaves its wording in what_ for the tap. When
// Next finds nothing, done_ stops the errand until BattleBegun clears it. Both constants index
// menu_buttin, and kChestPage is also compared with Button_type, so the two numberings must agree.
constexpr int kChestPage = 4, kMapPage = 2;

class OpenChests final : public Errand {
  public:
    bool Step(ErrandHost& host) override {
        if (done_ || !host.LobbySettled()) return false;
        ChestBoxLayer* panel = ChestBoxLayer::_instenc();
        MenubuttonControl* pages = MenubuttonControl::_MenubuttonControl.Get();
        MainUIManager* menu = MainUIManager::_MainUIManager.Get();
        PlayerDataManage* profile = PlayerDataManage::_instance.Get();
        if (!panel || !pages || !menu || !profile || profile->GetGuideSetp() < 2) return false;
        // Returns true without tapping while the menu moves, so no button is chosen in the middle
        // of a page change.
        if (MenuMove::_MenuMove && MenuMove::_MenuMove->is_play) return true;
        const bool onPage = static_cast<int>(pages->Button_type) == kChestPage;
        if (!onPage) {
            // Returning false here leaves done_ unset, so a chest that becomes free later in the
            // same stay is still noticed.
            if (!Work(*panel)) return false;
            return TapPage(host, *menu, kChestPage, "the chest tab");
        }
        // Next must run before what_ is read, because it fills it. The tap's result is ignored: a
        // chest button that stays usable is simply found again on the next step.
        if (engine::Transform* t = Next(*panel)) {
            host.Tap(t, what_);
            return true;
        }
        done_ = true;
        TapPage(host, *menu, kMapPage, "the map tab");
        return true;
    }
    void BattleBegun() override {
        done_ = false;
        accelerated_ = false;
    }

  private:
    // Something to do on the chest tab.
    bool Work(ChestBoxLayer& panel) {
        if (panel.GetFreeChestNumber() > 0 || FreeAcceleration()) return true;
        ChestDataManage* chests = ChestDataManage::_instance.Get();
        // Step has already tested the PlayerDataManage instance, so it is read here without a
        // check.
        return !accelerated_ && chests && !chests->_pay_chest.empty() &&
               PlayerDataManage::_instance->GetPropNumber(3) > 0;
    }
    static bool FreeAcceleration() {
        PlayerDataManage* p = PlayerDataManage::_instance.Get();
        // A count of 0 or 1 passes and 2 does not; the remaining time must also be down to zero.
        return p && p->_save_data._accelerate_number < 2 && ChestDataManage::_instance &&
               ChestDataManage::_instance->GetAccelerateTime() <= 0;
    }
    // The next button to tap on the tab, with what to call it; none when all is done.
    engine::Transform* Next(ChestBoxLayer& panel) {
        RowList* rows = panel._unitList.Get();
        // Free chests come before any acceleration. The null test sits in the loop condition, so a
        // missing list just skips both loops.
        for (int i = 0; rows && i < rows->Count(); ++i) {
            ChestUnit* row = rows->Unit<ChestUnit>(i);
            if (!row || !Shown(row->GetGameObject()) || !row->_freeButton ||
                !Usable(row->_freeButton->GetGameObject()) || !row->_chestData)
                continue;
            what_ = "open " + Name(*row) + " on the chest tab";
            return row->_freeButton->GetTransform();
        }
        if (FreeAcceleration() && panel._reduceButton &&
            Usable(panel._reduceButton->GetGameObject())) {
            what_ = "take the free acceleration on the chest tab";
            return panel._reduceButton->GetTransform();
        }
        if (accelerated_) return nullptr;
        for (int i = 0; rows && i < rows->Count(); ++i) {
            ChestUnit* row = rows->Unit<ChestUnit>(i);
            if (!row || row->kind != ChestUnit::kTimerSlot || !row->_usePropButton ||
                !Usable(row->_usePropButton->GetGameObject()))
                continue;
            // Set before the tap, so at most one prop is tried between battles, even with several
            // chests running or a tap that fails.
            accelerated_ = true;
            what_ = "use an acceleration prop on " + Name(*row) + " (ready in " +
                    (row->_timeText ? row->_timeText->GetText() : std::string("?")) + ")";
            return row->_usePropButton->GetTransform();
        }
        return nullptr;
    }
    static std::string Name(const ChestUnit& row) {
        // A row without chest data is named by id 0; this can only concern prop rows, since the
        // free loop skips such rows.
        return "the " + ChestName(row._chestData ? row._chestData->_chest_id : 0);
    }
    static bool TapPage(ErrandHost& host, MainUIManager& menu, int page, const char* what) {
        // With four buttons the valid indexes are 0 to 3, so page 4 returns false and Step reports
        // nothing done.
        if (page >= static_cast<int>(menu.menu_buttin.size()) || !menu.menu_buttin[page])
            return false;
        host.Tap(menu.menu_buttin[page]->GetTransform(), what);
        return true;
    }

    bool done_ = false;
    bool accelerated_ = false;
    std::string what_;
};

[[maybe_unused]] const bool kRegistered =
    RegisterErrand({450, "open the chests", [] { return std::make_unique<OpenChests>(); }});

}  // namespace

}  // namespace app

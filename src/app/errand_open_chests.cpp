// On the chest tab: opens every chest that is free or ready, takes the free acceleration, opens
// a running chest with diamonds when that is worth it, takes an acceleration for a rewarded
// video when fewer are held than chests run, and brings a running chest half an hour nearer
// with an acceleration prop held; then goes back to the stage map. Once per stay in the lobby.
#include <algorithm>
#include <cstdio>
#include <limits>

#include "app/errand.h"
#include "app/player_actions.h"
#include "app/screen_looks.h"
#include "app/wording.h"
#include "data/player_data_manage.h"
#include "data/read_chest_data.h"
#include "economy/chest_box_layer.h"
#include "economy/chest_data_manage.h"
#include "economy/chest_unit.h"
#include "economy/shop_data_manage.h"
#include "lobby/main_ui_manager.h"
#include "lobby/menu_move.h"
#include "lobby/menubutton_control.h"
#include "platform/load_ad_control.h"
#include "services/row_list.h"

namespace app {

namespace {

constexpr int kChestPage = 4, kMapPage = 2;
// Accelerations a day: the first ones free, then one for each video up to the last.
constexpr int kFreeAccelerations = 2, kLastVideoAcceleration = 6;

// A time left as the chest rows show it: "00:29:58".
std::string Clock(engine::TimeSpan left) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", static_cast<int>(left.ms / 3600000),
                  left.Minutes(), left.Seconds());
    return text;
}

// The fewest fragments a chest gives.
int FewestFragments(int chestId) {
    const auto chest =
        ReadChestData::_instance ? ReadChestData::_instance->GetStructData(chestId) : nullptr;
    return chest ? chest->Min_Number : 0;
}

// Whether opening a running chest now for `price` diamonds is worth it: its fragments cost
// fewer diamonds each than those of any chest the shop sells (both at the fewest a chest
// gives), and it takes at most half the balance.
bool WorthIt(int chestId, int price) {
    const int fragments = FewestFragments(chestId);
    if (fragments <= 0 || !ShopDataManage::_instance || !PlayerDataManage::_instance) return false;
    double shop = std::numeric_limits<double>::max();
    for (const ShopData& chest : ShopDataManage::_instance->GetShopAllDataByType(2))
        if (const int n = FewestFragments(chest._diamond); n > 0)
            shop = std::min(shop, static_cast<double>(chest._price) / n);
    return static_cast<double>(price) / fragments < shop &&
           2 * static_cast<int64_t>(price) <= PlayerDataManage::_instance->GetDiamondNumber();
}

class OpenChests final : public Errand {
  public:
    bool Step(ErrandHost& host) override {
        // The video answers later, before its overlay closes: what it gave is then held (a
        // failed one gave nothing).
        LoadADControl* ad = LoadADControl::_instance.Get();
        const bool waiting = ad && Shown(ad->Loading);
        if (PlayerDataManage* p = PlayerDataManage::_instance.Get();
            videoFor_ >= 0 && p && !waiting) {
            if (const int64_t n = p->GetPropNumber(3) - videoFor_; n > 0)
                host.Say("the video gave " + PropText(3, n));
            videoFor_ = -1;
        }
        if (done_ || !host.LobbySettled()) return false;
        ChestBoxLayer* panel = ChestBoxLayer::_instenc();
        MenubuttonControl* pages = MenubuttonControl::_MenubuttonControl.Get();
        MainUIManager* menu = MainUIManager::_MainUIManager.Get();
        PlayerDataManage* profile = PlayerDataManage::_instance.Get();
        if (!panel || !pages || !menu || !profile || profile->GetGuideSetp() < 2) return false;
        if (MenuMove::_MenuMove && MenuMove::_MenuMove->is_play) return true;
        const bool onPage = static_cast<int>(pages->Button_type) == kChestPage;
        if (!onPage) {
            if (!Work(*panel)) return false;
            return TapPage(host, *menu, kChestPage, "the chest tab");
        }
        // A video asked for is waited out: the acceleration it brings may be used at once.
        if (waiting) return true;
        if (engine::Transform* t = Next(*panel)) {
            const int64_t held = profile->GetPropNumber(3);
            if (next_.video ? host.TapVideo(t, next_.what) : host.Tap(t, next_.what)) {
                host.Did("chest panel", next_.action);
                if (next_.video) videoFor_ = held;
            }
            return true;
        }
        done_ = true;
        TapPage(host, *menu, kMapPage, "the map tab");
        return true;
    }
    void BattleBegun() override {
        done_ = false;
        accelerated_ = false;
        paid_ = false;
        videoAsked_ = false;
        videoFor_ = -1;
    }

  private:
    struct NextTap {
        std::string what;         // the tap as the transcript tells it
        const char* action = "";  // of the catalogue
        bool video = false;       // the button asks for a rewarded video
    };

    static ChestDataManage* Chests() { return ChestDataManage::_instance.Get(); }
    static int Accelerations() {
        return PlayerDataManage::_instance->_save_data._accelerate_number;
    }
    static bool Cooling() { return Chests() && Chests()->GetAccelerateTime() > 0; }
    static bool FreeAcceleration() {
        return Accelerations() < kFreeAccelerations && Chests() && !Cooling();
    }
    // An acceleration for a video is taken when fewer are held than chests run.
    bool VideoAcceleration() const {
        const int n = Accelerations();
        return !videoAsked_ && n >= kFreeAccelerations && n <= kLastVideoAcceleration &&
               !Cooling() && PlayerDataManage::_instance->GetPropNumber(3) < Running();
    }
    // The paid chests whose timers run.
    static int Running() {
        ChestDataManage* chests = Chests();
        if (!chests) return 0;
        const size_t slots =
            std::min<size_t>(ChestBoxLayer::kTimerSlots, chests->_pay_chest.size());
        int n = 0;
        for (size_t i = 0; i < slots; ++i)
            if (const auto& c = chests->_pay_chest[i]; c && c->_is_open_time && !c->IsOverdue())
                ++n;
        return n;
    }
    // Something to do on the chest tab.
    bool Work(ChestBoxLayer& panel) {
        if (panel.GetFreeChestNumber() > 0 || FreeAcceleration() || VideoAcceleration())
            return true;
        ChestDataManage* chests = Chests();
        if (!chests) return false;
        if (!paid_)
            for (const auto& c : chests->_pay_chest)
                if (c && c->_is_open_time && !c->IsOverdue() &&
                    WorthIt(c->_chest_id, chests->GetReceiveDiamond(c->once_id)))
                    return true;
        return !accelerated_ && !chests->_pay_chest.empty() &&
               PlayerDataManage::_instance->GetPropNumber(3) > 0;
    }
    // The next button to tap on the tab, with what it does; none when all is done.
    engine::Transform* Next(ChestBoxLayer& panel) {
        RowList* rows = panel._unitList.Get();
        auto row = [rows](int i) -> ChestUnit* {
            ChestUnit* r = rows->Unit<ChestUnit>(i);
            return r && Shown(r->GetGameObject()) && r->_chestData ? r : nullptr;
        };
        for (int i = 0; rows && i < rows->Count(); ++i) {
            ChestUnit* r = row(i);
            if (!r || !r->_freeButton || !Usable(r->_freeButton->GetGameObject())) continue;
            next_ = {"open " + Name(*r) + " on the chest tab", "open a chest", false};
            return r->_freeButton->GetTransform();
        }
        if (FreeAcceleration() && panel._reduceButton &&
            Usable(panel._reduceButton->GetGameObject())) {
            next_ = {"take the free acceleration on the chest tab", "take the free acceleration",
                     false};
            return panel._reduceButton->GetTransform();
        }
        for (int i = 0; !paid_ && rows && i < rows->Count(); ++i) {
            ChestUnit* r = row(i);
            if (!r || r->kind != ChestUnit::kTimerSlot || !r->_useDimonsButton ||
                !Usable(r->_useDimonsButton->GetGameObject()) || !Chests())
                continue;
            const int price = Chests()->GetReceiveDiamond(r->_chestData->once_id);
            if (price <= 0 || !WorthIt(r->_chestData->_chest_id, price)) continue;
            paid_ = true;
            // The row's time shows a second late after an acceleration: the chest's own is told.
            next_ = {"open " + Name(*r) + " now for " + Counted(price, "diamond") + " (ready in " +
                         Clock(Chests()->GetChestRemainingTime(r->_chestData->once_id)) + ")",
                     "open a chest with diamonds", false};
            return r->_useDimonsButton->GetTransform();
        }
        if (VideoAcceleration() && panel._reduceButton &&
            Usable(panel._reduceButton->GetGameObject())) {
            videoAsked_ = true;
            next_ = {"the acceleration for a video on the chest tab",
                     "watch a video for an acceleration", true};
            return panel._reduceButton->GetTransform();
        }
        if (accelerated_) return nullptr;
        for (int i = 0; rows && i < rows->Count(); ++i) {
            ChestUnit* r = row(i);
            if (!r || r->kind != ChestUnit::kTimerSlot || !r->_usePropButton ||
                !Usable(r->_usePropButton->GetGameObject()))
                continue;
            accelerated_ = true;
            next_ = {"use an acceleration prop on " + Name(*r) + " (ready in " +
                         (r->_timeText ? r->_timeText->GetText() : std::string("?")) + ")",
                     "use an acceleration prop", false};
            return r->_usePropButton->GetTransform();
        }
        return nullptr;
    }
    static std::string Name(const ChestUnit& row) {
        return "the " + ChestName(row._chestData ? row._chestData->_chest_id : 0);
    }
    static bool TapPage(ErrandHost& host, MainUIManager& menu, int page, const char* what) {
        if (page >= static_cast<int>(menu.menu_buttin.size()) || !menu.menu_buttin[page])
            return false;
        host.Tap(menu.menu_buttin[page]->GetTransform(), what);
        return true;
    }

    bool done_ = false;
    bool accelerated_ = false;  // an acceleration prop was used this stay
    bool paid_ = false;         // a chest was opened with diamonds this stay
    bool videoAsked_ = false;   // an acceleration was asked for by video this stay
    int64_t videoFor_ = -1;     // accelerations held when the video was asked for; -1: none asked
    NextTap next_;
};

[[maybe_unused]] const bool kRegistered =
    RegisterErrand({450, "open the chests", [] { return std::make_unique<OpenChests>(); }});
[[maybe_unused]] const bool kActions =
    RegisterActions({{"chest panel", "open a chest"},
                     {"chest panel", "take the free acceleration"},
                     {"chest panel", "open a chest with diamonds"},
                     {"chest panel", "watch a video for an acceleration"},
                     {"chest panel", "use an acceleration prop"}});

}  // namespace

}  // namespace app

// In the shop: claims the free diamonds when a claim is ready, buys a chest (the first the
// balance pays) and a prop, each kind in turn (bomb, slow-down, time acceleration, signal gun),
// when the balance pays the one whose turn it is, then closes the shop. Once per stay in the
// lobby. A prop kind is bought only when none of it is held (a player restocks what ran out),
// and none while a role waits for the fragments of its advance: the diamonds go to chests,
// which bring the fragments.
#include <array>

#include "app/errand.h"
#include "app/player_actions.h"
#include "app/role_advance.h"
#include "app/screen_looks.h"
#include "app/wording.h"
#include "data/player_data_manage.h"
#include "economy/box_unit.h"
#include "economy/dimonds_unit.h"
#include "economy/prop_unit.h"
#include "economy/shop_data_manage.h"
#include "economy/shop_layer.h"
#include "lobby/main_ui_manager.h"
#include "services/popup_window.h"
#include "services/row_list.h"

namespace app {

namespace {

// The prop tab's rows (by their index) in the order their props are bought, with the action.
constexpr std::array<int, 4> kPropTurns = {1, 0, 2, 3};
constexpr std::array<const char*, 4> kBuyProp = {"buy a slow-down", "buy a bomb",
                                                 "buy a time acceleration", "buy a signal gun"};

class Shop final : public Errand {
  public:
    bool Step(ErrandHost& host) override {
        if (!host.LobbySettled()) return false;
        ShopLayer* shop = ShopLayer::_instence();
        MainUIManager* menu = MainUIManager::_MainUIManager.Get();
        PlayerDataManage* profile = PlayerDataManage::_instance.Get();
        if (!shop || !menu || !profile || profile->GetGuideSetp() < 2) return false;
        const bool shown = shop->IsShown();
        if (shown && shop->popup->IsBusy()) return true;
        const bool work =
            FreeReady() || (!chestBought_ && CanPayAChest()) || (!propBought_ && PropRow(*shop));
        if (!shown) {
            if (!work) return false;
            engine::Transform* counter = FindShown(menu->GetTransform(), "AddDiamonds");
            return counter && host.Tap(counter, "the diamond counter to open the shop");
        }
        if (!work) {
            host.Tap(shop->_closeButton->GetTransform(), "close on the shop");
            return true;
        }
        if (FreeReady()) {
            if (!Shown(shop->_dimondsLayer))
                return host.Tap(shop->_dimondsButton->GetTransform(), "the shop's diamond tab");
            DimondsUnit* free = shop->FreeRow();
            if (free && free->_buyButton && Usable(free->_buyButton->GetGameObject())) {
                if (host.Tap(free->_buyButton->GetTransform(),
                             "claim " +
                                 Counted(ShopDataManage::_instance->_save_data._shop_diamond,
                                         "free diamond") +
                                 " in the shop"))
                    host.Did("shop", "claim the free diamonds");
                return true;
            }
        }
        if (!chestBought_ && CanPayAChest()) {
            if (!Shown(shop->_boxLayer))
                return host.Tap(shop->_boxButton->GetTransform(), "the shop's chest tab");
            BoxUnit* row = ChestRow(*shop);
            chestBought_ = true;
            if (!row) return true;
            if (host.Tap(row->_buyButton->GetTransform(),
                         "buy " + ItemText(5, 1, row->_data._diamond) + " for " +
                             Counted(static_cast<int>(row->_data._price), "diamond")))
                host.Did("shop", "buy a chest");
            return true;
        }
        if (!propBought_ && PropRow(*shop)) {
            if (!Shown(shop->_proLayer))
                return host.Tap(shop->_proButton->GetTransform(), "the shop's prop tab");
            PropUnit* row = PropRow(*shop);
            propBought_ = true;
            if (host.Tap(row->buyButton->GetTransform(),
                         "buy " + PropText(PropUnit::PropOf(row->dex), 1) + " for " +
                             Counted(PropUnit::PriceOf(row->dex), "diamond"))) {
                host.Did("shop", kBuyProp[row->dex]);
                turn_ = (turn_ + 1) % kPropTurns.size();
            }
            return true;
        }
        return true;
    }
    bool HoldsScreen() const override {
        ShopLayer* shop = ShopLayer::_instence();
        return shop && shop->IsShown();
    }
    void BattleBegun() override {
        chestBought_ = false;
        propBought_ = false;
        // The turn passes over the kinds still held, to the next that ran out.
        for (size_t n = 0; n < kPropTurns.size() && Held(kPropTurns[turn_]); ++n)
            turn_ = (turn_ + 1) % kPropTurns.size();
    }

  private:
    static bool FreeReady() {
        return ShopDataManage::_instance && ShopDataManage::_instance->IsDayReceive();
    }
    static bool CanPayAChest() {
        const int64_t diamonds = PlayerDataManage::_instance->GetDiamondNumber();
        if (!ShopDataManage::_instance) return false;
        for (const ShopData& chest : ShopDataManage::_instance->GetShopAllDataByType(2))
            if (static_cast<float>(diamonds) >= chest._price) return true;
        return false;
    }
    // The first chest row the balance pays (on the chest tab), and the prop row whose turn it
    // is when the balance pays it.
    static BoxUnit* ChestRow(ShopLayer& shop) {
        RowList* rows = shop._boxUnitList.Get();
        for (int i = 0; rows && i < rows->Count(); ++i)
            if (BoxUnit* row = rows->Unit<BoxUnit>(i);
                row && row->_buyButton && row->_buyButton->IsInteractable())
                return row;
        return nullptr;
    }
    // Some of the prop of that row is held.
    static bool Held(int row) {
        return PlayerDataManage::_instance &&
               PlayerDataManage::_instance->GetPropNumber(PropUnit::PropOf(row)) > 0;
    }
    PropUnit* PropRow(ShopLayer& shop) const {
        RowList* rows = shop._proUnitList.Get();
        const int i = kPropTurns[turn_];
        const int64_t diamonds = PlayerDataManage::_instance->GetDiamondNumber();
        if (!rows || i >= rows->Count() || diamonds < PropUnit::PriceOf(i) || Held(i) ||
            ARoleWaitsForItsAdvance())
            return nullptr;
        return rows->Unit<PropUnit>(i);
    }

    bool chestBought_ = false;
    bool propBought_ = false;
    size_t turn_ = 0;  // of kPropTurns: the prop bought next
};

[[maybe_unused]] const bool kRegistered =
    RegisterErrand({500, "spend in the shop", [] { return std::make_unique<Shop>(); }});
[[maybe_unused]] const bool kActions = RegisterActions({{"shop", "claim the free diamonds"},
                                                        {"shop", "buy a chest"},
                                                        {"shop", kBuyProp[1]},
                                                        {"shop", kBuyProp[0]},
                                                        {"shop", kBuyProp[2]},
                                                        {"shop", kBuyProp[3]}});

}  // namespace

}  // namespace app

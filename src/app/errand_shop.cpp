// In the shop: claims the free diamonds when a claim is ready, buys a chest (the first the
// balance pays) and a prop when it can pay, then closes the shop. Once per stay in the lobby.
#include "app/errand.h"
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
                host.Tap(free->_buyButton->GetTransform(),
                         "claim " +
                             Counted(ShopDataManage::_instance->_save_data._shop_diamond,
                                     "free diamond") +
                             " in the shop");
                return true;
            }
        }
        if (!chestBought_ && CanPayAChest()) {
            if (!Shown(shop->_boxLayer))
                return host.Tap(shop->_boxButton->GetTransform(), "the shop's chest tab");
            BoxUnit* row = ChestRow(*shop);
            chestBought_ = true;
            if (!row) return true;
            host.Tap(row->_buyButton->GetTransform(),
                     "buy " + ItemText(5, 1, row->_data._diamond) + " for " +
                         Counted(static_cast<int>(row->_data._price), "diamond"));
            return true;
        }
        if (!propBought_ && PropRow(*shop)) {
            if (!Shown(shop->_proLayer))
                return host.Tap(shop->_proButton->GetTransform(), "the shop's prop tab");
            PropUnit* row = PropRow(*shop);
            propBought_ = true;
            host.Tap(row->buyButton->GetTransform(),
                     "buy " + PropText(PropUnit::PropOf(row->dex), 1) + " for " +
                         Counted(PropUnit::PriceOf(row->dex), "diamond"));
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
    // The first chest row the balance pays (on the chest tab), and the first prop row.
    static BoxUnit* ChestRow(ShopLayer& shop) {
        RowList* rows = shop._boxUnitList.Get();
        for (int i = 0; rows && i < rows->Count(); ++i)
            if (BoxUnit* row = rows->Unit<BoxUnit>(i);
                row && row->_buyButton && row->_buyButton->IsInteractable())
                return row;
        return nullptr;
    }
    static PropUnit* PropRow(ShopLayer& shop) {
        RowList* rows = shop._proUnitList.Get();
        const int64_t diamonds = PlayerDataManage::_instance->GetDiamondNumber();
        for (int i = 0; rows && i < rows->Count(); ++i)
            if (PropUnit* row = rows->Unit<PropUnit>(i); row && diamonds >= PropUnit::PriceOf(i))
                return row;
        return nullptr;
    }

    bool chestBought_ = false;
    bool propBought_ = false;
};

[[maybe_unused]] const bool kRegistered =
    RegisterErrand({500, "spend in the shop", [] { return std::make_unique<Shop>(); }});

}  // namespace

}  // namespace app

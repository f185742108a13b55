// The shop's free diamonds (up to five claims a day with growing waits), its packs and its
// chests bought for diamonds; the free-diamond state is saved in "ShopDataManage.json".
#pragma once

#include <vector>

#include "data/manager_save_file.h"
#include "economy/shop_data.h"
#include "economy/shop_save.h"
#include "engine/core/behaviour.h"

class ShopDataManage : public engine::Behaviour {
  public:
    static engine::Ref<ShopDataManage> _instance;
    static constexpr const char* kSaveFile = "ShopDataManage.json";

    ShopSave _save_data;

    void LoadData();
    void SaveData();
    // The daily reset: five claims again, the first at once and worth 1.
    void UpdateDayReceive();
    // Pays one free claim unless the day's limit is reached (the free row's button keeps the
    // wait between claims).
    void DayReceiveShop();
    // A free claim is ready now.
    bool IsDayReceive() const;
    std::vector<ShopData> GetShopAllDataByType(int _type) const;
    // Credits that row's diamonds.
    void ReceiveShop(int shopId);
    // Draws and grants the fragments of one chest: one rank-1 role row id per fragment.
    std::vector<int> ReceiveChest(int chestId);

    // Seconds to wait after the n-th claim of a day.
    static int WaitAfterClaim(int n);

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    // Mends what the loaded save holds against the rules of the free claims.
    void MendStoredValues();

    ManagerSaveFile file_{kSaveFile};
};

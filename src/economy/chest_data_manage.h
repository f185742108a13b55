// The chests the player holds and how they open: timers, diamond price by remaining time,
// accelerations, and the role fragments an opening draws; saved in "ChestDataManage.json".
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "data/manager_save_file.h"
#include "economy/chest_save_data.h"
#include "engine/core/behaviour.h"
#include "engine/time/clock.h"

class ChestDataManage : public engine::Behaviour {
  public:
    static engine::Ref<ChestDataManage> _instance;
    static constexpr const char* kSaveFile = "ChestDataManage.json";

    using Entry = std::shared_ptr<ChestSaveData>;

    // Every chest held, in the order added: the saved state.
    std::vector<Entry> _save_data;
    // Views rebuilt by UpdateChestList: the same entries, free and timed.
    std::vector<Entry> _free_chest;
    std::vector<Entry> _pay_chest;

    void LoadData();
    // Writes the list; a caller that changed an entry it holds calls this afterwards.
    void SaveData();

    // Adds one chest and saves; answers the stored entry itself. An id the chest table lacks
    // fails in the table lookup and adds nothing.
    Entry AddChest(int chestId);
    void UpdateChestList();

    bool IsChestOverdue(int64_t onceId) const;
    engine::TimeSpan GetChestRemainingTime(int64_t onceId) const;
    // Diamonds to open it now: remaining whole seconds / 60 + 1, nothing once ready.
    int GetReceiveDiamond(int64_t onceId) const;
    // Charges the price and opens the chest: one rank-1 role row id per fragment drawn. A
    // chest that is not held, or whose price cannot be paid, stays and gives nothing.
    std::vector<int> ReceiveAwards(int64_t onceId);
    // The video speed-up: every chest 10 minutes sooner; the argument is not used.
    void ChangeChestTime(int64_t onceId);
    // Seconds until the acceleration cool-down ends; 0 without one, negative once passed.
    int GetAccelerateTime() const;
    // Removes the first entry with that id, without saving.
    void RemoveChest(int64_t onceId);
    // Ready chests in saved order, then the others by remaining time, shortest first.
    std::vector<Entry> ChestSaveDataList() const;

    // The held entry with that id, or none.
    Entry Find(int64_t onceId) const;

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    // Mends what the loaded chests hold: chests the table lacks, once-ids held twice and
    // unreadable ready times.
    void MendStoredValues();

    ManagerSaveFile file_{kSaveFile};
    int64_t last_once_id_ = 0;
};

// The roulette's wheel state: the six slots and their weights, free spins, the daily refresh
// and a prize won but not yet granted, kept in "RouletteDataSave.json".
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/manager_save_file.h"
#include "data/roulette_struct.h"
#include "economy/roulette_data_save.h"
#include "engine/core/behaviour.h"
#include "engine/time/clock.h"

class RouletteDataManger : public engine::Behaviour {
  public:
    static engine::Ref<RouletteDataManger> _instance;
    static constexpr const char* kSaveFile = "RouletteDataSave.json";
    static constexpr int kFreeSpins = 3;
    // The text form of `_next_time`.
    static constexpr std::string_view kTimeFormat = "yyyy-MM-ddTHH:mm:ss";

    RouletteDataSave _save_data;
    // The wheel's slots: the save's own list.
    std::vector<DataStruct::RouletteStruct>& turntabledata = _save_data.turntabledata;
    int diamond_number = 20;  // price of a spin when no free spin is left

    // The slots with their weights normalised; a new wheel when every weight is 0.
    std::vector<DataStruct::RouletteStruct>& GetTurnTableRewards();
    // The slot at that index, of that row id, has been won: it takes no further part.
    void ProduceRewards(int id, int index);
    // Records the prize just won (0 and 0 clear it) and saves.
    void ChangeRewardNumber(int type, int64_t value);
    // Grants the pending prize, then clears it.
    void AddRewardData();
    // Uses one free spin.
    void ChangeFreeTime(int n);
    int GetFreeTime() const { return _save_data._free_numer; }
    int GetDiamondNumber() const { return diamond_number; }
    // Seconds from now to the next refresh; negative once it has passed.
    double RemainingTime() const;
    // The daily refresh: three free spins and a new wheel until the next midnight.
    void UpdataTrunTable();
    void ExtractTurnTableReward();
    void TurnTableWeight();
    void InitData();
    void LoadData();
    void SaveData();

    static std::string TimeText(engine::DateTime local);
    static std::optional<engine::DateTime> ParseTime(const std::string& text);

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    // Mends what the loaded wheel holds against the tables and the rules of its fields.
    void MendStoredValues();
    // Grants a prize through the manager it belongs to; false when that manager is absent.
    bool GrantReward(int type, int64_t value);
    int64_t TotalWeight() const;
    // Every weight to its share of 100, rounded up.
    void NormaliseWeights();
    // True when the manager a prize of that type goes to is present (managers read their saves
    // as they wake).
    static bool CanGrant(int type);

    bool grant_waiting_ = false;       // an interrupted spin's prize waits for its manager
    ManagerSaveFile file_{kSaveFile};  // read before written
};

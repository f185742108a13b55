// The seven-day sign-in: draws a cycle's rewards, works out the day of the cycle at start,
// grants a day's reward once and keeps "SevenDaySigned.json".
#pragma once

#include <string>
#include <vector>

#include "data/manager_save_file.h"
#include "data/seven_day_reward.h"
#include "economy/seven_day_save_data.h"
#include "engine/core/behaviour.h"

class SevenDayDataManager : public engine::Behaviour {
  public:
    static engine::Ref<SevenDayDataManager> _instence;
    static constexpr const char* kSaveFile = "SevenDaySigned.json";
    static constexpr int kCycleDays = 7;

    SevenDaySaveData _save_data;
    int NowDay = 0;  // day of the cycle found at start, 0 on its first day; not saved

    // Reads the save; without one a cycle starts when the manager starts.
    void LoadData();
    // Sets NowDay; true when the cycle is over (7 days or more since its start).
    bool IsNeedRefresh();
    // A new cycle from today, saved.
    void InitData();
    // One reward drawn by weight from each table record, in table order.
    std::vector<DataStruct::SevenDayReward> GetRewardList();
    // Grants the reward of day 1 to 8 unless it was granted already; true when it granted.
    bool GetReward(int day, bool is_singendTime);
    void SavaData();

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    // Mends what the loaded cycle holds against the rules of its fields.
    void MendStoredValues();
    // Each drawn reward must be one its day's record of the sign-in table can give.
    void MendDrawnRewards();
    // The gold of every gold reward of the cycle: the library's amount for the first drawn gold
    // reward, at the player's level now; 0 when no gold was drawn.
    int64_t CycleGold() const;
    bool Grant(int type, int64_t number);

    ManagerSaveFile file_{kSaveFile};  // read before written
    bool has_save_ = false;            // the file held a cycle
};

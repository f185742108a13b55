// The challenge mode's progress: difficulty and level, the weekly attempts and their renewal,
// and the medal exchange's daily offers, kept in "ChallengeStageManage.json".
#pragma once

#include <memory>
#include <string>

#include "data/challenge_stage_struct.h"
#include "data/manager_save_file.h"
#include "engine/core/behaviour.h"
#include "engine/time/clock.h"
#include "lobby/challenge_stage_save_data.h"

class ChallengeStageManage : public engine::Behaviour {
  public:
    static engine::Ref<ChallengeStageManage> _instance;
    static constexpr const char* kSaveFile = "ChallengeStageManage.json";
    static constexpr int kOpenStageLevel = 15;  // stage progress that opens the mode
    static constexpr int kWeekAttempts = 5;
    static constexpr int kWeekDays = 7;

    ChallengeStageSaveData _save_data;
    int Max_level = 15;  // levels shown per difficulty

    void LoadData();
    void SaveData();
    bool IsChallengeStage() const { return _save_data._is_open; }
    // The level of the saved difficulty and level; none when the table has no such row.
    std::shared_ptr<DataStruct::ChallengeStageStruct> GetStageData() const;
    // The next level of the difficulty, in the same battle; saved when the stage ends.
    void ChallengeLevelUp();
    // Level 1 of the next difficulty (of the same one after the last), saved.
    void ChallengeDifficultyUp();
    // Spends one attempt; the mode closes when none is left.
    void ReduceTime();
    // One attempt more, the mode open.
    void AdsUnlock();
    // Marks medal exchange offer 1 to 4 taken today; saves, whatever the index.
    void ShopTime(int index);
    // The daily reset: every exchange offer is available again; saves.
    void UpdateByDay();
    // Time left in the current week.
    engine::TimeSpan ComputeTime() const;

  protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

  private:
    // Mends what the loaded save holds against the rules of its fields and the table.
    void MendStoredValues();
    // Opens the mode, or starts a new week, when its time has come.
    void WeeklyCycle();
    void ShowChallengeLevel();
    void NoteDifficultyUp();

    ManagerSaveFile file_{kSaveFile};  // read before written
};

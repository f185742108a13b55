// The player profile: level and experience, gold, diamonds and merit, the current stage,
// props, switches and counters, saved whole to "PlayerDataManage.json" after each change. It
// also runs the daily reset when it starts and credits online time every minute.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "data/player_save_data.h"
#include "engine/core/behaviour.h"
#include "engine/time/clock.h"

class PlayerDataManage : public engine::Behaviour {
  public:
    static engine::Ref<PlayerDataManage> _instance;
    static constexpr const char* kSaveFile = "PlayerDataManage.json";
    static constexpr int64_t kGoldCap = 999999999999999;

    PlayerSaveData _save_data;
    bool is_need_AD = true;  // the last answer of Getis_need_AD; not saved

    // One step of the daily reset or of the online-time credit. Each step runs on its own: one
    // that fails is logged and the others still run.
    struct Step {
        std::string name;
        std::function<void()> run;
    };
    // The new-day resets, in order; made when the profile wakes.
    std::vector<Step> _daily_reset_steps;
    // The reports and saves of one online-time credit, in order.
    std::vector<Step> _online_time_steps;

    void SaveData();

    int64_t GetGoldNumber() const { return _save_data.Gold; }
    int64_t GetDiamondNumber() const { return _save_data.Diamonds; }
    int64_t GetMeritNumber() const { return _save_data.Merit; }
    // Each refuses (false, nothing changed) a spend larger than the balance.
    bool ChangeGoldNumber(int64_t number, bool bInGame);
    bool ChangeDiamondNumber(int64_t number);
    bool ChangeMeritNumber(int64_t number);

    // Adds experience and raises the level while it reaches the next level's requirement.
    void ChangeExpNumber(int number);
    int GetPlayerLevel() const { return _save_data.Level; }
    float GetExpPro() const;
    bool IsPlayerLevelMax() const;
    // [1, rank-1 row id of the first role unlocking there] or [0, the level's first buff].
    std::vector<int> GetPlayerLevelUpData(int level) const;

    void ChangePropNumber(int _type, int64_t number);
    int64_t GetPropNumber(int _type) const;

    int GetNowLevelID() const { return _save_data.stage_id; }
    void UpStageLevel();

    void SetSoundState(int _state);
    void SetMusicState(int _state);
    void SetFirtInLevelLayer(bool is_true);
    void SetGuideStep(int step);
    int GetGuideSetp() const { return _save_data.guideSetp; }

    // Properties: reading, and writing (which saves).
    int CommentNumber() const { return _save_data.gameOverNumber; }
    void CommentNumber(int value);
    bool IsComment() const { return _save_data.is_Com; }
    void IsComment(bool value);
    int LaugeChange() const { return _save_data.lauge; }
    void LaugeChange(int value);

    // Whether the rewarded video of placement "double_mfzs" is ready.
    bool Getis_need_AD();

    // Daily reset and online time.
    void UpdateData();
    // True when a new calendar day has begun since the last reset; the day is recorded by
    // UpdateData once the resets have run.
    bool InitSignDay();
    void OnlieTime();
    // Whole days from 1970-01-01 00:00 to that local date-time.
    static int DayNumber(engine::DateTime local);
    // The login event of the n-th day counted, or empty.
    static std::string LoginDayEvent(int signDayNumber);

    ENGINE_METHODS(PlayerDataManage, Behaviour, ENGINE_METHOD(PlayerDataManage, OnlieTime))

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    void LoadData();
    // Mends what the loaded profile holds against the rules of its fields.
    void MendStoredValues();
    // The level above the current one, for the level table's lookups; a stored level at the
    // top of the range stays there.
    int NextLevel() const;
    void RunStep(const char* phase, const Step& step);
    std::vector<Step> DailyResetSteps();
    std::vector<Step> OnlineTimeSteps();
    void RebuildBuffs();
    void RefreshGoldDisplay();
    void RefreshDiamondDisplay();
    void NotePropAdded();

    bool save_read_ = false;  // nothing is saved before the file has been read
    int today_ = 0;           // the day InitSignDay found
};

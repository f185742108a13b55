// The stage run: which stage is played, the per-mode set-up of the battle scene, the counts of
// the battle (kills, bosses, rescues, gold, experience, medals, time), the end of the stage with
// its score, stars and rewards, and the stage-progress save "StageDataManage.json".
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/stage_save_data.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"

struct ChestSaveData;

class StageDataManage : public engine::Behaviour {
  public:
    static engine::Ref<StageDataManage> _instance;
    static constexpr const char* kSaveFile = "StageDataManage.json";
    static constexpr const char* kObjectName = "StageDataManage";

    std::vector<StageSaveData> _save_data;
    int _stage_type = 0;
    int _stage_now_id = 0;
    int _stage_level = 0;
    bool is_stage_over = false;
    int _last_star_number = 0;
    int _star_number = 0;
    std::vector<int> _reward_list;
    int _stage_score = 0;
    int kill_enemy = 0;
    int kill_boss = 0;
    int rescue_number = 0;
    int survivors_number = 0;
    int64_t gold_number = 0;
    int exp_number = 0;
    std::vector<std::shared_ptr<ChestSaveData>> chest_list;
    bool is_new_score = false;
    int64_t merit_number = 0;
    float stage_time = 0;
    std::vector<engine::Ref<engine::GameObject>> _death_enemy_effect;
    int _all_enemy_number = 0;

    // Makes the manager on an object kept across scene loads, or answers the live one.
    static StageDataManage* CreatePersistent();

    // Stage run.
    void InitStage();
    void InitOrdinaryScenes();
    void InitEndlessScenes();
    void InitBossScenes();
    void InitChallengeModeScenes();
    void SetSceneState(int _dayTime, int _degrees);
    void ChangeCamera(int _degrees);
    void Kill_Enemy(int _enemy_id);
    void Kill_BOSS(int _id);
    void RescueNumber();
    int64_t GetStageGold(int64_t _gold_number) const;
    int Remaining_Enemy() const;
    int GetKillEnemy() const { return Remaining_Enemy(); }
    void AddEnemyEffect(engine::GameObject* _obj);
    void AddMeritNumber(int64_t _number) { merit_number += _number; }
    int GetKillNumber() const { return kill_enemy; }
    int GetKillBOSS() const { return kill_boss; }
    int GetRescueNumber() const { return rescue_number; }
    int64_t GetGoldNumber() const { return gold_number; }
    int GetExpNumber() const { return exp_number; }
    int64_t GetMeritNumber() const { return merit_number; }
    int GetBossID(int _stage_id) const;

    // Stage end.
    void StageOver();
    void StageOverByNormal();
    void StageOverBySpecial();
    void StageOverByChallenge();
    static int GetScoreNumber(int _score, const std::vector<int>& _score_list);
    void ReceiveAwards();
    void UpReward();
    void SpecialReward();
    void SaveData();
    void LoadData();
    int GetScore() const { return _stage_score; }
    int GetSurvivorsNumber() const { return survivors_number; }
    int GetStarNumber() const { return _star_number; }
    int GetLastStarNumber() const { return _last_star_number; }
    const std::vector<int>& GetReward() const { return _reward_list; }
    std::vector<int> GetRewardList() const;
    float GetScorePro() const;
    int GetStarNumber(int _ID) const;

    // The level name of the SDK's level calls: stage id "_" stage type.
    std::string LevelName() const;

    std::string ClassName() const override { return "StageDataManage"; }

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    bool over_done_ = false;            // StageOver has run for this run
    bool up_reward_done_ = false;       // UpReward has paid for this run
    bool special_reward_done_ = false;  // SpecialReward has paid for this run
    bool up_doubled_ = false;           // the guide's raised figures have been shown doubled
    bool guide_raised_ = false;  // this run won the guided first stage and was raised at its end
    bool loaded_ = false;        // the save was read; nothing is written before
};

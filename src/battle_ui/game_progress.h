// The battle screen's stage bar (wave segments, or score segments on special stages), the
// boss health bar and warning, and the score ring that follows the special bar.
#pragma once

#include <vector>

#include "data/stage_time.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/resources/resources.h"

namespace engine {
class Animator;
}

struct ProgressStruct {
    engine::Ref<engine::GameObject> obj;
    bool is_boss = false;
    int time = 0;
};

class GameProgress : public engine::Behaviour {
  public:
    static engine::Ref<GameProgress> _GameProgress;

    float alllength = 551;
    float height = 24;
    float boss_Bloodlength = 369;
    int max_score = 10000;
    float game_Alltime = 0;
    float public_image_w = 0;
    float boss_image_w = 0;
    std::vector<ProgressStruct> progress_list;
    std::vector<int> superGameProgressdata;
    bool is_superGameProgress = false;
    bool is_openscore = false;
    bool is_RefreshBossBlood = false;
    int ProgressCount = 0;
    int wavenumber = 0;

    engine::Ref<engine::GameObject> progress_root, progress_parent, BossBlood, boss_iamge,
        super_scoreProgress, super_ProgressFill, icon_image, rank_iamge;
    engine::PrefabRef public_progress, boss_progress, diam_small_progress, diam_Big_progress;
    std::string public_sprite, boss_sprite, airdrop_primary_sprite, airdrop_replace_sprite;
    engine::Ref<engine::Animator> gaming_anim;  // the battle screen's animator
    engine::Ref<engine::Animator> own_anim;

    void CalculationProgress(const std::vector<DataStruct::StageTime>& stageTimes);
    void InitSuperProgress(const std::vector<int>& pro_list);
    void addCount();
    void InitBossBoold();
    void InitBossBlood();
    engine::Routine BossTipAnim();
    void StartBossTipAnim();
    // The flying boss picture lands on the boss bar, which then shows and grows (no caller yet).
    engine::Routine BossDiaplay();
    void StartBossDiaplay();
    void DestroyGameProgress();
    void CloseScore();

  protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

  private:
    struct Entry {
        int time;
        bool is_boss;
    };
    void Build(const std::vector<Entry>& entries);
    engine::Routine PlayProgress();
    engine::Routine BossBoolMove();
    void BossBloodText();
    void CalculationSuperprogress(int score);
    void UpdataScore(int now, int best);
    int Score() const;
    int Best() const;
};

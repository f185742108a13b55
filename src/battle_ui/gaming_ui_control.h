// The battle screen: kill counter, pause window with the stage's tasks, role switch, coin
// counter, the start countdown, the game-over bar, the challenge counter, edge arrows and the
// task and achievement pop-ups. One lives at a time and it is kept across scene loads.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "battle_ui/battle_ui_services.h"
#include "battle_ui/economy_calls.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/resources/resources.h"
#include "engine/ui/ui_all.h"

namespace engine {
class Animator;
}

class GamingUIControl : public engine::Behaviour {
  public:
    static constexpr const char* kPrefab = "UI/GamingUI";
    static engine::Ref<GamingUIControl> _GamingUIControl;

    float gameover_progress_width = 300;
    float gameover_progress_height = 20;
    float gameover_progress_time = 3;
    float gameover_progress_tmptime = 0;
    bool is_OpenStopPlane = false;
    bool is_updata_gameover_progress = false;
    bool is_Updata_ChallengeModel = false;

    using Obj = engine::Ref<engine::GameObject>;
    using Txt = engine::Ref<engine::Text>;

    Obj UIRoot, Kill_plane, gameProgress, coin_display, switchrole, attributeandskill_palne,
        dropitem_tip_palne, boss_Image_1, boss_Image_2;
    Obj PauseButton, PausePlane, PausePlane_ChallengeModel, PausePlane_Back, BackMain,
        BackMain_ChallengeModel, gameing_task_parent;
    engine::PrefabRef gameing_task_obj;
    Txt beginTimeText;
    Obj beginMask;
    Obj Gameprogress_ChallengeModel, Gameprogress_Image_ChallengeModel, BossComing_ChallengeModel,
        Settlement_ChallengeModel;
    Txt Gameprogress_Text_ChallengeModel, Gameprogress_Tip_ChallengeModel;
    Obj getcoin_parent;
    engine::PrefabRef getcoin_obj;
    Txt coin_text;
    Obj gameover_progress_parent, gameover_progress;
    Obj achievePop, achiveUnit;
    engine::PrefabRef achiveUnit_pref;  // builds further pop-ups like achiveUnit
    Obj Arrow_parent;
    engine::PrefabRef boss_image, public_image, role_image;
    engine::Ref<engine::Animator> gaming_anim;

    std::vector<Obj> task_lists;
    std::vector<Obj> ArrowList;
    std::vector<Obj> ahiveUnitList;

    // Texts set by InitText and FontLaugSize.
    Txt frag_text, bosscome_text, bosscome_challenge_text, stop_text, stop_challenge_text,
        task_text, main_menu_text, continue_text, continue_challenge_text;
    // The result window's fixed texts, victory panel and defeat panel (`_defent`); bound to the
    // result screen of the battle when the screen opens.
    Txt settle_kills_text, settle_kills_text_defent, settle_save_text, settle_save_text_defent,
        settle_survivals_text, settle_survivals_text_defent, settle_boss_text,
        settle_boss_text_defent, settle_reward_text, settle_reward_text_defent;
    Txt settle_gold_text, settle_gold_text_defent, settle_exp_text, settle_exp_text_defent;
    Txt settle_better_reward_text, settle_better_reward_mask_text, settle_better_reward_text_defent,
        settle_better_reward_mask_text_defent;
    Txt settle_buttontips_text, settle_buttontips_mask_text, settle_buttontips_text_defent,
        settle_buttontips_mask_text_defent;
    Txt settle_receive_text, settle_receive_text_defent, settle_restart_text,
        settle_restart_text_defent;

    void OpenGameingUI(int specialType);
    void InGameScene();
    void UpFrag(int frag, int type);
    void StopGame();
    void ContinueGame();
    void BackUIScence();
    void OpenStopWin_Aim();
    void CloseStopWin_Aim();
    void ChangeRole();
    void ChangeRole_Open();
    void ChangeRole_Close();
    void ChangeRole_Updata();
    static std::string GetIcon(int m_type);
    // The pop-up picture of an achievement by its record's type and level; none when absent.
    static std::string AchievementIcon(int id);
    void GameOver();
    void UpdataCoin(int64_t m_coin);
    void GetCoinAnimtion(float pos_x, float pos_y, int64_t m_number);
    void InitGameOverProgress(float seconds);
    void InitChallengeModelLevel(int difficulty);
    void UpdataChallengeModelLevel(int now_level, int all_level);
    void InitChallengeModelBossCaution();
    engine::GameObject* CloneArrow(bool is_boos);
    void PopAhivelLayer(int id, int type);
    void InitText();
    // Points the result-window text fields at the battle's result screen, when it has one.
    void BindSettlementTexts();
    void FontLaugSize();
    void OpenTask(const std::vector<BattleUiToEconomy::TaskRow>& tasks);

    // Between InGameScene and End321: the countdown holds game time at 0.
    bool IsCounting() const { return is_counting_; }
    void EndCountdown() { is_counting_ = false; }

    ENGINE_METHODS(GamingUIControl, Behaviour, ENGINE_METHOD(GamingUIControl, OpenStopWin_Aim),
                   ENGINE_METHOD(GamingUIControl, CloseStopWin_Aim))

  protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

  private:
    void SetActive(const Obj& o, bool on);
    void DestroyTasks();
    void SetGridLayout(bool on);
    engine::Routine HideLater(Obj obj, float seconds);
    engine::Routine BossCautionClose();
    bool is_counting_ = false;
    bool is_duplicate_ = false;
};

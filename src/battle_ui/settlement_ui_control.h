// The result screen of an ordinary stage: closes the stage run, rolls up what it earned, fills
// the star bar with its chest flights, offers the better reward and leads back or restarts.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "battle_ui/completion_conditions_obj.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/resources/resources.h"
#include "engine/schedule/routine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "services/result_screen.h"
#include "services/roll.h"
#include "services/settlement_type.h"

namespace engine {
class Animator;
class Transform;
}  // namespace engine

class SettlementUIControl : public ResultScreen {
  public:
    static engine::Ref<SettlementUIControl> _SettlementUIControl;
    static constexpr const char* kTemplate = "UI/SettlementUIControl";
    static constexpr const char* kController = "Anim/SettlementUI";

    // Set by the template.
    engine::Ref<engine::GameObject> settlement_plane_v;
    engine::Ref<engine::GameObject> settlement_plane_d;
    engine::Ref<engine::GameObject> GameOver_plane;
    engine::Ref<engine::GameObject> GameOverWin;
    std::vector<CompletionConditions_obj> completionConditions;
    std::vector<engine::Ref<engine::GameObject>> progress_bar;
    std::vector<engine::Ref<engine::GameObject>> boxlist;
    engine::Ref<engine::GameObject> box_parent;
    engine::PrefabRef boxMove_obj;  // the flying chest, with a child "宝箱"
    engine::Ref<engine::GameObject> boxUp_tip;
    engine::Ref<engine::GameObject> Restart_button;

    // Set by the screen.
    SettlementType settlementType = SettlementType::none;
    engine::Ref<engine::Text> kill_text, save_text, survivals_text, boss_text, coin_text,
        getcoin_text, exp_text;
    engine::Ref<engine::GameObject> Better_Reward, Gray_Mask, BackButton;
    float progress_bar_width = 0;
    float progress_bar_height = 0;
    std::vector<engine::Ref<engine::GameObject>> boxlist_temp;
    int boxup_index = 0;
    int tmp_index = 0;
    int times = 0;
    float wait_Progress = 0.016f;  // seconds between two passes of the star fill

    void VictoryInterface();
    void DefeatInterface();
    void GameOver_An();
    void IsCompetent_An_center();
    void IsCompetent_An_end();
    void MoreReward_An_Center();
    void MoreReward_An_End();
    void CloseSettlementWin_Aim();
    // The better-reward button: once per run, by a rewarded video (free on the guided win).
    void BetterReward();
    void Back();
    void Restart();
    bool IsCompetent(RollType type) const;
    float StarProgress() const;

    // Whether this run is the guided first win, whose better reward is free.
    bool IsGuideFreeRun() const { return guide_free_; }

    // The screen's widget tree, its animator and this component, under the parent.
    static engine::GameObject* Build(engine::Transform* parent);

    std::string ClassName() const override { return "SettlementUIControl"; }
    ENGINE_METHODS(SettlementUIControl, ResultScreen,
                   ENGINE_METHOD(SettlementUIControl, GameOver_An),
                   ENGINE_METHOD(SettlementUIControl, IsCompetent_An_center),
                   ENGINE_METHOD(SettlementUIControl, IsCompetent_An_end),
                   ENGINE_METHOD(SettlementUIControl, MoreReward_An_Center),
                   ENGINE_METHOD(SettlementUIControl, MoreReward_An_End),
                   ENGINE_METHOD(SettlementUIControl, CloseSettlementWin_Aim))

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    void OnRollEnded(const Roll& roll) override;

  private:
    void Open(SettlementType type);
    void Init();
    void SettlementData();
    engine::Routine PlayProgress();
    void BoxMove(int r);
    void ShowEndButtons();
    void BetterReward_True();
    void PlayBoxUpgrade(int index);
    engine::Animator* Anim() const;

    bool first_enabled_ = false;
    bool guide_free_ = false;  // the run that just won the guided first stage
};

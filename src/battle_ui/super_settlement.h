// The result screen of the endless and boss stages: the run's kills or bosses against the best,
// gold, experience, picked-up coins and diamonds, a bar of three star segments each sending a
// diamond to the counter, a better reward that pays the whole reward once more, and home.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/math/vector.h"
#include "engine/resources/resources.h"
#include "engine/schedule/routine.h"
#include "engine/ui/text.h"
#include "services/result_screen.h"

namespace engine {
class Animator;
class Transform;
}  // namespace engine

// The figures of one result.
struct InitSuperSettlementData {
    int kills = 0;
    int highestScore = 0;
    bool is_newrecord = false;
    int64_t goldnumber = 0;
    int expnumber = 0;
    std::vector<int> diamnumber;  // running totals of the diamonds per earned star
    int now_score = 0;
    std::vector<int> Score_standard;
};

class SuperSettlement : public ResultScreen {
  public:
    static engine::Ref<SuperSettlement> _SuperSettlement;
    static constexpr const char* kTemplate = "UI/SuperSettlement";
    static constexpr const char* kController = "Anim/SuperSettlement";

    // Set by the template.
    engine::Ref<engine::GameObject> settlement_plane;
    engine::Ref<engine::GameObject> GameOverWin;
    engine::Ref<engine::Text> kill_text, killNumber, historyscore;
    engine::Ref<engine::GameObject> new_Record, rank_button;
    engine::Ref<engine::Text> coin_text, getcoin_text, exp_text, diam_text;
    engine::Ref<engine::GameObject> restart_button, Better_Reward, Gray_Mask, backhome_button;
    std::vector<engine::Ref<engine::GameObject>> progress_bar;
    engine::Ref<engine::GameObject> Daim_An_parent;
    engine::PrefabRef Daim_An;
    engine::Ref<engine::GameObject> Daim_An_targe;

    // Set by the screen.
    InitSuperSettlementData SuperSettlementData;
    float progress_bar_width = 0;
    float progress_bar_height = 0;
    int times = 0;
    engine::Color public_color;
    engine::Color new_color;
    float wait_Progress = 0.016f;
    float wait_Diam = 0.016f;

    void SurperSettlementInterface();
    void GameOver_An(int type);
    void CloseSuperSettlementWin_Aim();
    void BetterReward();
    void BackHome();
    void OpenRank();

    static engine::GameObject* Build(engine::Transform* parent);

    std::string ClassName() const override { return "SuperSettlement"; }

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    bool RollEndStopsCount(RollType type) const override;

  private:
    engine::Routine PlayProgress();
    engine::Routine DiamMove(int index);
    void ShowEndButtons();
    void BetterReward_True();
    engine::Animator* Anim() const;

    bool first_enabled_ = false;
};

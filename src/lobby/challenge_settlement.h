// The result screen of a challenge battle: ends the battle once (a defeat spends an attempt),
// rolls the battle's figures and medals, doubles them once for a rewarded video, and leads back
// to the lobby, which reopens the challenge screen.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "services/result_screen.h"
#include "services/settlement_type.h"

namespace engine {
class Animator;
class Transform;
}  // namespace engine

class ChallengeSettlement : public ResultScreen {
  public:
    static engine::Ref<ChallengeSettlement> _ChallengeSettlement;
    static constexpr const char* kTemplate = "UI/ChallengeSettlement";
    static constexpr const char* kController = "Anim/ChallengeSettlement";

    // Set by the template.
    engine::Ref<engine::GameObject> GameOver_Plane, ChallengeSettlement_Plane;
    engine::Ref<engine::Image> settlement_Image;
    engine::Ref<engine::Text> save_Text, survivals_Text, killboss_Text, coin_Text, getcoin_Text,
        exp_Text, medal_Text;
    engine::Ref<engine::GameObject> Better_Reward, Gray_Mask, BackButton;

    // Set by the screen.
    SettlementType settlementState = SettlementType::none;
    int64_t medalnumber = 0;

    void ChallengeSettlementInterface(SettlementType m_settlementState);
    void GameOver_An();
    void BetterReward();
    void Back();
    void CloseSettlementWin_Aim();

    static engine::GameObject* Build(engine::Transform* parent);

    std::string ClassName() const override { return "ChallengeSettlement"; }

  protected:
    void Awake() override;
    void OnDestroy() override;
    void OnRollStarted(const Roll& roll) override;
    bool RollEndStopsCount(RollType type) const override;

  private:
    void SetData();
    void SettlementData();
    void SettlementTip();
    void BetterReward_True();
    engine::Animator* Anim() const;
};

/*
 * Passes enemy-side calls on to the lobby's shared instances. Each is looked up at the moment of
 * the call, so none is held between calls. Where one is missing, queries answer 0 and commands do
 * nothing.
 */
#include "enemies/lobby_calls.h"

#include "lobby/challenge_settlement.h"
#include "lobby/challenge_stage_manage.h"
#include "lobby/special_stage_data_manage.h"

namespace EnemiesToLobby {

int IsSpecialStage() {
    SpecialStageDataManage* special = SpecialStageDataManage::_instance.Get();
    return special ? special->IsSpecialStage() : 0;
}

int ChallengeReward() {
    ChallengeStageManage* c = ChallengeStageManage::_instance.Get();
    // A missing manager and a missing record both end as a null rec, so one test covers them.
    auto rec = c ? c->GetStageData() : nullptr;
    return rec ? rec->Reward : 0;
}

void ChallengeLevelUp() {
    if (ChallengeStageManage* c = ChallengeStageManage::_instance.Get()) c->ChallengeLevelUp();
}

void ChallengeDifficultyUp() {
    if (ChallengeStageManage* c = ChallengeStageManage::_instance.Get()) c->ChallengeDifficultyUp();
}

void ChallengeVictoryInterface() {
    if (auto* s = ChallengeSettlement::_ChallengeSettlement.Get())
        s->ChallengeSettlementInterface(SettlementType::victory);
}

}  // namespace EnemiesToLobby

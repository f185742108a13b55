// The enemy side's call into the lobby's special stages; without the manager it answers no
// special stage. The rescued soldiers' roles come through the battle's calls into the lobby.
#pragma once

namespace EnemiesToLobby {

// SpecialStageDataManage._instance.IsSpecialStage(): the open special kind, 0 without one.
int IsSpecialStage();
// ChallengeStageManage._instance: the Reward of GetStageData() (0 without a record),
// ChallengeLevelUp(), ChallengeDifficultyUp(); nothing without the manager.
int ChallengeReward();
void ChallengeLevelUp();
void ChallengeDifficultyUp();
// ChallengeSettlement._ChallengeSettlement.ChallengeSettlementInterface(SettlementType.victory)
void ChallengeVictoryInterface();

}  // namespace EnemiesToLobby

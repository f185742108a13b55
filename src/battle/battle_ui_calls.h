// The battle's calls into the battle screen (GamingUIControl, GameProgress), the settlement
// screens and the battle cameras. Each function is the one place its call is made and is named
// after it; a screen not built yet is wired here with one line once it is. Until then, or
// without the object, a call does nothing and a query answers what the game shows when that
// object is absent.
#pragma once

#include <vector>

#include "data/stage_time.h"

namespace BattleToBattleUi {

void OpenGameingUI(int stage_type);
void InGameScene();
void UpFrag(int value, int stage_type);
void ChangeRoleOpen();
void ChangeRoleClose();
void ChangeRoleUpdata();
void GameOverScreen();
void CalculationProgress(const std::vector<DataStruct::StageTime>& waves);
void InitSuperProgress(const std::vector<int>& stars);
void PlayCameraAnim();
bool HasSnowFX();
void SetSnowFX(bool on);
void DefeatInterface();
void SurperSettlementInterface();
void ChallengeDefeatInterface();

}  // namespace BattleToBattleUi

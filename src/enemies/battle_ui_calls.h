// The enemy side's calls into the battle screen, the air-drop screen, the battle camera and the
// settlement screens. Each function is the one place its call is made; its comment names the
// call it stands for. Without the screen a call does nothing and a query answers none. Every
// call is noted in the enemy call trace, which tests read.
#pragma once

#include "data/role_type.h"

namespace engine {
class GameObject;
}

namespace EnemiesToBattleUi {

// Battle screen.
// GameProgress._instance.addCount()
void GameProgressAddCount();
// GameProgress._instance.StartCoroutine("BossTipAnim")
void GameProgressBossTipAnim();
// UIAirDropControl._instance.AirPlaneAnimal()
void AirPlaneAnimal();
// UIAirDropControl._instance.AddNewDrop(type)
void AddNewDrop(int type);
// CavasScalerContrller._instance.PlayCameraAnim()
void PlayCameraAnim();
// GamingUIControl._GamingUIControl exists (the battle screen is open).
bool HasGamingUI();
// GamingUIControl._GamingUIControl.GameOver()
void GamingUIGameOver();
// GamingUIControl._GamingUIControl.InitGameOverProgress(seconds)
void InitGameOverProgress(float seconds);
// GamingUIControl._GamingUIControl.CloneArrow(is_boos): a copy of public_image or boss_image
// under Arrow_parent; none without the screen.
engine::GameObject* CloneArrow(bool is_boos);
// A copy of GamingUIControl._GamingUIControl.role_image under Arrow_parent; none without it.
engine::GameObject* CloneRoleImage();
// GamingUIControl._GamingUIControl.GetIcon(type) set as the sprite of the icon's "roleicon".
void SetRoleIcon(engine::GameObject* icon, DataStruct::RoleType type);
// GamingUIControl._GamingUIControl.InitChallengeModelBossCaution()
void InitChallengeModelBossCaution();
// Settlement: SettlementUIControl._instance.VictoryInterface()
void VictoryInterface();
// The challenge result screen (through the lobby's door), noted in the trace.
void ChallengeVictoryInterface();

}  // namespace EnemiesToBattleUi

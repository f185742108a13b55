// The calls of the battle screens and of the animation-event relay into the lobby: the novice
// guide and the main menu's animation flags. Each function is the one place its call is made
// and names the call it stands for; without the object a call does nothing and a query answers
// no. The guide's step and the roles are read through the battle's calls into the lobby.
#pragma once

namespace BattleUiToLobby {

// NavalGuideManager._inctence.Set8Obj(on); noted in the battle screens' call trace.
void GuideSet8Obj(bool on);
// MenuMove._MenuMove.EndMove() / MenuMove._MenuMove.is_play = false
void MenuEndMove();
void MenuMoveStopped();
// RoleControl._RoleControl.RoleExplicitBack(true) / RoleControl._RoleControl.CloseRoleShow(false)
void RoleExplicitBack();
void CloseRoleShow();
// MainUIManager._MainUIManager.is_play_menubutton = false
void MenuButtonStopped();
// MainUIManager._MainUIManager.is_play_mapAn
bool IsPlayMapAn();
// ChallengeSettlement._ChallengeSettlement.GameOver_An()
void ChallengeSettlementGameOver();
// SetUp._SetUp.CloseSetUpPlane_Ai()
void CloseSetUpPlane();

}  // namespace BattleUiToLobby

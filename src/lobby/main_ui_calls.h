// The main menu's reads of the lobby's screens and managers it polls for its red dots, and its
// calls into the screens it opens; the reward screens and managers are reached through the
// lobby's calls into the economy. Each function is the one place its call is made and names the
// call it stands for. Counts of screens whose rule is a query over a manager are worked out from
// that manager; a screen's own state reads as the screen being absent.
#pragma once

namespace MainUICalls {

// RoleControl.RoleSatisfyNumber(): roles that can level up now.
int RoleSatisfyNumber();
// PlayerDataManage._instance.Getis_need_AD(): a double-reward video is ready.
bool IsNeedAD();

// SettlementUIControl, SuperSettlement and ChallengeSettlement: each surviving settlement
// screen closes.
void CloseSettlements();
// CommentPop._instence.ShowThisLayer() when the rating pop-up exists.
void ShowCommentPop();
// ChallengeLayer._instense.ShowThisLayer(0).
void ShowChallengeLayer();
// SetUp.OpenSetUpPlane().
void OpenSetUpPlane();
// LevelInformation.ShowThisLayer(), CameraMove.CloseMap(),
// TurntableControl.PersonalInformation().
void OpenLevelInformation();
// RoleControl.CloseRolePlane() / RoleControl.RolePlaneUpdata().
void CloseRolePlane();
void RolePlaneUpdata();

}  // namespace MainUICalls

// The main menu's reads of the screens and managers it polls for its red dots and side buttons,
// and its calls into the screens it opens. Each function is the one place its call is made and
// names the call it stands for. Counts of screens whose rule is a query over a manager are
// worked out from that manager; a screen's own state reads as the screen being absent.
#pragma once

#include <utility>

namespace MainUICalls {

// AchiveLayer.AchiveNumber(): tasks, then achievements, complete and not yet claimed.
std::pair<int, int> AchiveNumber();
// ChestBoxLayer.GetFreeChestNumber(): free chests plus ready chests among the four timed ones.
int GetFreeChestNumber();
// RoleControl.RoleSatisfyNumber(): roles that can level up now.
int RoleSatisfyNumber();
// SevenDay.IsShowRedPoint(): the sign-in dot.
bool SevenDayRedPoint();
// PropControlk._intance.temp_addnumber: props added since the prop panel was last filled.
int PropAddNumber();
// GiftContoler.isShowFirstButton(), isShowExcessButton(), IsShowGiftButton().
bool IsShowFirstButton();
bool IsShowExcessButton();
bool IsShowGiftButton();
// MailLayer._instence.is_upDataRedPoint: false only while the mail page is the open page.
bool MailUpdateRedPoint();
// RouletteDataManger._instance.GetFreeTime(): free spins left.
int RouletteFreeTime();
// ShopDataManage._instance.IsDayReceive(): today's free diamonds wait.
bool ShopDayReceive();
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
// ShopLayer._instence.ShowThisLayer() when the shop exists.
void ShowShopLayer();
// LevelInformation.ShowThisLayer(), CameraMove.CloseMap(),
// TurntableControl.PersonalInformation().
void OpenLevelInformation();
// RoleControl.CloseRolePlane() / RoleControl.RolePlaneUpdata().
void CloseRolePlane();
void RolePlaneUpdata();

}  // namespace MainUICalls

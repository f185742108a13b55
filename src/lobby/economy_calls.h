// The lobby's reads of the reward screens and managers that the main menu polls for its red
// dots and side buttons, and its calls into the reward screens it opens. Each function is the
// one place its call is made and names the call it stands for; without the manager a query
// answers nothing to claim, and a screen's own state reads as the screen being absent.
#pragma once

#include <utility>
#include <vector>

namespace engine {
class GameObject;
}

namespace LobbyToEconomy {

// AchiveLayer.AchiveNumber(): tasks, then achievements, complete and not yet claimed.
std::pair<int, int> AchiveNumber();
// ChestBoxLayer.GetFreeChestNumber(): free chests plus ready chests among the four timed ones.
int GetFreeChestNumber();
// ChestBoxLayer._instenc.ShowThisLayer() / HideThisLayer(), when the chest panel exists.
void ShowChestPanel();
void HideChestPanel();
// SevenDay.IsShowRedPoint(): the sign-in dot (the same rule without the window).
bool SevenDayRedPoint();
// PropControlk._intance.temp_addnumber: props added since the prop panel was last filled.
int PropAddNumber();
// GiftContoler.isShowFirstButton(), isShowExcessButton(), IsShowGiftButton().
bool IsShowFirstButton();
bool IsShowExcessButton();
bool IsShowGiftButton();
// MailLayer._instence.is_upDataRedPoint: false only while the mail page is the open page.
bool MailUpdateRedPoint();
// MailLayer._instence.is_upDataRedPoint = value.
void SetMailUpdateRedPoint(bool value);
// The page of that menu type opens: AchiveLayer._instense.ShowThisLayer() for the tasks,
// MailLayer._instence.ShowThisLayer() for the mail; only the open page takes touches.
void OpenPageContents(int type);
// RouletteDataManger._instance.GetFreeTime(): free spins left.
int RouletteFreeTime();
// TurntableControl.PersonalInformation(), CloseTurnTableEffect(), OpenTurnTableEffect() when
// the wheel's panel exists.
void TurntablePersonalInformation();
void CloseTurnTableEffect();
void OpenTurnTableEffect();
// The settings screen's text refresh of the reward screens, each screen only when it exists:
// AchiveLayer GetText() and SetData(); TaskLayer GetText(); MailLayer GetText() and SetData()
// with the mail detail's GetText(); ChestBoxLayer GetText() and SetData(); and the font sizes
// of AchiveLayer, ChestBoxLayer and ChangeDimonsPop (FontLaugSize()).
void AchievementTexts();
void TaskTexts();
void MailTexts();
void ChestTexts();
void AchievementFontSize();
void ChestFontSize();
void MedalExchangeFontSize();
// ShopDataManage._instance.IsDayReceive(): today's free diamonds wait.
bool ShopDayReceive();
// ShopLayer._instence.ShowThisLayer() when the shop exists.
void ShowShopLayer();
// PropControlk._intance.OpenPropPlane(), the prop side button bouncing.
void OpenPropPlane(engine::GameObject* pressed);
// The ids of MailDataManage._instance._save_data, in the order the letters came; none without
// the manager.
std::vector<int> MailIds();

// ChangeDimonsPop._instence.ShowThisLayer()
void ShowChangeDimonsPop();

}  // namespace LobbyToEconomy

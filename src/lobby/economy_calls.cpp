/*
 * Passes the lobby's questions and commands on to the economy screens and managers. It keeps no
 * state: every call looks its target up afresh and tests it before use, so the lobby may call in
 * before a screen exists or after it is gone. A command without its target does nothing. A query
 * then falls back to 0, false or an empty list, except MailUpdateRedPoint, which falls back to
 * true.
 */
#include "lobby/economy_calls.h"

#include "economy/achievement_data_manage.h"
#include "economy/achive_layer.h"
#include "economy/change_dimons_pop.h"
#include "economy/chest_box_layer.h"
#include "economy/chest_data_manage.h"
#include "economy/gift_pakage_data_manager.h"
#include "economy/mail_cont.h"
#include "economy/mail_data_manage.h"
#include "economy/mail_layer.h"
#include "economy/prop_controlk.h"
#include "economy/roulette_data_manger.h"
#include "economy/seven_day.h"
#include "economy/seven_day_data_manager.h"
#include "economy/shop_data_manage.h"
#include "economy/shop_layer.h"
#include "economy/task_cont_layer.h"
#include "economy/task_data_manage.h"
#include "economy/turntable_control.h"

namespace LobbyToEconomy {

namespace {
// Sign-in keys run from 1 to 8, one more than the days of a week.
constexpr int kSignDays = 8;
}  // namespace

// An entry counts from its completion until its claim flag is set; null entries are skipped. With
// three tasks complete and one of them claimed, the first number is 2.
std::pair<int, int> AchiveNumber() {
    int tasks = 0, achievements = 0;
    if (TaskDataManage::_instance)
        for (const auto& t : TaskDataManage::_instance->GetTaskList())
            if (t && t->is_complete && !t->is_receive) ++tasks;
    if (AchievementDataManage::_instance)
        for (const auto& a : AchievementDataManage::_instance->GetAchiveAllData())
            if (a && a->Is_Complete && !a->Is_Receive) ++achievements;
    return {tasks, achievements};
}

int GetFreeChestNumber() {
    ChestBoxLayer* panel = ChestBoxLayer::_instenc();
    return panel ? panel->GetFreeChestNumber() : 0;
}

void ShowChestPanel() {
    if (ChestBoxLayer* panel = ChestBoxLayer::_instenc()) panel->ShowThisLayer();
}

void HideChestPanel() {
    if (ChestBoxLayer* panel = ChestBoxLayer::_instenc()) panel->HideThisLayer();
}

// An existing sign-in window gives its own answer. Otherwise the dot is worked out from the saved
// sign-in list, and a NowDay below 0 gives no dot.
bool SevenDayRedPoint() {
    if (SevenDay* screen = SevenDay::_instence.Get()) return screen->IsShowRedPoint();
    SevenDayDataManager* days = SevenDayDataManager::_instence.Get();
    if (!days || days->NowDay < 0) return false;
    const auto& signedList = days->_save_data._signedList;
    // Uses find and not operator[], so asking about a day never adds it to the save. A missing key
    // and a key stored as false both count as unsigned.
    auto isSigned = [&](int key) {
        auto it = signedList.find(key);
        return it != signedList.end() && it->second;
    };
    int signedCount = 0;
    for (int key = 1; key <= kSignDays; ++key)
        if (isSigned(key)) ++signedCount;
    // NowDay starts at 0 while keys start at 1, hence the + 1. With NowDay 2 and keys 1 to 3
    // signed, today is done and the dot is off. With keys 1 to 7 signed the count of 7 passes this
    // test, and the next line lights the dot for key 8. Once all 8 are signed, that line turns it
    // off.
    if (isSigned(days->NowDay + 1) && signedCount < 7) return false;
    return signedCount < kSignDays;
}

int PropAddNumber() {
    return PropControlk::_intance ? PropControlk::_intance->temp_addnumber : 0;
}

void OpenPropPlane(engine::GameObject* pressed) {
    if (PropControlk::_intance) PropControlk::_intance->OpenPropPlane(pressed);
}

// The button depends on whether the manager's list holds anything at the moment of the call. The
// next two queries work the same way on their own lists.
bool IsShowFirstButton() {
    return GiftPakageDataManager::_instence &&
           !GiftPakageDataManager::_instence->GetFirstGift().empty();
}

bool IsShowExcessButton() {
    return GiftPakageDataManager::_instence &&
           !GiftPakageDataManager::_instence->GetExcessGift().empty();
}

bool IsShowGiftButton() {
    return GiftPakageDataManager::_instence &&
           !GiftPakageDataManager::_instence->GetGiftID().empty();
}

bool MailUpdateRedPoint() {
    // Without the mail page it cannot be the open page.
    MailLayer* layer = MailLayer::_instence();
    return !layer || layer->is_upDataRedPoint;
}

// Without the mail page the value is dropped, and MailUpdateRedPoint goes on answering true.
void SetMailUpdateRedPoint(bool value) {
    if (MailLayer* layer = MailLayer::_instence()) layer->is_upDataRedPoint = value;
}

// Touch is set on both pages at every call, so opening one also shuts the other off. Type 3 makes
// the task page untouchable and shows the mail. A type other than 0 and 3 shows neither page and
// leaves both untouchable.
void OpenPageContents(int type) {
    constexpr int kTasks = 0, kMail = 3;
    if (AchiveLayer* layer = AchiveLayer::_instense()) {
        layer->SetTouchable(type == kTasks);
        if (type == kTasks) layer->ShowThisLayer();
    }
    if (MailLayer* layer = MailLayer::_instence()) {
        layer->SetTouchable(type == kMail);
        if (type == kMail) layer->ShowThisLayer();
    }
}

int RouletteFreeTime() {
    return RouletteDataManger::_instance ? RouletteDataManger::_instance->GetFreeTime() : 0;
}

void TurntablePersonalInformation() {
    if (TurntableControl* t = TurntableControl::_inatance.Get()) t->PersonalInformation();
}

void CloseTurnTableEffect() {
    if (TurntableControl* t = TurntableControl::_inatance.Get()) t->CloseTurnTableEffect();
}

void OpenTurnTableEffect() {
    if (TurntableControl* t = TurntableControl::_inatance.Get()) t->OpenTurnTableEffect();
}

void AchievementTexts() {
    if (AchiveLayer* page = AchiveLayer::_instense_.Get()) {
        page->GetText();
        page->SetData();
    }
}

// Only the texts are fetched again here; unlike the achievement, mail and chest refreshes, no
// SetData follows.
void TaskTexts() {
    if (TaskContLayer* detail = TaskContLayer::_instense_.Get()) detail->GetText();
}

// The open letter is looked up separately from the mail page, so its texts refresh even when the
// page itself is absent.
void MailTexts() {
    if (MailLayer* mail = MailLayer::_instence()) {
        mail->GetText();
        mail->SetData();
    }
    if (MailCont* letter = MailCont::_instence()) letter->GetText();
}

void ChestTexts() {
    if (ChestBoxLayer* chests = ChestBoxLayer::_instenc()) {
        chests->GetText();
        chests->SetData();
    }
}

void AchievementFontSize() {
    if (AchiveLayer* page = AchiveLayer::_instense_.Get()) page->FontLaugSize();
}

void ChestFontSize() {
    if (ChestBoxLayer* chests = ChestBoxLayer::_instenc()) chests->FontLaugSize();
}

void MedalExchangeFontSize() {
    if (ChangeDimonsPop* medals = ChangeDimonsPop::_instence.Get()) medals->FontLaugSize();
}

bool ShopDayReceive() {
    return ShopDataManage::_instance && ShopDataManage::_instance->IsDayReceive();
}

void ShowShopLayer() {
    if (ShopLayer* shop = ShopLayer::_instence()) shop->ShowThisLayer();
}

// Returns a fresh list of ids, so the caller can keep it or walk it while the saved letters
// change.
std::vector<int> MailIds() {
    std::vector<int> ids;
    if (MailDataManage::_instance)
        for (const auto& m : MailDataManage::_instance->_save_data) ids.push_back(m._id);
    return ids;
}

void ShowChangeDimonsPop() {
    if (ChangeDimonsPop* pop = ChangeDimonsPop::_instence.Get()) pop->ShowThisLayer();
}

}  // namespace LobbyToEconomy

#include "lobby/economy_calls.h"

#include <algorithm>

#include "economy/achievement_data_manage.h"
#include "economy/achive_layer.h"
#include "economy/chest_data_manage.h"
#include "economy/gift_pakage_data_manager.h"
#include "economy/mail_data_manage.h"
#include "economy/mail_layer.h"
#include "economy/roulette_data_manger.h"
#include "economy/seven_day.h"
#include "economy/seven_day_data_manager.h"
#include "economy/shop_data_manage.h"
#include "economy/task_data_manage.h"

namespace LobbyToEconomy {

namespace {
// Paid chests whose timers run: the four added first.
constexpr size_t kTimerSlots = 4;
constexpr int kSignDays = 8;
}  // namespace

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
    ChestDataManage* chests = ChestDataManage::_instance.Get();
    if (!chests) return 0;
    chests->UpdateChestList();
    int n = static_cast<int>(chests->_free_chest.size());
    const size_t slots = std::min(kTimerSlots, chests->_pay_chest.size());
    for (size_t i = 0; i < slots; ++i) {
        const auto& c = chests->_pay_chest[i];
        // A chest waits for its timer until the chest panel starts it.
        if (c && c->_is_open_time && c->IsOverdue()) ++n;
    }
    return n;
}

bool SevenDayRedPoint() {
    if (SevenDay* screen = SevenDay::_instence.Get()) return screen->IsShowRedPoint();
    SevenDayDataManager* days = SevenDayDataManager::_instence.Get();
    if (!days || days->NowDay < 0) return false;
    const auto& signedList = days->_save_data._signedList;
    auto isSigned = [&](int key) {
        auto it = signedList.find(key);
        return it != signedList.end() && it->second;
    };
    int signedCount = 0;
    for (int key = 1; key <= kSignDays; ++key)
        if (isSigned(key)) ++signedCount;
    if (isSigned(days->NowDay + 1) && signedCount < 7) return false;
    return signedCount < kSignDays;
}

int PropAddNumber() {
    // PropControlk._intance.temp_addnumber: the prop panel is not in the lobby.
    return 0;
}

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

void SetMailUpdateRedPoint(bool value) {
    if (MailLayer* layer = MailLayer::_instence()) layer->is_upDataRedPoint = value;
}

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

bool ShopDayReceive() {
    return ShopDataManage::_instance && ShopDataManage::_instance->IsDayReceive();
}

void ShowShopLayer() {
    // ShopLayer._instence.ShowThisLayer()
}

std::vector<int> MailIds() {
    std::vector<int> ids;
    if (MailDataManage::_instance)
        for (const auto& m : MailDataManage::_instance->_save_data) ids.push_back(m._id);
    return ids;
}

}  // namespace LobbyToEconomy

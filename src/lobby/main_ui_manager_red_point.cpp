// The main screen's free-diamond hint, red dots and side buttons.
#include "data/player_data_manage.h"
#include "data/read_mail_data.h"
#include "lobby/economy_calls.h"
#include "lobby/main_ui_calls.h"
#include "lobby/main_ui_manager.h"
#include "lobby/ui_level_control.h"
#include "services/ui_data_manger.h"

namespace {

// An unset reference is skipped, so the methods below can pass dots and buttons without testing
// them first.
void Show(const engine::Ref<engine::GameObject>& obj, bool on) {
    if (obj) obj->SetActive(on);
}

void SetNumber(const engine::Ref<engine::Text>& field, int n) {
    if (field) field->SetText(std::to_string(n));
}

// Looks for a child called "Effect" under the button. A missing button or child gives an empty
// reference, which Show later skips.
engine::Ref<engine::GameObject> EffectOf(const engine::Ref<engine::GameObject>& button) {
    if (!button) return {};
    engine::Transform* dot = button->GetTransform()->Find("Effect");
    return dot ? engine::Ref<engine::GameObject>(dot->GetGameObject())
               : engine::Ref<engine::GameObject>();
}

// The level control's value wins while that object exists; the player data is only the fallback,
// and 0 stands for neither being there.
int NewestStage() {
    if (UILevelControl::_instance) return UILevelControl::_instance->now_LevelID;
    return PlayerDataManage::_instance ? PlayerDataManage::_instance->GetNowLevelID() : 0;
}

}  // namespace

// is_playerDimAnim is true while the tip is not playing. Each branch flips it, so an animation
// starts only when the free state changes and repeated calls don't restart it.
void MainUIManager::UpdateDiamondTips() {
    engine::Animator* anim = ScreenAnimator();
    const bool free = LobbyToEconomy::ShopDayReceive();
    if (is_playerDimAnim && free) {
        is_playerDimAnim = false;
        if (anim) anim->Play("FreeDiamondsTips", kDiamondTipsLayer);
    } else if (!is_playerDimAnim && !free) {
        is_playerDimAnim = true;
        if (anim) anim->Play("None", kDiamondTipsLayer);
    }
}

// With 2 tasks and 1 achievement both small dots light and the shared dot shows 3. At a sum of 0
// the old text stays, since its dot is hidden.
void MainUIManager::UpdateRedPoints() {
    const auto [tasks, achievements] = LobbyToEconomy::AchiveNumber();
    Show(testPointSmall, tasks > 0);
    Show(achivePointSmall, achievements > 0);
    const int sum = tasks + achievements;
    Show(achivePoint, sum != 0);
    if (sum != 0) SetNumber(achiveNumber, sum);
    const int chests = LobbyToEconomy::GetFreeChestNumber();
    Show(chestPoint, chests > 0);
    SetNumber(chestNumber, chests);
}

void MainUIManager::RoleRedPoint() {
    const int n = MainUICalls::RoleSatisfyNumber();
    Show(role_redpoint, n > 0);
    if (n > 0) SetNumber(role_redpoint_text, n);
}

// Counts the letters that can be claimed now. Of three listed letters with one of type 2, all
// three count while a video is ready, but only one counts without it.
void MainUIManager::MailRedPoint(int is_refresh) {
    const std::vector<int> mails = LobbyToEconomy::MailIds();
    if (mails.empty()) {
        Show(mailPoint, false);
        return;
    }
    // Only the free letters can be claimed without a ready video.
    const bool video = MainUICalls::IsNeedAD();
    int waiting = 0;
    for (int id : mails) {
        auto row =
            ReadMailData::_instance ? ReadMailData::_instance->MailDataList.Find(id) : nullptr;
        // An id without a row in the mail table never counts as waiting.
        if (row && (video || row->Type == 2)) ++waiting;
    }
    // The dot goes as soon as no letter waits, even while the mail page is open.
    if (waiting == 0) {
        Show(mailPoint, false);
        return;
    }
    // Passing 1 gets past this gate. Otherwise a false MailUpdateRedPoint leaves the dot and its
    // number as they were.
    if (!LobbyToEconomy::MailUpdateRedPoint() && is_refresh != 1) return;
    Show(mailPoint, true);
    SetNumber(mailNumber, video ? static_cast<int>(mails.size()) : waiting);
}

// A call with 1 finds the dots and decides which buttons show; other values only refresh the dots,
// so they rely on an earlier call with 1.
void MainUIManager::UpdataMapLeftButton(int is_init) {
    if (is_init == 1) {
        turntable_red = EffectOf(turntable_button);
        first_gift_red = EffectOf(first_gift_button);
        limited_gift_red = EffectOf(limited_gift_button);
        sign_red = EffectOf(sign_button);
        prop_red = EffectOf(prop_button);
        for (const auto* b : {&turntable_button, &first_gift_button, &limited_gift_button,
                              &sign_button, &prop_button})
            if (*b && UIDataManger::_UIDataManger)
                UIDataManger::_UIDataManger->AddTriggersListenerLight(b->Get(), false);
        // Below the stage limit these four buttons are hidden whatever the economy offers. The
        // roulette button is not bound by this limit and is decided separately.
        if (NewestStage() < kSideButtonsStage) {
            Show(first_gift_button, false);
            Show(limited_gift_button, false);
            Show(sign_button, false);
            Show(prop_button, false);
        } else {
            Show(first_gift_button, LobbyToEconomy::IsShowFirstButton());
            Show(limited_gift_button, LobbyToEconomy::IsShowExcessButton());
            Show(sign_button, true);
            Show(prop_button, true);
        }
        // A pack on offer takes the roulette's place while no video is ready.
        Show(turntable_button, !(LobbyToEconomy::IsShowGiftButton() && !MainUICalls::IsNeedAD()));
    }
    SideButtonDots();
}

void MainUIManager::SideButtonDots() {
    UIDataManger* toolkit = UIDataManger::_UIDataManger.Get();
    Show(turntable_red, LobbyToEconomy::RouletteFreeTime() > 0);
    Show(first_gift_red, toolkit && toolkit->gift_red_show);
    Show(limited_gift_red, toolkit && toolkit->gift_red_show_ex);
    Show(sign_red, LobbyToEconomy::SevenDayRedPoint());
    Show(prop_red, LobbyToEconomy::PropAddNumber() > 0);
    // This must stay last: it hides all five dots over whatever the calls above have just set.
    if (map_left_red_display)
        for (const auto* dot :
             {&turntable_red, &first_gift_red, &limited_gift_red, &sign_red, &prop_red})
            Show(*dot, false);
}

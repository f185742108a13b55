/*
 * Chooses which gift window opens and what its buttons do. ShowThisLayer goes through SetData,
 * which asks GiftPakageDataManager for the first gift on offer, then fills and opens the matching
 * popup, or hands a kind other than 1 to ExcGift. A take runs in a fixed order: check the popup,
 * close it, let GetReward grant the pack, show GiftPop, refresh the lobby buttons. rewardThreeID
 * carries the pack from SetData to FirstRewardButton, while the four-pack window reads the id from
 * its page.
 */
#include "economy/gift_contoler.h"

#include <cstdio>

#include "data/instance_field.h"
#include "data/read_gift_pakage_data.h"
#include "economy/exc_gift.h"
#include "economy/gift_pakage_data_manager.h"
#include "economy/gift_pop.h"
#include "economy/gift_scorll_rect.h"
#include "engine/tween/tweens.h"
#include "lobby/economy_calls.h"
#include "lobby/main_ui_manager.h"
#include "services/audio_manager.h"
#include "services/popup_window.h"
#include "services/ui_data_manger.h"

engine::Ref<GiftContoler> GiftContoler::_instence;

namespace {

void Play(EffectSoundType sound) {
    if (AudioManager::_instance) AudioManager::_instance->PlayEffecctSound(sound, false);
}
void Pulse(engine::GameObject* go) {
    if (UIDataManger::_UIDataManger && go) UIDataManger::_UIDataManger->ButtonScale(go);
}
GiftPakageDataManager* Gifts() {
    return GiftPakageDataManager::_instence.Get();
}

}  // namespace

// Publishes the instance that GiftFourUnit calls back through. It touches no widget field, so it
// does not depend on how far Build has got.
void GiftContoler::Awake() {
    InstanceField::Publish(_instence, this);
}

void GiftContoler::OnDestroy() {
    InstanceField::Clear(_instence, this);
}

void GiftContoler::Start() {
    auto light = [](engine::Button* b) {
        if (b && UIDataManger::_UIDataManger)
            UIDataManger::_UIDataManger->AddTriggersListenerLight(b->GetGameObject(), false);
    };
    if (firstCloseButton) {
        firstCloseButton->OnClick().Subscribe([this] { FirstCloseButton(); }, this);
        light(firstCloseButton.Get());
    }
    if (firstRewardbutton) {
        firstRewardbutton->OnClick().Subscribe([this] { FirstRewardButton(); }, this);
        light(firstRewardbutton.Get());
    }
    if (leftScrollButton)
        leftScrollButton->OnClick().Subscribe([this] { OnLeftScrollButton(); }, this);
    if (rightScrollButton)
        rightScrollButton->OnClick().Subscribe([this] { OnRightScrollButton(); }, this);
}

// Days are folded into the hours, so a span of 1 day 23 h 5 min 9 s gives 1 * 24 + 23 and prints
// 47:05:09. A zero or negative part prints as 00, and hours above 99 keep all their digits, since
// the format sets only a minimum width.
std::string GiftContoler::TimeStr(engine::TimeSpan span) {
    auto two = [](int64_t v) {
        if (v <= 0) return std::string("00");
        char buf[24];
        std::snprintf(buf, sizeof buf, "%02lld", static_cast<long long>(v));
        return std::string(buf);
    };
    const int64_t hours = static_cast<int64_t>(span.Days()) * 24 + span.Hours();
    return "限购时间：" + two(hours) + ":" + two(span.Minutes()) + ":" + two(span.Seconds());
}

void GiftContoler::ShowThisLayer(int type) {
    Play(EffectSoundType::SmallButton);
    SetData(type);
    // The flag is cleared even when SetData found nothing to show; FirstRewardButton sets
    // gift_red_show again.
    if (UIDataManger* ui = UIDataManger::_UIDataManger.Get()) {
        if (type == 1)
            ui->gift_red_show = false;
        else
            ui->gift_red_show_ex = false;
    }
}

void GiftContoler::FadeMaskOut() {
    if (!mask) return;
    mask->GetGameObject()->SetActive(true);
    // The callback holds its own handle to the mask instead of this, and tests it again because
    // the mask may be gone when the fade ends.
    engine::Ref<engine::Image> m = mask;
    engine::Tweens::Fade(mask.Get(), 0, 0.2f).OnComplete([m] {
        if (m) m->GetGameObject()->SetActive(false);
    });
}

void GiftContoler::SetData(int type) {
    if (type != 1) {
        if (ExcGift* exc = ExcGift::_instence.Get()) exc->OpenThisLayer();
        return;
    }
    // Holds one id at most. The call is more than a read: it evaluates the offers through IsShow,
    // which can start pack 2's two-day window on its first sight and writes the save.
    const std::vector<int> first = Gifts() ? Gifts()->GetFirstGift() : std::vector<int>{};
    if (first.empty()) {
        FadeMaskOut();
        return;
    }
    if (leftScrollButton) leftScrollButton->GetGameObject()->SetActive(false);
    if (rightScrollButton) rightScrollButton->GetGameObject()->SetActive(false);
    if (anim) anim->SetEnabled(false);
    const int id = first.front();
    if (id == 2) {
        if (firstTitle) firstTitle->SetText("新人首充");
        if (ReadGiftPakageData::_instence) {
            const auto& items = ReadGiftPakageData::_instence->GetStructData(2)->GiftRewardList;
            // Stops at the shorter of the two lists, so rewards beyond the rows are not shown and
            // rows beyond the rewards keep their earlier content.
            for (size_t i = 0; i < items.size() && i < firstList.size(); ++i)
                if (firstList[i]) firstList[i]->SetData(items[i]);
        }
        if (firstPopup) firstPopup->Open();
        // Stopping by name first keeps a single countdown when the window is opened again without
        // a CloseFirst in between.
        StopCoroutine("UpdataIE");
        StartCoroutine("UpdataIE", UpdataIE());
        updataIE = true;
        rewardThreeID = 2;
    } else if (id == 1) {
        StartCoroutine("ScrollSetUp", ScrollSetUp(1));
        if (fourPopup) fourPopup->Open();
        for (size_t i = 0; i < giftFourUnit.size(); ++i) {
            GiftFourUnit* page = giftFourUnit[i].Get();
            if (!page) continue;
            // Pack 1 fills the first page alone; the other pages are hidden, which is why the
            // scroll buttons were switched off above.
            page->GetGameObject()->SetActive(i == 0);
            if (i == 0) page->SetData(1, 0);
        }
    }
}

// The lobby asks the same three questions through its calls; one answer serves both.
bool GiftContoler::IsShowGiftButton() {
    return LobbyToEconomy::IsShowGiftButton();
}
bool GiftContoler::isShowFirstButton() {
    return LobbyToEconomy::IsShowFirstButton();
}
bool GiftContoler::isShowExcessButton() {
    return LobbyToEconomy::IsShowExcessButton();
}

void GiftContoler::RefreshLobbyButtons() {
    if (MainUIManager* menu = MainUIManager::_MainUIManager.Get()) {
        if (menu->first_gift_button) menu->first_gift_button->SetActive(isShowFirstButton());
        if (menu->limited_gift_button) menu->limited_gift_button->SetActive(isShowExcessButton());
    }
}

void GiftContoler::FirstRewardButton() {
    // The close answers false while the window is closing already: a second tap takes nothing.
    if (!firstPopup || firstPopup->GetState() == PopupWindow::State::Closing ||
        !firstPopup->IsShown())
        return;
    Play(EffectSoundType::RewardPop);
    Pulse(firstRewardbutton ? firstRewardbutton->GetGameObject() : nullptr);
    // Closing comes before the grant, so a repeated tap meets the state check above. GetReward
    // checks the offer once more and returns false without granting if it has ended, and then no
    // GiftPop opens.
    CloseFirst();
    if (Gifts() && Gifts()->GetReward(rewardThreeID))
        if (GiftPop* pop = GiftPop::_instence.Get()) pop->OpenThisLayer(rewardThreeID);
    // Must follow GetReward: taking pack 2 restarts the limited-time packs, so both buttons'
    // answers can change.
    RefreshLobbyButtons();
    if (UIDataManger::_UIDataManger) UIDataManger::_UIDataManger->gift_red_show = true;
}

// Same order as FirstRewardButton, but the pack comes from the page, so the page's SetData must
// have run before its buy button is used.
void GiftContoler::TakeFourPack(GiftFourUnit* page) {
    if (!page || !fourPopup || fourPopup->GetState() == PopupWindow::State::Closing ||
        !fourPopup->IsShown())
        return;
    Play(EffectSoundType::RewardPop);
    Pulse(page->buyButton ? page->buyButton->GetGameObject() : nullptr);
    CloseFourExpess();
    if (Gifts() && Gifts()->GetReward(page->giftID))
        if (GiftPop* pop = GiftPop::_instence.Get()) pop->OpenThisLayer(page->giftID);
    RefreshLobbyButtons();
}

void GiftContoler::FirstCloseButton() {
    Play(EffectSoundType::SmallButton);
    Pulse(firstCloseButton ? firstCloseButton->GetGameObject() : nullptr);
    CloseFirst();
}

void GiftContoler::FourCloseButton() {
    Play(EffectSoundType::SmallButton);
    CloseFourExpess();
}

// The countdown loop has no end of its own and is stopped here; every close of the first-gift
// window has to come through this method.
void GiftContoler::CloseFirst() {
    StopCoroutine("UpdataIE");
    updataIE = false;
    if (firstPopup) firstPopup->Close();
}

void GiftContoler::CloseFourExpess() {
    if (fourPopup) fourPopup->Close();
}

engine::Routine GiftContoler::UpdataIE() {
    for (;;) {
        // GetGiftID evaluates the offers on each pass, and lists pack 2 only while it is the
        // current first gift. Once it is not, the label keeps its last text.
        if (Gifts())
            for (int id : Gifts()->GetGiftID())
                if (id == 2 && firstRefreshTime)
                    firstRefreshTime->SetText(
                        TimeStr(Gifts()->_sava_data.GetGiftDataByID(2)->RemainingTime()));
        co_await engine::WaitForSeconds{1.0f};
    }
}

engine::Routine GiftContoler::ScrollSetUp(int type) {
    co_await engine::WaitForSeconds{0.05f};
    if (_scrollbar) _scrollbar->SetValue(0.0000001f);
    // SetData passes 1, which leaves dragging off for the single page; other kinds need at least
    // two offers to scroll.
    if (_scrollRect) _scrollRect->SetEnabled(type != 1 && GiftScorllRect::OfferCount() > 1);
}

void GiftContoler::OnLeftScrollButton() {
    Play(EffectSoundType::SmallButton);
    if (!_scrollbar) return;
    const int n = GiftScorllRect::OfferCount();
    const float v = _scrollbar->Value();
    // Two offers go straight to the start. With three, the bar's value tells the page: from 1 it
    // moves to 0.5, from 0.5 to the start, and at 0.33 or below it is already on the first page
    // and stays.
    if (n == 2)
        GiftScorllRect::TweenTo(_scrollbar.Get(), 0.000001f);
    else if (n == 3 && v > 0.33f)
        GiftScorllRect::TweenTo(_scrollbar.Get(), v >= 0.66f ? 0.5f : 0.000001f);
}

void GiftContoler::OnRightScrollButton() {
    Play(EffectSoundType::SmallButton);
    if (!_scrollbar) return;
    const int n = GiftScorllRect::OfferCount();
    const float v = _scrollbar->Value();
    // Mirror of the left button: with three offers, 0 moves to 0.5, 0.5 moves to the end, and from
    // 0.66 up nothing moves.
    if (n == 2)
        GiftScorllRect::TweenTo(_scrollbar.Get(), 0.999999f);
    else if (n == 3 && v <= 0.33f)
        GiftScorllRect::TweenTo(_scrollbar.Get(), 0.5f);
    else if (n == 3 && v < 0.66f)
        GiftScorllRect::TweenTo(_scrollbar.Get(), 0.999999f);
}

void GiftContoler::ShowLeftAndRightButton() {
    if (leftScrollButton) leftScrollButton->GetGameObject()->SetActive(true);
    if (rightScrollButton) rightScrollButton->GetGameObject()->SetActive(true);
    // SetData switched the animator off, so it is switched on before the clip is played.
    if (anim) {
        anim->SetEnabled(true);
        anim->Play("ButtonShow", 0);
    }
}

/*
 * Shows packs 3, 4 and 5 side by side and lets the player take one while it is on offer. Build
 * lays out the widgets, Start wires the buttons, and OpenThisLayer fills the window through
 * SetData before it opens the popup. Half a second later a once-a-second coroutine begins to write
 * the remaining times. The offer list and remaining times come from GiftPakageDataManager, the row
 * contents from ReadGiftPakageData. TakePack closes the window first, then claims the pack and
 * refreshes the lobby's gift button.
 */
#include "economy/exc_gift.h"

#include "data/instance_field.h"
#include "data/read_gift_pakage_data.h"
#include "economy/gift_contoler.h"
#include "economy/gift_pakage_data_manager.h"
#include "economy/gift_pop.h"
#include "lobby/lobby_widgets.h"
#include "lobby/main_ui_manager.h"
#include "services/audio_manager.h"
#include "services/popup_window.h"
#include "services/ui_data_manger.h"

using namespace LobbyWidgets;

engine::Ref<ExcGift> ExcGift::_instence;

namespace {
void Play(EffectSoundType sound) {
    if (AudioManager::_instance) AudioManager::_instance->PlayEffecctSound(sound, false);
}
// The order matters: index k belongs to pack 3 + k, and both Build and SetData count on it.
constexpr const char* kPrefixes[] = {"Preferential", "SuperValue", "Crown"};
}  // namespace

// The component sits on the root, which stays active, while only the window and the mask are
// hidden. So the delayed call and the coroutine have an active object to run on.
ExcGift* ExcGift::Build(engine::Transform* canvasParent) {
    auto* root = Rect("ExcGift", canvasParent, {1080, 1920});
    auto* maskGo = Panel("mask", root->GetTransform(), {1080, 1920});
    auto* window = Rect("canvas", root->GetTransform(), {1050, 1300});
    auto* e = root->AddComponent<ExcGift>();
    e->mask = maskGo->GetComponent<engine::Image>();
    e->canvas = window->AddComponent<engine::CanvasGroup>();
    e->closeButton = ButtonWidget("closeButton", window->GetTransform(), {100, 100}, {470, 600});
    for (int k = 0; k < 3; ++k) {
        const std::string prefix = kPrefixes[k];
        // The column centres fall at x = -340, 0 and 340 for k = 0, 1 and 2.
        auto* column = Rect(prefix, window->GetTransform(), {330, 1100}, {-340.0f + 340 * k, 0});
        std::vector<engine::Ref<GiftUnit>> rows;
        // Each column gets four rows from the top down, at y = 350, 220, 90 and -40. SetData can
        // fill no more than these four.
        for (int i = 0; i < 4; ++i)
            rows.emplace_back(GiftUnit::Build("GiftUnit" + std::to_string(i),
                                              column->GetTransform(), 350.0f - 130 * i));
        auto* time = Label(prefix + "_timeText", column->GetTransform(), {320, 60}, {0, -250});
        auto* buy =
            ButtonWidget(prefix + "_buyButton", column->GetTransform(), {280, 110}, {0, -400});
        if (k == 0) {
            e->Preferential_rewardList = rows;
            e->Preferential_timeText = time;
            e->Preferential_buyButton = buy;
        } else if (k == 1) {
            e->SuperValue_rewardList = rows;
            e->SuperValue_timeText = time;
            e->SuperValue_buyButton = buy;
        } else {
            e->Crown_rewardList = rows;
            e->Crown_timeText = time;
            e->Crown_buyButton = buy;
        }
    }
    e->buyButtonYes = engine::Sprite::Load("UI/Gift/buyButtonYes");
    e->buyButtonNo = engine::Sprite::Load("UI/Gift/buyButtonNo");
    // The popup takes over opening and closing of window and mask, so both can start out hidden
    // below.
    e->popup = GiftContoler::AddWindowPopup(root, window, e->mask.Get(), e->canvas.Get());
    window->SetActive(false);
    maskGo->SetActive(false);
    return e;
}

void ExcGift::Awake() {
    InstanceField::Publish(_instence, this);
}

void ExcGift::OnDestroy() {
    InstanceField::Clear(_instence, this);
}

// Needs the button fields that Build fills; a missing button is skipped. The subscriptions are
// tied to this component as their owner.
void ExcGift::Start() {
    auto bind = [this](engine::Button* b, std::function<void()> f) {
        if (!b) return;
        b->OnClick().Subscribe(std::move(f), this);
        if (UIDataManger::_UIDataManger)
            UIDataManger::_UIDataManger->AddTriggersListenerLight(b->GetGameObject(), false);
    };
    bind(closeButton.Get(), [this] { CloseThisLayer(true); });
    bind(Preferential_buyButton.Get(), [this] { TakePack(3); });
    bind(SuperValue_buyButton.Get(), [this] { TakePack(4); });
    bind(Crown_buyButton.Get(), [this] { TakePack(5); });
}

std::string ExcGift::TimeStr(engine::TimeSpan span) {
    return GiftContoler::TimeStr(span);
}

// Maps a pack id to its countdown text. An id outside 3 to 5 gives null, which the callers test,
// so other packs in the offer list pass through without effect.
engine::Text* ExcGift::TimeText(int id) const {
    return id == 3   ? Preferential_timeText.Get()
           : id == 4 ? SuperValue_timeText.Get()
           : id == 5 ? Crown_timeText.Get()
                     : nullptr;
}

engine::Button* ExcGift::BuyButton(int id) const {
    return id == 3   ? Preferential_buyButton.Get()
           : id == 4 ? SuperValue_buyButton.Get()
           : id == 5 ? Crown_buyButton.Get()
                     : nullptr;
}

// Works in two passes: first the three packs are set to "not on offer", then the ids now on offer
// are switched back on. A pack that has left the list since the last opening therefore ends up
// disabled.
void ExcGift::SetData() {
    if (ReadGiftPakageData::_instence) {
        const std::vector<engine::Ref<GiftUnit>>* lists[] = {
            &Preferential_rewardList, &SuperValue_rewardList, &Crown_rewardList};
        for (int k = 0; k < 3; ++k) {
            const auto& items = ReadGiftPakageData::_instence->GetStructData(3 + k)->GiftRewardList;
            const auto& rows = *lists[k];
            // Stops at the shorter of the two lists: with 2 items, rows 2 and 3 keep what they
            // had, and with 5 items the fifth is not shown.
            for (size_t i = 0; i < items.size() && i < rows.size(); ++i)
                if (rows[i]) rows[i]->SetData(items[i]);
        }
    }
    for (int id = 3; id <= 5; ++id) {
        if (engine::Button* b = BuyButton(id)) {
            if (auto* img = b->GetGameObject()->GetComponent<engine::Image>())
                img->SetSprite(buyButtonNo);
            b->SetInteractable(false);
        }
        if (engine::Text* t = TimeText(id)) t->GetGameObject()->SetActive(false);
    }
    // Without the data manager the three packs stay disabled and their countdowns hidden.
    if (!GiftPakageDataManager::_instence) return;
    for (int id : GiftPakageDataManager::_instence->GetExcessGift()) {
        if (engine::Button* b = BuyButton(id)) {
            if (auto* img = b->GetGameObject()->GetComponent<engine::Image>())
                img->SetSprite(buyButtonYes);
            b->SetInteractable(true);
        }
        if (engine::Text* t = TimeText(id)) t->GetGameObject()->SetActive(true);
    }
}

void ExcGift::OpenThisLayer() {
    SetData();
    if (popup) popup->Open();
    // Drops a start still waiting from an earlier opening, so reopening within half a second does
    // not queue two.
    CancelInvoke("StartUpdataIE");
    Invoke("StartUpdataIE", 0.5f);
}

void ExcGift::CloseThisLayer(bool isAudio) {
    if (isAudio) Play(EffectSoundType::SmallButton);
    if (popup) popup->Close();
    // Both are needed: closing within the first half second finds the start still pending, and
    // closing later finds the coroutine running. Without the first, the loop would begin behind a
    // closed window.
    CancelInvoke("StartUpdataIE");
    StopCoroutine("UpdataIe");
}

// Reached by name through Invoke, so it has to stay in the ENGINE_METHODS list of the header. It
// stops a running loop first, which keeps it to one loop at a time.
void ExcGift::StartUpdataIE() {
    StopCoroutine("UpdataIe");
    StartCoroutine("UpdataIe", UpdataIe());
}

// Endless loop that ends only when it is stopped from outside, as CloseThisLayer does. The manager
// and its offer list are fetched again on each pass, so nothing is held across the one-second
// wait. Only the texts change here; button states are set by SetData.
engine::Routine ExcGift::UpdataIe() {
    for (;;) {
        if (GiftPakageDataManager* gifts = GiftPakageDataManager::_instence.Get())
            for (int id : gifts->GetExcessGift())
                if (engine::Text* t = TimeText(id))
                    t->SetText(TimeStr(gifts->_sava_data.GetGiftDataByID(id)->RemainingTime()));
        co_await engine::WaitForSeconds{1.0f};
    }
}

void ExcGift::TakePack(int id) {
    // A tap while the window closes (a second tap) takes nothing.
    if (!popup || popup->GetState() == PopupWindow::State::Closing || !popup->IsShown()) return;
    Play(EffectSoundType::RewardPop);
    // Closes without the button sound, since the reward sound has just been played. Closing before
    // the claim also puts the window away before GiftPop opens.
    CloseThisLayer(false);
    // The reward popup opens only when GetReward reports success; a refused claim just leaves the
    // window closed.
    if (GiftPakageDataManager::_instence && GiftPakageDataManager::_instence->GetReward(id))
        if (GiftPop* pop = GiftPop::_instence.Get()) pop->OpenThisLayer(id);
    // Runs whether or not the claim succeeded, so the lobby button follows what is still on offer.
    // Without a GiftContoler the button is hidden.
    if (MainUIManager* menu = MainUIManager::_MainUIManager.Get())
        if (menu->limited_gift_button)
            menu->limited_gift_button->SetActive(GiftContoler::_instence &&
                                                 GiftContoler::_instence->isShowExcessButton());
}

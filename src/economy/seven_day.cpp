/*
 * Builds the sign-in window, paints it from the sign-in data manager and carries a claim through.
 * A press on the claim button only raises bClickGetSign; the next Update checks the network and
 * then runs SignRewardOK, which asks the manager for the grant, shows the pop-up and repaints.
 * Signed days are keyed from 1 to 8, while cards, drawn rewards and NowDay count from 0, so the
 * code shifts by one between them.
 */
#include "economy/seven_day.h"

#include "data/player_data_manage.h"
#include "economy/claim_fly.h"
#include "economy/get_reward_node.h"
#include "economy/reward_library.h"
#include "economy/seven_day_data_manager.h"
#include "economy/seven_day_unit.h"
#include "lobby/main_ui_manager.h"
#include "platform/load_ad_control.h"
#include "platform/network_check.h"
#include "platform/sdk_fuc.h"
#include "services/popup_window.h"
#include "services/ui_data_manger.h"
#include "services/widget_builder.h"

engine::Ref<SevenDay> SevenDay::_instence;

namespace {

// Null when no manager is registered; callers test it before use.
SevenDayDataManager* Days() {
    return SevenDayDataManager::_instence.Get();
}

void Press(engine::Component* c) {
    if (c && UIDataManger::_UIDataManger)
        UIDataManger::_UIDataManger->ButtonScale(c->GetGameObject());
}

engine::Color Rgb(int r, int g, int b) {
    return engine::Color(r / 255.0f, g / 255.0f, b / 255.0f, 1);
}

}  // namespace

// Looks the key up with find, so asking never adds an entry to the saved list; an absent key reads
// as unsigned.
bool SevenDay::IsSigned(int key) {
    SevenDayDataManager* days = Days();
    if (!days) return false;
    auto it = days->_save_data._signedList.find(key);
    return it != days->_save_data._signedList.end() && it->second;
}

RewardDataStruct SevenDay::LibraryReward(const DataStruct::SevenDayReward& drawn) {
    RewardLibrary* library = RewardLibrary::_instence.Get();
    return library ? library->GetRewardData(drawn.level, drawn.type) : RewardDataStruct{};
}

// Takes the list index, not the day key: the full-attendance reward, key 8, is index 7. Without
// the manager, the pop-up node or a drawn reward at that index, nothing is shown.
void SevenDay::PopReward(int index) {
    SevenDayDataManager* days = Days();
    GetRewardNode* pop = GetRewardNode::_instence.Get();
    if (!days || !pop || index < 0 ||
        index >= static_cast<int>(days->_save_data._sevendayRewardList.size()))
        return;
    const RewardDataStruct reward = LibraryReward(days->_save_data._sevendayRewardList[index]);
    pop->ShowThisLayer(reward.type, std::nullopt, static_cast<int>(reward.number));
}

// Creates the hierarchy, hands its window, mask and group to a PopupWindow that runs the open and
// close motion, and connects the lobby button if there is one. Window and mask start inactive,
// while the canvas object that carries this component is not switched off here.
SevenDay* SevenDay::Build(engine::Transform* canvas, MainUIManager* menu) {
    engine::Canvas* own = WidgetBuilder::Canvas("SevenDay", canvas, 200);
    engine::Transform* r = own->GetTransform();
    auto* screen = own->GetGameObject()->AddComponent<SevenDay>();
    screen->mask = WidgetBuilder::Mask("mask", r, engine::Color(0, 0, 0, 0));
    screen->mask->GetGameObject()->SetActive(false);
    engine::RectTransform* window = WidgetBuilder::Rect("thisLayer", r, {960, 1400});
    WidgetBuilder::Image("bg", window->GetTransform(), {960, 1400});
    screen->thisLayer = window->GetGameObject();
    screen->canvasGroup = window->GetGameObject()->AddComponent<engine::CanvasGroup>();
    screen->SignInDay =
        WidgetBuilder::Text("SignInDay", window->GetTransform(), {500, 60}, {0, 560}, 32);
    screen->closeButton =
        WidgetBuilder::Button("closeButton", window->GetTransform(), {100, 100}, {420, 640});
    screen->receveButton = WidgetBuilder::Button("receveButton", window->GetTransform(), {320, 120},
                                                 {0, -600}, "Text");
    screen->receveSpritYes = engine::Sprite::Load("UI/SevenDay/签到按钮");
    screen->receveSpritNo = engine::Sprite::Load("UI/SevenDay/签到按钮灰");
    for (int i = 0; i < kCards; ++i) {
        // Seven day cards in rows of four and three, the full-attendance card wide below.
        SevenDayUnit* card = SevenDayUnit::Build(window->GetTransform(), i);
        // Columns are 220 apart: card 3 sits at x = -330 + 660 = 330, card 4 starts the second row
        // at -220, and card 6 ends it at 220.
        const engine::Vector2 at = i < 4   ? engine::Vector2{-330.0f + 220 * i, 330}
                                   : i < 7 ? engine::Vector2{-220.0f + 220 * (i - 4), 20}
                                           : engine::Vector2{0, -300};
        card->GetTransform()->SetLocalPosition({at.x, at.y, 0});
        screen->sevenDataUnit.emplace_back(card);
    }
    auto* pop = own->GetGameObject()->AddComponent<PopupWindow>();
    pop->window = screen->thisLayer;
    pop->mask = screen->mask;
    pop->group = screen->canvasGroup;
    pop->motion = {.startScale = 0.5f,
                   .open = {{1.1f, 0.15f}, {1, 0.1f}},
                   .fadeIn = 0.2f,
                   .maskAlpha = 0.7f,
                   .maskIn = 0.3f,
                   .close = {{0.5f, 0.2f}},
                   .fadeOut = 0.2f,
                   .maskOut = 0.3f};
    screen->popup = pop;
    window->GetGameObject()->SetActive(false);
    if (menu && menu->sign_button)
        if (auto* b = menu->sign_button->GetComponent<engine::Button>()) {
            engine::Ref<SevenDay> self(screen);
            b->OnClick().Subscribe(
                [self] {
                    if (self) self->ShowThisLayer();
                },
                screen);
        }
    return screen;
}

void SevenDay::Awake() {
    _instence = this;
}

void SevenDay::Start() {
    engine::Ref<SevenDay> self(this);
    if (closeButton)
        closeButton->OnClick().Subscribe(
            [self] {
                if (self) self->CloseButton();
            },
            this);
    if (receveButton)
        receveButton->OnClick().Subscribe(
            [self] {
                if (self) self->RewardButton();
            },
            this);
    if (UIDataManger* toolkit = UIDataManger::_UIDataManger.Get())
        for (engine::Button* b : {closeButton.Get(), receveButton.Get()})
            if (b) toolkit->AddTriggersListenerLight(b->GetGameObject(), false);
}

void SevenDay::OnDestroy() {
    // Clears the shared reference only if it still points here, so another window that has
    // registered since stays reachable.
    if (_instence.Get() == this) _instence = {};
}

bool SevenDay::IsOpen() const {
    return popup && popup->IsShown();
}

void SevenDay::ShowThisLayer() {
    ClaimFly::Sound(EffectSoundType::SmallButton);
    if (MainUIManager* menu = MainUIManager::_MainUIManager.Get())
        if (menu->sign_button && UIDataManger::_UIDataManger)
            UIDataManger::_UIDataManger->ButtonScale(menu->sign_button.Get());
    if (popup) popup->Open();
    SetData();
}

void SevenDay::CloseThisLayer() {
    if (popup) popup->Close();
}

void SevenDay::CloseButton() {
    ClaimFly::Sound(EffectSoundType::SmallButton);
    Press(closeButton.Get());
    CloseThisLayer();
}

// Repaints cards, day count and claim button from the manager's current state, so it has to run
// after each change to the signed days. Without a manager the window keeps what it showed.
void SevenDay::SetData() {
    SevenDayDataManager* days = Days();
    if (!days) return;
    const auto& drawn = days->_save_data._sevendayRewardList;
    // A card with no drawn reward at its index is left untouched.
    for (size_t i = 0; i < sevenDataUnit.size(); ++i)
        if (sevenDataUnit[i] && i < drawn.size())
            sevenDataUnit[i]->SetData(drawn[i], static_cast<int>(i));
    int count = 0;
    for (int key = 1; key <= kCards; ++key) count += IsSigned(key);
    // The eighth key is not a day of its own, so a count of 8 still reads 7/7.
    if (SignInDay)
        SignInDay->SetText("签到天数：" + std::to_string(count > 6 ? kDays : count) + "/" +
                           std::to_string(kDays));
    // Claimable while today is unsigned, or once seven keys are signed and the eighth is left.
    // With NowDay 2 and keys 1 to 3 signed, the count of 3 is below 7 and the button is off; with
    // NowDay 6 and keys 1 to 7 signed it is on for the last reward; at a count of 8 it is off.
    const bool live =
        !(days->NowDay < 0 || (IsSigned(days->NowDay + 1) && count < kDays)) && count < kCards;
    if (receveButton) {
        if (auto* image = receveButton->GetGameObject()->GetComponent<engine::Image>())
            image->SetSprite(live ? receveSpritYes : receveSpritNo);
        receveButton->SetInteractable(live);
        // The label is the button's first child; its colour has to follow the sprite.
        if (receveButton->GetTransform()->ChildCount() > 0)
            if (auto* label = receveButton->GetTransform()
                                  ->GetChild(0)
                                  ->GetGameObject()
                                  ->GetComponent<engine::Text>())
                label->SetColor(live ? Rgb(189, 56, 66) : Rgb(255, 255, 255));
    }
}

// Applies the same condition as the claim button in SetData; change both together, or the dot and
// the button will disagree.
bool SevenDay::IsShowRedPoint() const {
    SevenDayDataManager* days = Days();
    if (!days || days->NowDay < 0) return false;
    int count = 0;
    for (int key = 1; key <= kCards; ++key) count += IsSigned(key);
    if (IsSigned(days->NowDay + 1) && count < kDays) return false;
    return count < kCards;
}

// Grants nothing itself. The flag makes further presses do nothing until the claim has finished or
// failed.
void SevenDay::RewardButton() {
    if (bClickGetSign) return;
    if (LoadADControl::_instance) LoadADControl::_instance->OpenLoading(1);
    bClickGetSign = true;
}

void SevenDay::Update() {
    if (!bClickGetSign) return;
    // A failed check drops the flag before returning, so the player can press again and Update
    // does not repeat the check each frame. With no NetworkCheck present the claim goes ahead.
    if (NetworkCheck::_instance && !NetworkCheck::_instance->PingNetAddress()) {
        bClickGetSign = false;
        if (LoadADControl::_instance) LoadADControl::_instance->OpenLoadFailed(2);
        return;
    }
    SignRewardOK();
    if (SDKFuc::instance && Days())
        SDKFuc::instance->LogEvent("SignSuccess",
                                   {{"SignSuccess", std::to_string(Days()->NowDay)}});
}

// Finishes a claim: picks the day key, asks for the grant, then closes the window or leaves it
// open and repaints.
void SevenDay::SignRewardOK() {
    if (LoadADControl::_instance) LoadADControl::_instance->CloseLoading();
    Press(receveButton.Get());
    ClaimFly::Sound(EffectSoundType::SmallButton);
    SevenDayDataManager* days = Days();
    if (days) {
        // Once keys 1 to 7 are all signed the claim is for key 8; otherwise it is for today, so
        // NowDay 2 claims key 3. This is worked out before the grant, so signing the seventh day
        // does not also take the full-attendance reward.
        bool all = true;
        for (int key = 1; key <= kDays; ++key) all = all && IsSigned(key);
        const int day = all ? kCards : days->NowDay + 1;
        // False when the day is already signed or its reward could not be granted, and then no
        // pop-up appears. The second argument leaves signedTime uncounted.
        const bool granted = days->GetReward(day, false);
        // On the last day the window stays open after the daily claim, so that a completed week
        // can take its eighth reward straight away; that claim then closes it.
        if (all || days->NowDay != kDays - 1) CloseThisLayer();
        if (granted) PopReward(day - 1);
    }
    // Repainted after the grant, so the card and button show the new signed state.
    SetData();
    // Lowered last: this ends the claim and stops Update from running it again on the next frame.
    bClickGetSign = false;
}

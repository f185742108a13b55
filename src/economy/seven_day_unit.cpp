/*
 * Builds one card of the sign-in window, paints it from the day manager's state and turns a press
 * on a make-up button into a granted day. SetData picks the look and stores the index that later
 * steps turn into a day number, so it has to run before a press. A press is merely recorded by
 * Pending; Update then tests the network and starts the video or takes the diamonds. Both ways end
 * in SevenDayDataManager::GetReward, a redraw of the window and, when the day was granted, the
 * reward popup.
 */
#include "economy/seven_day_unit.h"

#include "data/player_data_manage.h"
#include "economy/claim_fly.h"
#include "economy/seven_day.h"
#include "economy/seven_day_data_manager.h"
#include "platform/load_ad_control.h"
#include "platform/network_check.h"
#include "platform/rewarded_video_request.h"
#include "platform/sdk_fuc.h"
#include "services/ui_data_manger.h"
#include "services/widget_builder.h"

namespace {

// Indexed by dex 0 to 6; dex 7 is the full-attendance card, which has its own text and must not
// reach this array.
constexpr const char* kDayTexts[7] = {"第一天", "第二天", "第三天", "第四天",
                                      "第五天", "第六天", "第七天"};
constexpr int kChestType = 5;
constexpr int kGoldType = 2;

void Show(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}
// For components, which are switched through their game object. A Ref to a GameObject fits this
// template too, but C++ prefers the plain overload above for it.
template <class T>
void Show(const engine::Ref<T>& c, bool on) {
    if (c) c->GetGameObject()->SetActive(on);
}

void Log(const std::string& id, const std::string& value) {
    if (SDKFuc::instance) SDKFuc::instance->LogEvent(id, {{id, value}});
}

}  // namespace

// dex runs from 0 to 7 while the object name counts from 1, so dex 0 makes SevenDayUnit1. The card
// comes back without a reward; its texts, icon and colours wait for SetData.
SevenDayUnit* SevenDayUnit::Build(engine::Transform* parent, int dex) {
    const bool wide = dex == 7;
    engine::Image* big = WidgetBuilder::Image("SevenDayUnit" + std::to_string(dex + 1), parent,
                                              {wide ? 640.0f : 200.0f, 280});
    big->SetRaycastTarget(false);
    engine::Transform* r = big->GetTransform();
    auto* card = big->GetGameObject()->AddComponent<SevenDayUnit>();
    card->bigBg = big;
    card->smallBG = WidgetBuilder::Image("smallBG", r, {180, 60}, {0, 100});
    card->smallBG->SetRaycastTarget(false);
    card->dayTime = WidgetBuilder::Text("dayTime", r, {180, 50}, {0, 100}, 26);
    card->icon = WidgetBuilder::Image("icon", r, {110, 110}, {0, 10});
    card->icon->SetRaycastTarget(false);
    card->rewardNumber = WidgetBuilder::Text("rewardNumber", r, {180, 40}, {0, -70}, 24);
    card->paritic = WidgetBuilder::Rect("paritic", r, {200, 280})->GetGameObject();
    card->mask = WidgetBuilder::Image("mask", r, {200, 280});
    card->mask->SetRaycastTarget(false);
    card->gougou = WidgetBuilder::Image("gougou", r, {90, 90})->GetGameObject();
    card->gougou->GetComponent<engine::Image>()->SetRaycastTarget(false);
    card->adButton = WidgetBuilder::Button("adButton", r, {160, 60}, {0, -110});
    card->adImage =
        WidgetBuilder::Image("adImage", card->adButton->GetTransform(), {40, 40}, {-50, 0});
    card->adImage->SetRaycastTarget(false);
    card->dimondsButton = WidgetBuilder::Button("dimondsButton", r, {160, 60}, {0, -110});
    card->dimondsNumberText = WidgetBuilder::Text(
        "dimondsNumberText", card->dimondsButton->GetTransform(), {100, 40}, {20, 0}, 24);
    card->dimondsButtonSpYes = engine::Sprite::Load("UI/SevenDay/补签按钮");
    card->dimondsButtonSpNo = engine::Sprite::Load("UI/SevenDay/补签按钮灰");
    card->bigBgOrige = card->smallOrige = card->dayTimeOrige = engine::Color(1, 0.6f, 0.2f, 1);
    card->bigBgBlue = card->smallBlue = card->dayTimeBlue = engine::Color(0.2f, 0.45f, 0.85f, 1);
    card->bigBgGolden = card->smallGolden = card->dayTimeGolden = engine::Color(1, 0.84f, 0.3f, 1);
    // What depends on the day starts hidden, so a card that has not been through SetData offers no
    // button to press.
    for (auto* go : {card->paritic.Get(), card->mask->GetGameObject(), card->gougou.Get(),
                     card->adButton->GetGameObject(), card->dimondsButton->GetGameObject()})
        go->SetActive(false);
    return card;
}

void SevenDayUnit::Start() {
    engine::Ref<SevenDayUnit> self(this);
    if (adButton)
        adButton->OnClick().Subscribe(
            [self] {
                if (self) self->ADButton();
            },
            this);
    if (dimondsButton)
        dimondsButton->OnClick().Subscribe(
            [self] {
                if (self) self->DimondsButton();
            },
            this);
    if (UIDataManger* toolkit = UIDataManger::_UIDataManger.Get())
        for (engine::Button* b : {adButton.Get(), dimondsButton.Get()})
            if (b) toolkit->AddTriggersListenerLight(b->GetGameObject(), false);
}

void SevenDayUnit::SetData(const DataStruct::SevenDayReward& data, int dex) {
    index = dex;
    if (dex < 7) {
        if (dayTime) dayTime->SetText(kDayTexts[dex]);
    } else {
        if (dayTime) dayTime->SetText("全勤奖励");
        isAllReward = true;
    }
    SevenDayDataManager* days = SevenDayDataManager::_instence.Get();
    const RewardDataStruct reward = SevenDay::LibraryReward(data);
    if (icon && UIDataManger::_UIDataManger)
        icon->SetSprite(UIDataManger::_UIDataManger->GetTypeSprite(
            reward.type, static_cast<int>(reward.number)));
    // Gold pays one amount for the whole cycle, so the card shows goldNumber in place of the
    // library's number; without a manager it falls back to the library's.
    const int64_t shown =
        reward.type == kGoldType && days ? days->_save_data.goldNumber : reward.number;
    if (rewardNumber)
        rewardNumber->SetText(reward.type == kChestType
                                  ? "x1"
                                  : "x" + UIDataManger::UnitConversion(static_cast<float>(shown)));
    const int now = days ? days->NowDay : 0;
    const int key = dex + 1;
    enum class Look { Signed, Full, Later, Video, Diamonds, Today } look = Look::Signed;
    if (now >= -1) {
        if (dimondsNumberText) dimondsNumberText->SetText(std::to_string(dimondsNumber));
        // The same limit as in DimondsButtonOK: for a price of 20, 20 diamonds are enough and 19
        // are not. This changes just the sprite; a press on the grey button is turned down there.
        const bool rich = PlayerDataManage::_instance &&
                          PlayerDataManage::_instance->GetDiamondNumber() >= dimondsNumber;
        if (auto* image = dimondsButton
                              ? dimondsButton->GetGameObject()->GetComponent<engine::Image>()
                              : nullptr)
            image->SetSprite(rich ? dimondsButtonSpYes : dimondsButtonSpNo);
        // NowDay counts from 0 and key from 1, so today is key now + 1. With NowDay 3, day 4 is
        // today, day 3 can be made up by video, days 1 and 2 by diamonds, and days 5 to 7 are
        // later. The signed test comes first because a granted day must offer no make-up. The test
        // for dex 7 precedes the comparisons because its key 8 would otherwise count here as a
        // later day.
        look = SevenDay::IsSigned(key) ? Look::Signed
               : dex == 7              ? Look::Full
               : key > now + 1         ? Look::Later
               : key == now            ? Look::Video
               : key < now             ? Look::Diamonds
                                       : Look::Today;
    }
    const auto colours = [this](engine::Color big, engine::Color small, engine::Color text) {
        if (bigBg) bigBg->SetColor(big);
        if (smallBG) smallBG->SetColor(small);
        if (dayTime) dayTime->SetColor(text);
    };
    switch (look) {
        case Look::Signed:
            colours(bigBgOrige, smallOrige, dayTimeOrige);
            break;
        case Look::Full:
            colours(bigBgGolden, smallGolden, dayTimeGolden);
            break;
        case Look::Later:
            colours(bigBgBlue, smallBlue, dayTimeGolden);
            break;
        default:
            colours(bigBgBlue, smallBlue, dayTimeBlue);
            break;
    }
    // Yesterday's card keeps its mask but shows no video button when there is no profile or
    // Getis_need_AD is false.
    const bool video = look == Look::Video && PlayerDataManage::_instance &&
                       PlayerDataManage::_instance->Getis_need_AD();
    Show(gougou, look == Look::Signed);
    Show(mask, look == Look::Video || look == Look::Diamonds);
    Show(adButton, video);
    Show(dimondsButton, look == Look::Diamonds);
    Show(paritic, look == Look::Today);
}

// Records the press and leaves the work to Update. While one press is pending a second is ignored,
// so the first choice of type stands and the loading overlay is opened once.
void SevenDayUnit::Pending(int type) {
    if (bClickGetRepairSign) return;
    RepairSignType = type;
    if (LoadADControl::_instance) LoadADControl::_instance->OpenLoading(1);
    bClickGetRepairSign = true;
}

void SevenDayUnit::ADButton() {
    Pending(2);
}

void SevenDayUnit::DimondsButton() {
    Pending(1);
}

// Carries out a pending press. Without a connection the press is dropped and the failure overlay
// opened, so the player has to press again; with no NetworkCheck it goes on as if connected.
void SevenDayUnit::Update() {
    if (!bClickGetRepairSign) return;
    if (NetworkCheck::_instance && !NetworkCheck::_instance->PingNetAddress()) {
        bClickGetRepairSign = false;
        if (LoadADControl::_instance) LoadADControl::_instance->OpenLoadFailed(2);
        return;
    }
    if (LoadADControl::_instance) LoadADControl::_instance->CloseLoading();
    if (RepairSignType == 2)
        ADButtonOK();
    else
        DimondsButtonOK();
    Log("RepairSignSuccess", RepairSignType == 2 ? "广告签到" : "钻石签到");
}

void SevenDayUnit::ADButtonOK() {
    engine::Ref<SevenDayUnit> self(this);
    RewardedVideoRequest::Request("SignSeven", [self] {
        if (self) self->ADCallBack(1, "SignSeven");
    });
    Log("AD_SignAD", "AD_SignAD");
    bClickGetRepairSign = false;
}

void SevenDayUnit::ADCallBack(int code, const std::string& type) {
    // Failures reach the overlay through the video request; a success of this placement grants.
    if (code != 1 || !RewardedVideoRequest::SameType(type, "SignSeven")) return;
    SevenDayDataManager* days = SevenDayDataManager::_instence.Get();
    ClaimFly::Sound(EffectSoundType::SmallButton);
    if (adButton && UIDataManger::_UIDataManger)
        UIDataManger::_UIDataManger->ButtonScale(adButton->GetGameObject());
    // GetReward refuses a day granted before, so a repeated callback grants nothing more and shows
    // no popup; the window is redrawn in both cases.
    const bool granted = days && days->GetReward(index + 1, false);
    if (SevenDay* screen = SevenDay::_instence.Get()) screen->SetData();
    if (granted) SevenDay::PopReward(index);
    Log("SignSeven", std::to_string(index));
}

void SevenDayUnit::DimondsButtonOK() {
    // Cleared before the checks: the early returns below would otherwise leave the press pending,
    // and Update would run it again on the next frame.
    bClickGetRepairSign = false;
    SevenDayDataManager* days = SevenDayDataManager::_instence.Get();
    PlayerDataManage* profile = PlayerDataManage::_instance.Get();
    if (!days || !profile || profile->GetDiamondNumber() < dimondsNumber) return;
    // The price and the day go together: a day already signed costs nothing, and the day is
    // granted only once the diamonds are taken.
    if (SevenDay::IsSigned(index + 1)) return;
    if (!profile->ChangeDiamondNumber(-dimondsNumber)) return;
    ClaimFly::Sound(EffectSoundType::SmallButton);
    if (dimondsButton && UIDataManger::_UIDataManger)
        UIDataManger::_UIDataManger->ButtonScale(dimondsButton->GetGameObject());
    const bool granted = days->GetReward(index + 1, true);
    // The price was taken already, so a refused grant pays it back: 50 diamonds fall to 30 and
    // return to 50.
    if (!granted) profile->ChangeDiamondNumber(dimondsNumber);
    if (SevenDay* screen = SevenDay::_instence.Get()) screen->SetData();
    if (granted) SevenDay::PopReward(index);
}

/*
 * Shows one row of diamonds in one of two modes, chosen by the SetData overload that is called.
 * Given a ShopData, the button credits that pack's diamonds straight to the profile. Without
 * arguments the row is the free one: its button claims through ShopDataManage, and the UpTime
 * coroutine redraws it once a second from the shop's save. Both overloads clear the click handlers
 * before adding their own, so filling a row again neither doubles a tap nor leaves the other
 * mode's handler behind.
 */
#include "economy/dimonds_unit.h"

#include "data/instance_field.h"
#include "data/player_data_manage.h"
#include "economy/economy_screen_kit.h"
#include "economy/get_reward_group.h"
#include "economy/shop_data_manage.h"
#include "economy/shop_layer.h"
#include "lobby/lobby_widgets.h"
#include "services/ui_data_manger.h"

using namespace EconomyScreens;
using namespace LobbyWidgets;

engine::Ref<DimondsUnit> DimondsUnit::_instance;

engine::GameObject* DimondsUnit::Build(engine::Transform* parent) {
    auto* row = Panel("DimondsUnit", parent, {940, 180});
    engine::Transform* r = row->GetTransform();
    auto* u = row->AddComponent<DimondsUnit>();
    u->_icon = Panel("_icon", r, {140, 140}, {-360, 0})->GetComponent<engine::Image>();
    u->_icon->SetRaycastTarget(false);
    u->_icon->SetSprite("UI/公用/钻石图标");
    u->_dimondsNumber = Label("_dimondsNumber", r, {240, 60}, {-100, 30});
    u->_timeText = Label("_timeText", r, {240, 50}, {-100, -40});
    u->_buyButton = ButtonWidget("_buyButton", r, {260, 110}, {300, 0});
    u->_buttonText = Label("_buttonText", u->_buyButton->GetTransform(), {240, 60});
    return row;
}

void DimondsUnit::Start() {
    // Every row publishes itself; the last to start holds the field.
    _instance = engine::Ref<DimondsUnit>(this);
    if (_buyButton) Highlight(_buyButton->GetGameObject(), false);
}

void DimondsUnit::OnDestroy() {
    InstanceField::Clear(_instance, this);
}

void DimondsUnit::SetData(const ShopData& data) {
    isFree = false;
    _data = data;
    if (_timeText) _timeText->GetGameObject()->SetActive(false);
    if (_dimondsNumber) {
        _dimondsNumber->GetGameObject()->SetActive(true);
        _dimondsNumber->SetText(std::to_string(data._diamond));
    }
    if (_buttonText) {
        _buttonText->SetColor(engine::Color::White());
        _buttonText->SetText(UI("BuyNow"));
    }
    if (!_buyButton) return;
    _buyButton->OnClick().Clear();
    // The same row may have been left disabled by the free mode, so it is enabled again
    // explicitly.
    _buyButton->SetInteractable(true);
    engine::Ref<DimondsUnit> self(this);
    _buyButton->OnClick().Subscribe(
        [self] {
            if (self) self->OnReceivePack();
        },
        this);
}

void DimondsUnit::OnReceivePack() {
    Play(EffectSoundType::SmallButton);
    // The pack's amount comes from the copy in _data, so a tap pays what the row was last filled
    // with.
    if (PlayerDataManage::_instance)
        PlayerDataManage::_instance->ChangeDiamondNumber(_data._diamond);
    Play(EffectSoundType::Diamond);
    ButtonScale(_buyButton ? _buyButton->GetGameObject() : nullptr);
    FlyFromIcon();
}

void DimondsUnit::FlyFromIcon() {
    if (GetRewardGroup* fly = GetRewardGroup::_instence(); fly && _icon) {
        engine::Transform* icon = _icon->GetTransform();
        // The icon's local position is turned into a world position through its parent. In an
        // unscaled, unrotated row centred at (500, 300), an icon at (-360, 0) gives (140, 300).
        // The 2 stands for diamonds in the reward numbering.
        fly->ShowThisLayer(2, icon->Parent()->TransformPoint(icon->LocalPosition()), true);
    }
}

void DimondsUnit::SetData() {
    isFree = true;
    GetGameObject()->SetActive(true);
    // This points into the manager's own save and is no copy, so Refresh sees a claim at once. The
    // pointer must not be used after the manager is gone.
    _savaData = ShopDataManage::_instance ? &ShopDataManage::_instance->_save_data : nullptr;
    if (_buyButton) {
        _buyButton->OnClick().Clear();
        engine::Ref<DimondsUnit> self(this);
        _buyButton->OnClick().Subscribe(
            [self] {
                if (self) self->OnReceiveShop();
            },
            this);
        _buyButton->SetInteractable(ShopDataManage::_instance &&
                                    ShopDataManage::_instance->IsDayReceive());
    }
    firstPass_ = true;
    // SetActive above covers only the row itself; under an inactive parent the coroutine is not
    // started. The texts then stay as they were until SetData is called again with the row
    // visible.
    if (GetGameObject()->ActiveInHierarchy()) StartCoroutine("UpTime", UpTime());
}

// Draws first and waits afterwards, so a row just filled is right without a second's delay. The
// loop has no end of its own; StopThisContinu stops it.
engine::Routine DimondsUnit::UpTime() {
    while (true) {
        Refresh();
        co_await engine::WaitForSeconds{1};
    }
}

void DimondsUnit::Refresh() {
    ShopLayer* shop = ShopLayer::_instence();
    // Set only on the first pass after SetData, and before SetAnimPlayer is called at the end of
    // this method.
    if (firstPass_ && shop) shop->isAnim = true;
    firstPass_ = false;
    if (!_savaData) return;
    auto text = [](const engine::Ref<engine::Text>& t, bool on) {
        if (t) t->GetGameObject()->SetActive(on);
    };
    if (_timeText) _timeText->SetText(SpanText(_savaData->RemainingTime()));
    if (_dimondsNumber) _dimondsNumber->SetText(std::to_string(_savaData->_shop_diamond));
    text(_dimondsNumber, true);
    // With a maximum of 5, a fifth claim reaches the limit: the caption becomes "Tomorrow", and
    // both the amount and the wait are hidden. Below the limit the amount stays visible, and the
    // wait shows only while no claim is ready.
    const bool limit = _savaData->_receive_number >= _savaData->_max_receive_number;
    const bool ready = ShopDataManage::_instance && ShopDataManage::_instance->IsDayReceive();
    if (_buyButton) _buyButton->SetInteractable(ready);
    if (_buttonText) {
        _buttonText->SetColor(ready ? Rgb(192, 53, 70) : engine::Color::White());
        _buttonText->SetText(UI(limit ? "Tomorrow" : "FreeCollection"));
    }
    text(_timeText, !ready && !limit);
    if (limit) text(_dimondsNumber, false);
    if (shop) shop->SetAnimPlayer(ready);
}

void DimondsUnit::OnReceiveShop() {
    Play(EffectSoundType::SmallButton);
    GetDimandTrue();
}

void DimondsUnit::GetDimandTrue() {
    // The button and the shop's animation go off before the claim is made, without waiting up to a
    // second for the next Refresh. If the claim is refused, that Refresh sets both again by
    // IsDayReceive.
    if (_buyButton) _buyButton->SetInteractable(false);
    if (ShopLayer* shop = ShopLayer::_instence()) shop->SetAnimPlayer(false);
    if (_buttonText) _buttonText->SetColor(engine::Color::White());
    Play(EffectSoundType::SmallButton);
    Play(EffectSoundType::Diamond);
    ShopDataManage* shop = ShopDataManage::_instance.Get();
    if (!shop) return;
    // A claim the shop refused paid nothing: no diamonds fly and no success is reported.
    const int claims = shop->_save_data._receive_number;
    shop->DayReceiveShop();
    // The claim count is the sign of success: 2 before and 3 after means it was paid, 2 and 2
    // means it was refused.
    if (shop->_save_data._receive_number == claims) return;
    FlyFromIcon();
    LogEvent("GetFreeDiamondSuccess", {{"GetFreeDiamondSuccess", ""}});
}

void DimondsUnit::StopThisContinu() {
    // The name has to be the one given to StartCoroutine.
    StopCoroutine("UpTime");
}

void DimondsUnit::OnButtonLight() {
    if (UIDataManger::_UIDataManger && _buyButton)
        UIDataManger::_UIDataManger->ButtonDownLight(_buyButton->GetGameObject());
}

/*
 * Shows one chest offer and sells it for diamonds. SetData stores the offer and derives the
 * chest's rank, picture, name, price and button state from it; Start connects the button to
 * OnBuyButton. A purchase charges the player, draws the fragments, hands them to the opening
 * screen and then asks the shop to refresh its chest rows.
 */
#include "economy/box_unit.h"

#include "data/player_data_manage.h"
#include "data/read_chest_data.h"
#include "economy/chest_box_open.h"
#include "economy/economy_screen_kit.h"
#include "economy/shop_data_manage.h"
#include "economy/shop_layer.h"
#include "lobby/lobby_widgets.h"

using namespace EconomyScreens;
using namespace LobbyWidgets;

engine::GameObject* BoxUnit::Build(engine::Transform* parent) {
    auto* row = Panel("BoxUnit", parent, {940, 260});
    engine::Transform* r = row->GetTransform();
    auto* u = row->AddComponent<BoxUnit>();
    u->_boxImage = Panel("_boxImage", r, {200, 200}, {-340, 0})->GetComponent<engine::Image>();
    u->_boxImage->SetRaycastTarget(false);
    u->_name = Label("_name", r, {360, 60}, {-40, 50});
    u->_buyButton = ButtonWidget("_buyButton", r, {280, 120}, {300, 0});
    u->_buttonText = Label("_buttonText", u->_buyButton->GetTransform(), {260, 50}, {0, 25});
    u->_useDimonsNumber =
        Label("_useDimonsNumber", u->_buyButton->GetTransform(), {260, 50}, {0, -25});
    return row;
}

void BoxUnit::Start() {
    engine::Ref<BoxUnit> self(this);
    if (!_buyButton) return;
    _buyButton->OnClick().Subscribe(
        [self] {
            if (self) self->OnBuyButton();
        },
        this);
    Highlight(_buyButton->GetGameObject(), true);
}

void BoxUnit::GetText() {
    if (_buttonText) _buttonText->SetText(UI("BuyNow"));
}

bool BoxUnit::Affordable() const {
    // Decides only how SetData draws the button; the charge itself is settled by
    // ChangeDiamondNumber in OnBuyButton.
    return static_cast<float>(Diamonds()) >= _data._price;
}

void BoxUnit::SetData(const ShopData& data) {
    _data = data;
    GetText();
    // The offer's _diamond field serves as the chest id here, in ReceiveChest and in the logged
    // event; the cost is in _price.
    auto chest =
        ReadChestData::_instance ? ReadChestData::_instance->GetStructData(data._diamond) : nullptr;
    rank = chest ? chest->Rank : 0;
    if (_boxImage) _boxImage->SetSprite("UI/Box/" + std::to_string(rank));
    if (_useDimonsNumber) _useDimonsNumber->SetText(std::to_string(static_cast<int>(data._price)));
    // Rank 2 uses picture UI/Box/2 and the text key numbered 1002. A chest that is not found
    // counts as rank 0.
    if (_name) _name->SetText(Text("宝箱名", "宝箱" + std::to_string(rank + 1000) + "名称"));
    const bool pay = Affordable();
    const engine::Color colour = pay ? Rgb(191, 53, 70) : engine::Color::White();
    if (_buttonText) _buttonText->SetColor(colour);
    if (_useDimonsNumber) _useDimonsNumber->SetColor(colour);
    SetButton(_buyButton.Get(), pay, pay ? _buyButtonYes : _buyButtonNo);
}

void BoxUnit::OnBuyButton() {
    Play(EffectSoundType::SmallButton);
    // The chest is paid for first; a refused charge draws nothing.
    const int64_t price = static_cast<int64_t>(_data._price);
    if (!PlayerDataManage::_instance || !PlayerDataManage::_instance->ChangeDiamondNumber(-price))
        return;
    std::vector<int> fragments;
    if (ShopDataManage::_instance)
        fragments = ShopDataManage::_instance->ReceiveChest(_data._diamond);
    if (_boxImage) {
        engine::Transform* t = _boxImage->GetTransform();
        // The row's own picture is hidden while the opening screen starts from its position;
        // SetIconTrue brings it back.
        _boxImage->GetGameObject()->SetActive(false);
        if (ChestBoxOpen* open = ChestBoxOpen::_instence())
            open->ShowThisLayer(fragments, t->Position(), rank, 0.55f);
    }
    // Called by name after one second, so the string must match the method listed in
    // ENGINE_METHODS in the header.
    Invoke("SetIconTrue", 1);
    ButtonScale(_buyButton ? _buyButton->GetGameObject() : nullptr);
    // The balance has dropped, so the chest rows need their affordable look worked out again.
    if (ShopLayer* shop = ShopLayer::_instence()) shop->SetBoxData();
    LogEvent("Pay_Chest", {{"Pay_Chest", std::to_string(_data._diamond)}});
}

void BoxUnit::SetIconTrue() {
    if (_boxImage) _boxImage->GetGameObject()->SetActive(true);
}

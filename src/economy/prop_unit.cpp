/*
 * Sells one prop per shop row for diamonds. SetData stores the row index in dex and colours the
 * button by whether the balance covers the price; OnBuyButton uses dex to look up price, prop and
 * pop-up item in the tables below. After a purchase it has the shop refill its prop and box data,
 * since the balance has changed.
 */
#include "economy/prop_unit.h"

#include "data/player_data_manage.h"
#include "economy/economy_screen_kit.h"
#include "economy/get_reward_node.h"
#include "economy/shop_layer.h"
#include "lobby/lobby_widgets.h"

using namespace EconomyScreens;
using namespace LobbyWidgets;

namespace {
constexpr int kRows = 4;
// All tables here go by row index, and the first two rows are swapped against the prop numbers:
// row 0 sells prop 2 for 20 diamonds and shows item type 4.
constexpr int kProp[kRows] = {2, 1, 3, 4};
constexpr int kPrice[kRows] = {20, 20, 28, 20};
constexpr int kItemType[kRows] = {4, 3, 6, 7};
constexpr const char* kEvent[kRows] = {"UI_BuyItem_Speed", "UI_BuyItem_Bomb", "", ""};
bool InRange(int i) {
    return i >= 0 && i < kRows;
}
}  // namespace

int PropUnit::PropOf(int index) {
    return InRange(index) ? kProp[index] : 0;
}
int PropUnit::PriceOf(int index) {
    // An unknown row still shows a price of 20, but OnBuyButton refuses it through InRange.
    return InRange(index) ? kPrice[index] : 20;
}
int PropUnit::ItemTypeOf(int index) {
    return InRange(index) ? kItemType[index] : 0;
}

engine::GameObject* PropUnit::Build(engine::Transform* parent) {
    auto* row = Panel("PropUnit", parent, {940, 240});
    engine::Transform* r = row->GetTransform();
    auto* u = row->AddComponent<PropUnit>();
    u->_prop_name_text = Label("_prop_name_text", r, {360, 60}, {-180, 60});
    u->_prop_describe_text = Label("_prop_describe_text", r, {520, 100}, {-180, -40});
    u->buyButton = ButtonWidget("buyButton", r, {260, 120}, {320, 0});
    u->_buy_text = Label("_buy_text", u->buyButton->GetTransform(), {240, 50}, {0, 25});
    // Both fields name the same label: GetText writes its text through one and SetData its colour
    // through the other.
    u->buyText = u->_buy_text;
    u->number = Label("number", u->buyButton->GetTransform(), {240, 50}, {0, -25});
    return row;
}

void PropUnit::Start() {
    engine::Ref<PropUnit> self(this);
    if (!buyButton) return;
    buyButton->OnClick().Subscribe(
        [self] {
            if (self) self->OnBuyButton();
        },
        this);
    Highlight(buyButton->GetGameObject(), true);
}

void PropUnit::SetData(int index) {
    GetText();
    dex = index;
    const int price = PriceOf(dex);
    if (number) number->SetText(std::to_string(price));
    const bool pay = Diamonds() >= price;
    SetButton(buyButton.Get(), pay, pay ? yesButtonSprite : noButtonSprite);
    // When the price is not covered the image also stops catching taps.
    if (buyButton)
        if (auto* image = buyButton->GetComponent<engine::Image>()) image->SetRaycastTarget(pay);
    for (const auto* t : {&buyText, &number})
        if (*t) (*t)->SetColor(pay ? yesBtTextColor : noBtTextColor);
}

void PropUnit::GetText() {
    if (_buy_text) _buy_text->SetText(UI("ProBuy"));
    static constexpr const char* kName[] = {"Bomb", "SlowDown", "Acceleration", "SignalGun"};
    static constexpr const char* kTip[] = {"BombTip", "SlowDownTip", nullptr, nullptr};
    // Texts follow _prop_type, 1 to 4, and not dex; types 3 and 4 have no tip key here, so their
    // description is left unchanged.
    if (_prop_type < 1 || _prop_type > 4) return;
    if (_prop_name_text) _prop_name_text->SetText(UI(kName[_prop_type - 1]));
    if (_prop_describe_text && kTip[_prop_type - 1])
        _prop_describe_text->SetText(UI(kTip[_prop_type - 1]));
}

void PropUnit::OnBuyButton() {
    Play(EffectSoundType::SmallButton);
    ButtonScale(buyButton ? buyButton->GetGameObject() : nullptr);
    PlayerDataManage* profile = PlayerDataManage::_instance.Get();
    if (!profile || !InRange(dex) || Diamonds() < PriceOf(dex)) return;
    // Paid first: the prop comes only with the diamonds taken.
    if (!profile->ChangeDiamondNumber(-PriceOf(dex))) return;
    profile->ChangePropNumber(PropOf(dex), 1);
    if (GetRewardNode* pop = GetRewardNode::_instence.Get())
        pop->ShowThisLayer(ItemTypeOf(dex), std::nullopt, 1);
    // An empty event name means the row logs nothing.
    if (*kEvent[dex]) LogEvent(kEvent[dex], {{kEvent[dex], kEvent[dex]}});
    if (ShopLayer* shop = ShopLayer::_instence()) {
        shop->SetProData();
        shop->SetBoxData();
    }
}

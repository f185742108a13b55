/*
 * Builds and runs the prop panel, from which the player goes to the shop or watches a video for a
 * random prop. Opening the panel calls SetData, which writes the texts, picks the video button's
 * state, rebuilds the prop entries and restarts the countdown. A video's answer runs from
 * RandomPropButton through VedioCallBack to RandomPropTrue, which spends one of the day's chances,
 * grants the prop and calls SetData again. Counts and chances come from PlayerDataManage, and the
 * countdown from RouletteDataManger.
 */
#include "economy/prop_controlk.h"

#include <algorithm>

#include "data/device_language.h"
#include "data/instance_field.h"
#include "data/player_data_manage.h"
#include "data/read_text_config.h"
#include "economy/economy_screen_kit.h"
#include "economy/get_reward_node.h"
#include "economy/roulette_data_manger.h"
#include "economy/shop_layer.h"
#include "engine/log/debug.h"
#include "engine/math/random.h"
#include "lobby/lobby_widgets.h"
#include "platform/rewarded_video_request.h"
#include "services/row_list.h"
#include "services/ui_data_manger.h"

using namespace EconomyScreens;
using namespace LobbyWidgets;

engine::Ref<PropControlk> PropControlk::_intance;

namespace {
constexpr int kSortingOrder = 90;
constexpr int kPropKinds = 4;
// These tables are indexed by prop type minus 1 and must keep the same order: type 3 is
// "Acceleration", "AccelerationDes" and item type 6.
constexpr const char* kName[] = {"Bomb", "SlowDown", "Acceleration", "SignalGun"};
constexpr const char* kTip[] = {"BombTip", "SlowDownTip", "AccelerationDes", "SignalGunDes"};
// Item types are a separate numbering from prop types; 5 is skipped because it stands for a chest
// in the reward tables.
constexpr int kItemType[] = {3, 4, 6, 7};

bool Japanese() {
    return ReadTextConfig::_instance &&
           ReadTextConfig::_instance->SystemLanguage == DeviceLanguage::Japanese;
}

// SetPropData finds the children by these names, so a renamed child must be renamed there too.
engine::GameObject* Row(engine::Transform* parent) {
    auto* row = Panel("PropRow", parent, {900, 200});
    engine::Transform* r = row->GetTransform();
    Panel("道具图标", r, {140, 140}, {-350, 0})
        ->GetComponent<engine::Image>()
        ->SetRaycastTarget(false);
    Label("数量", r, {160, 50}, {-350, -80});
    Label("道具描述", r, {560, 100}, {80, -30});
    auto* tip = Rect("浅蓝顶部提示", r, {560, 60}, {80, 60});
    Label("道具类型", tip->GetTransform(), {540, 60});
    return row;
}

// The path may name a nested child, as in "浅蓝顶部提示/道具类型"; a missing child gives null, which the
// callers test.
engine::Text* TextAt(engine::GameObject* row, const char* path) {
    engine::Transform* t = row->GetTransform()->Find(path);
    return t ? t->GetGameObject()->GetComponent<engine::Text>() : nullptr;
}
}  // namespace

PropControlk* PropControlk::Build(engine::Transform* canvas) {
    auto* root = Rect("PropControlk", canvas, {0, 0});
    engine::RectTransform::Of(root)->SetAnchors({0, 0}, {1, 1});
    root->AddComponent<engine::Canvas>()->SetSortingOrder(kSortingOrder);
    auto* c = root->AddComponent<PropControlk>();
    auto* plane = Panel("PropPlane", root->GetTransform(), {1000, 1500});
    engine::Transform* p = plane->GetTransform();
    c->plane = plane;
    c->top_tip_text = Label("top_tip_text", p, {600, 80}, {0, 680});
    auto* rows = Rect("prop_list", p, {900, 880}, {0, 160});
    auto* list = rows->AddComponent<RowList>();
    list->unit = engine::Resources::MakePrefab("PropRow", Row);
    list->spacing = 20;
    list->fitContent = false;
    list->Fit(kPropKinds);
    c->prop_list = list;
    c->buyprop_button = ButtonWidget("buyprop_button", p, {360, 120}, {-220, -480});
    c->buyprop_button_text = Label("Text", c->buyprop_button->GetTransform(), {340, 60});
    c->randomprop_button = ButtonWidget("randomprop_button", p, {360, 120}, {220, -480});
    c->random_tip1_text =
        Label("random_tip1_text", c->randomprop_button->GetTransform(), {340, 50}, {0, 20});
    c->random_tip2_text =
        Label("random_tip2_text", c->randomprop_button->GetTransform(), {340, 40}, {0, -30});
    // Sits exactly where randomprop_button does; SetADButton shows one of the two at a time.
    c->randomprop_gray_button = ButtonWidget("randomprop_gray_button", p, {360, 120}, {220, -480});
    c->random_tip1_text_gray = Label("random_tip1_text_gray",
                                     c->randomprop_gray_button->GetTransform(), {340, 50}, {0, 20});
    c->random_tip2_text_gray = Label(
        "random_tip2_text_gray", c->randomprop_gray_button->GetTransform(), {340, 40}, {0, -30});
    c->close_button = ButtonWidget("close_button", p, {120, 120}, {440, 700});
    c->anim = root->AddComponent<engine::Animator>();
    c->anim->SetController(kController);
    // Only the plane is hidden; the root that carries this component stays active, and
    // OpenPropPlane shows the plane again.
    plane->SetActive(false);
    return c;
}

void PropControlk::Awake() {
    InstanceField::Publish(_intance, this);
}

void PropControlk::OnDestroy() {
    InstanceField::Clear(_intance, this);
}

void PropControlk::Start() {
    engine::Ref<PropControlk> self(this);
    // Subscribes a member function to a button and skips a button that is not set. The gray button
    // is not bound, so pressing it asks for no video.
    auto bind = [&](const engine::Ref<engine::Button>& b, void (PropControlk::*handler)()) {
        if (!b) return;
        b->OnClick().Subscribe(
            [self, handler] {
                if (self) (self.Get()->*handler)();
            },
            this);
    };
    bind(buyprop_button, &PropControlk::BuyProp);
    bind(randomprop_button, &PropControlk::RandomPropButton);
    bind(close_button, &PropControlk::ClosePropPlane);
    if (buyprop_button) Highlight(buyprop_button->GetGameObject(), false);
    if (randomprop_button) Highlight(randomprop_button->GetGameObject(), false);
}

void PropControlk::OpenPropPlane(engine::GameObject* pressed) {
    // The flag makes a second open or close do nothing, so neither the animation nor the sound is
    // repeated. BuyProp can therefore call ClosePropPlane without checking first.
    if (is_open_propplane) return;
    is_open_propplane = true;
    Show(plane, true);
    if (anim) anim->Play("OpenPropPlane", 0, 0);
    Play(EffectSoundType::SmallButton);
    ButtonScale(pressed);
    SetData();
}

void PropControlk::ClosePropPlane() {
    if (!is_open_propplane) return;
    is_open_propplane = false;
    if (anim) anim->Play("ClosePropPlane", 0, 0);
    Play(EffectSoundType::SmallButton);
    Show(plane, false);
}

void PropControlk::BuyProp() {
    ClosePropPlane();
    if (ShopLayer* shop = ShopLayer::_instence()) shop->ShowThisLayerInPro();
}

// Refills the whole panel from the profile. It runs on opening and again after a random prop is
// granted, so counts and buttons follow the saved values.
void PropControlk::SetData() {
    GetText();
    SetADButton();
    // The count of added props starts again at 0 with each fill.
    temp_addnumber = 0;
    propDatas_list.clear();
    for (int type = 1; type <= kPropKinds; ++type)
        propDatas_list.push_back(PropData{type, Props(type), 0, {}});
    const int rows = prop_list ? prop_list->Made() : 0;
    if (static_cast<int>(propDatas_list.size()) < rows) engine::Debug::LogError("道具界面缺少数据");
    if (prop_list) {
        // Asks for at most four rows, the number of entries just built, because the loop below
        // uses the row index on propDatas_list.
        prop_list->Fit(std::min<int>(rows, kPropKinds));
        for (int i = 0; i < prop_list->Count(); ++i) {
            propDatas_list[i]._obj = prop_list->Row(i);
            SetPropData(propDatas_list[i]);
        }
    }
    // The countdown loop has no end of its own, so the running one is stopped first; otherwise
    // each fill would add another loop writing the same label.
    StopCoroutine("UpdataTime");
    StartCoroutine("UpdataTime", UpdataTime());
}

void PropControlk::SetPropData(const PropData& data) {
    engine::GameObject* row = data._obj.Get();
    // The type check keeps type - 1 inside the four-entry tables used below.
    if (!row || data._type < 1 || data._type > kPropKinds) return;
    if (engine::Transform* icon = row->GetTransform()->Find("道具图标"))
        if (UIDataManger::_UIDataManger)
            icon->GetGameObject()->GetComponent<engine::Image>()->SetSprite(
                UIDataManger::_UIDataManger->GetTypeSprite(kItemType[data._type - 1], 1001));
    if (engine::Text* t = TextAt(row, "数量")) t->SetText("X" + std::to_string(data._number));
    if (engine::Text* t = TextAt(row, "道具描述")) {
        t->SetText(UI(kTip[data._type - 1]));
        t->SetFontSize(Japanese() ? 15 : 24);
    }
    if (engine::Text* t = TextAt(row, "浅蓝顶部提示/道具类型")) {
        t->SetText(UI(kName[data._type - 1]));
        t->SetFontSize(38);
    }
}

void PropControlk::GetText() {
    if (top_tip_text) top_tip_text->SetText(UI("Prop"));
    if (buyprop_button_text) buyprop_button_text->SetText(UI("BuyProp"));
    for (const auto* t : {&random_tip1_text, &random_tip1_text_gray})
        if (*t) {
            (*t)->SetText(UI("GetRandomPropTip1"));
            (*t)->SetFontSize(Japanese() ? 28 : 38);
        }
    // The gray button's second line is not set here, because UpdataTime keeps writing the
    // countdown into it.
    if (random_tip2_text) random_tip2_text->SetText(UI("GetRandomPropTip2"));
}

void PropControlk::SetADButton() {
    // A missing profile counts as no chance left, so the gray button is shown.
    const bool left =
        PlayerDataManage::_instance && PlayerDataManage::_instance->_save_data.ad_prop_time > 0;
    if (randomprop_button) randomprop_button->GetGameObject()->SetActive(left);
    if (randomprop_gray_button) randomprop_gray_button->GetGameObject()->SetActive(!left);
}

engine::Routine PropControlk::UpdataTime() {
    while (true) {
        if (random_tip2_text_gray) {
            // The time left turns negative once the refresh moment has passed, so it is held at 0;
            // a missing roulette manager gives 0 as well.
            const double left = RouletteDataManger::_instance
                                    ? std::max(0.0, RouletteDataManger::_instance->RemainingTime())
                                    : 0.0;
            random_tip2_text_gray->SetText(UI("Refresh") + ":" + UIDataManger::ToDate(left, 0));
        }
        // With wait_time at 0.05 the label is rewritten up to about twenty times a second.
        co_await engine::WaitForSeconds{wait_time};
    }
}

void PropControlk::RandomPropButton() {
    // The day's video prop is asked for only while one is left.
    if (!PlayerDataManage::_instance || PlayerDataManage::_instance->_save_data.ad_prop_time <= 0)
        return;
    engine::Ref<PropControlk> self(this);
    RewardedVideoRequest::Request("RandomProp", [self] {
        // Code 1 is the success value that VedioCallBack tests for.
        if (self) self->VedioCallBack(1, "RandomProp");
    });
}

void PropControlk::VedioCallBack(int code, const std::string& type) {
    // The request closes the overlay on a success and shows its failure otherwise.
    if (code == 1 && RewardedVideoRequest::SameType(type, "RandomProp")) RandomPropTrue();
}

void PropControlk::RandomPropTrue() {
    // The count is checked again here, since it may have changed between the request and the
    // video's answer.
    PlayerDataManage* profile = PlayerDataManage::_instance.Get();
    // Granted only while the day's count is above 0.
    if (!profile || profile->_save_data.ad_prop_time <= 0) return;
    profile->_save_data.ad_prop_time -= 1;
    // The used chance is saved before the prop is drawn and added.
    profile->SaveData();
    // The draw has to stay within 1 to 4, as it also indexes kItemType: a 4 adds a signal gun and
    // shows item type 7.
    const int type = engine::Random::Range(1, kPropKinds + 1);
    profile->ChangePropNumber(type, random_number);
    // Shows the new count and, if that was the last chance, swaps in the gray button.
    SetData();
    if (GetRewardNode* pop = GetRewardNode::_instence.Get())
        pop->ShowThisLayer(kItemType[type - 1], std::nullopt, 1);
}

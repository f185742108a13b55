/*
 * Builds and runs the pop-up in which medals are traded for diamonds. Build creates the widgets,
 * four trade rows and a PopupWindow that animates the panel and its mask; the instance is
 * published in Awake and cleared in OnDestroy. ShowThisLayer opens the window and fills in the
 * title, medal balance and rows, while the close button and the mask both lead to CloseThisLayer.
 * The trading itself is left to the medalUnit rows.
 */
#include "economy/change_dimons_pop.h"

#include "data/instance_field.h"
#include "data/player_data_manage.h"
#include "data/read_text_config.h"
#include "economy/medal_unit.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "services/audio_manager.h"
#include "services/popup_window.h"
#include "services/ui_data_manger.h"
#include "services/widget_builder.h"

engine::Ref<ChangeDimonsPop> ChangeDimonsPop::_instence;

void ChangeDimonsPop::Awake() {
    InstanceField::Publish(_instence, this);
}

void ChangeDimonsPop::OnDestroy() {
    InstanceField::Clear(_instence, this);
}

void ChangeDimonsPop::Start() {
    engine::Ref<ChangeDimonsPop> self(this);
    // One handler serves both the close button and the mask; it checks self because it can be
    // called after the pop-up is gone.
    auto close = [self] {
        if (self) self->CloseThisLayer();
    };
    if (closeButton) {
        if (UIDataManger* ui = UIDataManger::_UIDataManger.Get())
            ui->AddTriggersListenerLight(closeButton.Get(), false);
        if (auto* b = closeButton->GetComponent<engine::Button>())
            b->OnClick().Subscribe(close, this);
    }
    // The mask is an image, so this depends on the Button component that Build adds to its object.
    if (mask)
        if (auto* b = mask->GetGameObject()->GetComponent<engine::Button>())
            b->OnClick().Subscribe(close, this);
    FontLaugSize();
}

// Only Japanese gets the smaller title; other languages keep the size of 50 given in Build.
void ChangeDimonsPop::FontLaugSize() {
    if (Title && ReadTextConfig::_instance &&
        ReadTextConfig::_instance->SystemLanguage == DeviceLanguage::Japanese)
        Title->SetFontSize(45);
}

void ChangeDimonsPop::ShowThisLayer() {
    if (popup) popup->Open();
    SetData();
}

// Can be called again while the pop-up is open to redraw it. Without a player manager the balance
// reads as 0.
void ChangeDimonsPop::SetData() {
    if (Title && ReadTextConfig::_instance)
        Title->SetText(ReadTextConfig::_instance->GetTextLanguage("UI", "ChallengePopTitle"));
    const int64_t m =
        PlayerDataManage::_instance ? PlayerDataManage::_instance->GetMeritNumber() : 0;
    if (medalText) medalText->SetText(UIDataManger::UnitConversion(static_cast<float>(m)));
    // A row's index is its trade number, so the order of medalUnitList decides which trade each
    // row shows.
    for (size_t i = 0; i < medalUnitList.size(); ++i)
        if (medalUnitList[i]) medalUnitList[i]->SetData(static_cast<int>(i));
}

void ChangeDimonsPop::CloseThisLayer() {
    if (AudioManager::_instance)
        AudioManager::_instance->PlayEffecctSound(EffectSoundType::SmallButton, false);
    if (popup) popup->Close();
}

ChangeDimonsPop* ChangeDimonsPop::Build(engine::Transform* canvas) {
    using W = WidgetBuilder;
    engine::GameObject* root = W::Stretch("ChangeDimonsPop", canvas)->GetGameObject();
    auto* pop = root->AddComponent<ChangeDimonsPop>();
    // Starts fully transparent; the window's motion below brings the dimming up to 0.7.
    engine::Image* mask = W::Mask("mask", root->GetTransform(), engine::Color(0, 0, 0, 0));
    mask->GetGameObject()->AddComponent<engine::Button>();
    engine::GameObject* layer =
        W::Image("thisLayer", root->GetTransform(), {900, 1100})->GetGameObject();
    pop->Title = W::Text("Title", layer->GetTransform(), {700, 90}, {0, 480}, 50);
    W::Image("medal_icon", layer->GetTransform(), {70, 70}, {-80, 380})
        ->SetSprite(std::string_view("UI/ChallengeLayer/勋章"));
    pop->medalText = W::Text("medalText", layer->GetTransform(), {200, 70}, {40, 380}, 40);
    pop->closeButton =
        W::Button("closeButton", layer->GetTransform(), {90, 90}, {400, 500})->GetGameObject();
    // Rows are 190 high and 210 apart, leaving gaps of 20: their centres lie at 220, 10, -200 and
    // -410.
    for (int i = 0; i < 4; ++i) {
        engine::Transform* row = W::Rect("medalUnit" + std::to_string(i + 1), layer->GetTransform(),
                                         {820, 190}, {0, 220.0f - 210 * i})
                                     ->GetTransform();
        auto* u = row->GetGameObject()->AddComponent<medalUnit>();
        u->dimondsImage = W::Image("dimondsImage", row, {90, 90}, {-320, 0});
        u->dimondsImage->SetSprite(std::string_view("UI/公用/钻石图标"));
        u->dimondsText = W::Text("dimondsText", row, {160, 70}, {-180, 0}, 40);
        engine::Button* b = W::Button("exchangeButton", row, {300, 120}, {220, 0});
        u->exchangeButton = b->GetGameObject();
        u->medalImage = W::Image("medalImage", b->GetTransform(), {60, 60}, {-90, 0});
        u->exchangeMedalText =
            W::Text("exchangeMedalText", b->GetTransform(), {160, 70}, {30, 0}, 38);
        // Has the same size and place as the exchange button, so it can stand in for it without
        // moving the layout.
        u->Is_exchange = W::Image("Is_exchange", row, {300, 120}, {220, 0})->GetGameObject();
        u->tomorrowText =
            W::Text("tomorrowText", u->Is_exchange->GetTransform(), {280, 60}, {0, 0}, 32);
        u->exchangeButtonSpYes = "UI/ChallengeLayer/兑换按钮";
        u->exchangeButtonSpNo = "UI/ChallengeLayer/兑换按钮灰";
        u->medalImageYes = "UI/ChallengeLayer/勋章";
        u->medalImageNo = "UI/ChallengeLayer/勋章灰";
        pop->medalUnitList.emplace_back(u);
    }
    pop->mask = mask;
    pop->thisLayer = layer;
    auto* p = root->AddComponent<PopupWindow>();
    p->window = layer;
    p->mask = mask;
    // Opening grows the panel from 0 to 1.1 in 0.2 s and settles it at 1 in 0.1 s; closing swells
    // it to 1.1, then shrinks it to 0. Both take 0.3 s, the same as the mask fades, so changing
    // one duration means changing its partner.
    p->motion = {.startScale = 0,
                 .open = {{engine::Vector3(1.1f, 1.1f, 1), 0.2f}, {1, 0.1f}},
                 .maskAlpha = 0.7f,
                 .maskIn = 0.3f,
                 .close = {{1.1f, 0.1f}, {0, 0.2f}},
                 .maskOut = 0.3f};
    pop->popup = p;
    // Panel and mask start hidden, but the root stays active, as it carries this component and the
    // PopupWindow.
    layer->SetActive(false);
    mask->GetGameObject()->SetActive(false);
    return pop;
}

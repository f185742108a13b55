/*
 * Builds the quit dialog and holds game time at 0 while it is open. Opening stores the time scale
 * and zeroes it, LateUpdate zeroes it again each frame, and cancelling hands the stored value
 * back. is_open_quitplane ties these together: it blocks a second opening, switches the LateUpdate
 * hold on and lets a cancel through only when there is something to cancel.
 */
#include "services/quit_game.h"

#include "data/instance_field.h"
#include "data/read_text_config.h"
#include "engine/anim/animator.h"
#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "engine/platform/native_bridge_class.h"
#include "engine/time/time.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "services/widget_builder.h"

engine::Ref<QuitGame> QuitGame::_QuitGame;

engine::GameObject* QuitGame::Build(engine::Transform* parent) {
    engine::RectTransform* plane = WidgetBuilder::Stretch("QuitPlane", parent);
    engine::GameObject* go = plane->GetGameObject();
    go->AddComponent<engine::Animator>()->SetController("Anim/UI/QuitPlane");
    auto* quit = go->AddComponent<QuitGame>();
    quit->_mask = WidgetBuilder::Mask("Mask", plane, {0, 0, 0, 0.6f})->GetGameObject();
    engine::GameObject* window = WidgetBuilder::Image("Window", plane, {860, 560})->GetGameObject();
    quit->_window = window;
    engine::Transform* w = window->GetTransform();
    quit->tip_1_text = WidgetBuilder::Text("tip_1_text", w, {760, 90}, {0, 200}, 52);
    quit->tip_2_text = WidgetBuilder::Text("tip_2_text", w, {760, 160}, {0, 40}, 44);
    // Shared by both buttons: each Button call puts its caption here, so it has to be copied into
    // its field before the next call overwrites it.
    engine::Text* caption = nullptr;
    engine::Ref<QuitGame> self(quit);
    WidgetBuilder::Button("SureButton", w, {320, 120}, {-190, -180}, "sure_text", &caption)
        ->OnClick()
        .Subscribe([self] { self->SureQuitGame(); }, quit);
    quit->sure_text = caption;
    WidgetBuilder::Button("CancelButton", w, {320, 120}, {190, -180}, "cancel_text", &caption)
        ->OnClick()
        .Subscribe([self] { self->CancelQuit(); }, quit);
    quit->cancel_text = caption;
    // Only the mask and the window are hidden. The panel object itself stays active, so its Update
    // keeps running while the dialog is closed.
    quit->Show(false);
    return go;
}

void QuitGame::Awake() {
    InstanceField::Publish(_QuitGame, this);
}

void QuitGame::OnDestroy() {
    InstanceField::Clear(_QuitGame, this);
}

void QuitGame::Show(bool shown) {
    if (_mask) _mask->SetActive(shown);
    if (_window) _window->SetActive(shown);
}

void QuitGame::OpenQuitPlane() {
    // A second opening would read the 0 set by the first as the scale to restore, and cancelling
    // would then leave the game stopped.
    if (is_open_quitplane) return;
    is_open_quitplane = true;
    if (auto* animator = GetComponent<engine::Animator>()) animator->Play("OpenQuitPlane");
    Show(true);
    UpdataText();
    // Has to be read before the next line zeroes it.
    restore_time_scale_ = engine::Time::TimeScale();
    engine::Time::SetTimeScale(0);
}

void QuitGame::UpdataText() {
    ReadTextConfig* texts = ReadTextConfig::_instance.Get();
    // Without the text table the labels keep whatever they showed before.
    if (!texts) return;
    if (tip_1_text) tip_1_text->SetText(texts->GetTextLanguage("UI", "SystemTips"));
    if (tip_2_text) tip_2_text->SetText(texts->GetTextLanguage("UI", "IsQuit"));
    if (sure_text) sure_text->SetText(texts->GetTextLanguage("UI", "Quit"));
    if (cancel_text) cancel_text->SetText(texts->GetTextLanguage("UI", "Cancel"));
}

void QuitGame::Update() {
    // A desktop test key.
    if (engine::Input::GetKeyDown(engine::KeyCode::A)) OpenQuitPlane();
}

void QuitGame::LateUpdate() {
    if (!is_open_quitplane) return;
    float scale = engine::Time::TimeScale();
    // Catches a scale that other code set while the panel was open. Opened during a countdown, the
    // stored value is 0; when the countdown ends and sets 1, the 1 is stored here, time goes back
    // to 0, and a cancel gives 1. A 0 is not stored, since it cannot be told from the panel's own.
    if (scale != 0) restore_time_scale_ = scale;
    engine::Time::SetTimeScale(0);
}

void QuitGame::SureQuitGame() {
    engine::Time::SetTimeScale(1);
    // The Java run time's own exit; an error there is the caller's, and the engine's quit
    // does not happen.
    engine::NativeBridgeClass("java.lang.System").CallStatic("exit", 0);
    engine::Application::Quit();
}

void QuitGame::CancelQuit() {
    // On a closed panel a cancel would write an old stored scale over the current one.
    if (!is_open_quitplane) return;
    if (auto* animator = GetComponent<engine::Animator>()) animator->Play("CloseQuitPlane");
    // Ends the hold in LateUpdate; with the flag still set, the scale restored below would be
    // zeroed again there.
    is_open_quitplane = false;
    Show(false);
    // The time found at opening comes back: the lobby's 1, a battle's pause or countdown 0,
    // the defeat slow-down's 0.25.
    engine::Time::SetTimeScale(restore_time_scale_);
}

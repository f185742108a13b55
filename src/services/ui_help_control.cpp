/*
 * Builds the help panel's widgets and runs its opening and closing. Build adds the component to a
 * root that stays active and toggles only the window beneath it, so the animator and the handlers
 * outlive a closed panel. Start connects the entry buttons to OpenHelpPlane, which sets
 * is_open_help, shows the window and fills in its texts; CloseHelpPlane undoes the flag and the
 * window. The shared services are looked up through their static references on each use and
 * skipped when absent.
 */
#include "services/ui_help_control.h"

#include <string>

#include "data/read_text_config.h"
#include "engine/anim/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "services/audio_manager.h"
#include "services/ui_data_manger.h"
#include "services/widget_builder.h"

engine::Ref<UIHelpControl> UIHelpControl::_instance;

engine::GameObject* UIHelpControl::Build(engine::Transform* parent) {
    engine::RectTransform* root = WidgetBuilder::Stretch("HelpPlane", parent);
    engine::GameObject* go = root->GetGameObject();
    go->AddComponent<engine::Animator>()->SetController("Anim/UI/HelpPlane");
    auto* help = go->AddComponent<UIHelpControl>();
    engine::GameObject* window = WidgetBuilder::Image("Window", root, {960, 1400})->GetGameObject();
    help->_window = window;
    engine::Transform* w = window->GetTransform();
    help->title_text = WidgetBuilder::Text("title_text", w, {860, 90}, {0, 620}, 52);
    // Pointers to the reference fields let one loop fill the numbered members; both arrays must
    // stay in the same order, as index i pairs a heading with its details.
    engine::Ref<engine::Text>* explain[] = {&help->explain_text_1, &help->explain_text_2,
                                            &help->explain_text_3, &help->explain_text_4};
    engine::Ref<engine::Text>* details[] = {
        &help->explain_details_text_1, &help->explain_details_text_2, &help->explain_details_text_3,
        &help->explain_details_text_4};
    for (int i = 0; i < 4; ++i) {
        // Rows are 280 apart from 460 down, with the details 120 below their heading: for i = 3
        // the heading sits at -380 and the details at -500, reaching -590 in a window whose lower
        // edge is at -700.
        float y = 460.0f - 280.0f * static_cast<float>(i);
        std::string n = std::to_string(i + 1);
        *explain[i] = WidgetBuilder::Text("explain_text_" + n, w, {860, 70}, {0, y}, 42);
        *details[i] =
            WidgetBuilder::Text("explain_details_text_" + n, w, {860, 180}, {0, y - 120}, 34);
    }
    engine::Button* close = WidgetBuilder::Button("CloseButton", w, {120, 120}, {420, 640});
    engine::Ref<UIHelpControl> self(help);
    engine::Ref<engine::GameObject> closeObject(close->GetGameObject());
    close->OnClick().Subscribe([self, closeObject] { self->CloseHelpPlane(closeObject.Get()); },
                               help);
    // Hidden last, so that the panel starts closed in agreement with is_open_help being false.
    window->SetActive(false);
    return go;
}

void UIHelpControl::Awake() {
    _instance = engine::Ref<UIHelpControl>(this);
}

void UIHelpControl::OnDestroy() {
    // Cleared only while it still refers to this object; a second panel that has registered itself
    // in Awake keeps its place when the first one goes.
    if (_instance.Get() == this) _instance.Reset();
}

// Read afresh from the fields on each call; an entry no screen has set comes back as null, so
// callers must check each one.
std::array<engine::GameObject*, 5> UIHelpControl::Entries() const {
    return {open_button_shop.Get(), open_button_box.Get(), open_button_Gift1.Get(),
            open_button_Gift2.Get(), open_button_Gift3.Get()};
}

// Entries have to be assigned before this runs: the loop is the one place that connects them, and
// one set later would get neither the click handler nor the highlight.
void UIHelpControl::Start() {
    engine::Ref<UIHelpControl> self(this);
    for (engine::GameObject* entry : Entries()) {
        if (!entry) continue;
        if (auto* button = entry->GetComponent<engine::Button>()) {
            // A reference per entry, captured by its own handler, so that the button bounced is
            // the one that was pressed.
            engine::Ref<engine::GameObject> pressed(entry);
            button->OnClick().Subscribe([self, pressed] { self->OpenHelpPlane(pressed.Get()); },
                                        this);
        }
        if (UIDataManger::_UIDataManger)
            UIDataManger::_UIDataManger->AddTriggersListenerLight(entry, false);
    }
    // Hiding comes after the wiring, so the entries start out invisible but ready to work once a
    // screen shows them.
    AllDisPlayControl();
}

void UIHelpControl::OpenHelpPlane(engine::GameObject* pressed) {
    // A press while the panel is open ends here, before the bounce, the sound and the animation
    // can repeat.
    if (is_open_help) return;
    is_open_help = true;
    if (UIDataManger::_UIDataManger) UIDataManger::_UIDataManger->ButtonScale(pressed);
    if (AudioManager::_instance)
        AudioManager::_instance->PlayEffecctSound(EffectSoundType::SmallButton, false);
    if (auto* animator = GetComponent<engine::Animator>()) animator->Play("OpenHelpPlane");
    if (_window) _window->SetActive(true);
    // Texts are fetched at each opening, not once at the start, so they follow what the table
    // returns at that moment.
    GetText();
}

void UIHelpControl::CloseHelpPlane(engine::GameObject* pressed) {
    if (!is_open_help) return;
    is_open_help = false;
    if (UIDataManger::_UIDataManger) UIDataManger::_UIDataManger->ButtonScale(pressed);
    if (AudioManager::_instance)
        AudioManager::_instance->PlayEffecctSound(EffectSoundType::SmallButton, false);
    if (auto* animator = GetComponent<engine::Animator>()) animator->Play("CloseHelpPlane");
    if (_window) _window->SetActive(false);
}

void UIHelpControl::GetText() {
    ReadTextConfig* texts = ReadTextConfig::_instance.Get();
    // Without the table the fields keep whatever they showed before.
    if (!texts) return;
    // After the title, keys alternate between heading and details: pair n uses numbers 2n and 2n +
    // 1, so the third pair reads JapanOne6 and JapanOne7.
    std::pair<engine::Ref<engine::Text>*, const char*> fields[] = {
        {&title_text, "JapanOne1"},
        {&explain_text_1, "JapanOne2"},
        {&explain_details_text_1, "JapanOne3"},
        {&explain_text_2, "JapanOne4"},
        {&explain_details_text_2, "JapanOne5"},
        {&explain_text_3, "JapanOne6"},
        {&explain_details_text_3, "JapanOne7"},
        {&explain_text_4, "JapanOne8"},
        {&explain_details_text_4, "JapanOne9"}};
    for (auto& [field, key] : fields)
        if (engine::Text* t = field->Get()) t->SetText(texts->GetTextLanguage("UI", key));
}

void UIHelpControl::DisPlayControl(bool is_display) {
    if (open_button_shop) open_button_shop->SetActive(is_display);
    if (is_display) AllDisPlayControl();
}

void UIHelpControl::AllDisPlayControl() {
    for (engine::GameObject* entry : Entries())
        if (entry) entry->SetActive(false);
}

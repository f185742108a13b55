/*
 * Builds and runs the lobby's settings screen, and refreshes the texts of the other screens. Build
 * creates the widgets and wires part of the buttons; Start then applies the saved music and sound
 * state and wires the rest, so both must have run before the screen works. Two panels lie side by
 * side: ChangeToLan slides the language list in, ButtonDown only marks a row, and ChangeToSet
 * applies the marked language and slides back. ButtonIndex carries that choice between the calls,
 * with 0 for none. The service singletons are tested before use, and an absent one just skips its
 * step.
 */
#include "lobby/set_up.h"

#include "battle_ui/animation_event.h"
#include "battle_ui/gaming_ui_control.h"
#include "data/instance_field.h"
#include "data/player_data_manage.h"
#include "data/read_text_config.h"
#include "engine/log/debug.h"
#include "engine/platform/application.h"
#include "engine/tween/tweens.h"
#include "lobby/challenge_layer.h"
#include "lobby/economy_calls.h"
#include "lobby/level_information.h"
#include "lobby/level_pop_layer.h"
#include "lobby/lobby_widgets.h"
#include "lobby/main_ui_manager.h"
#include "lobby/role_control.h"
#include "lobby/ui_level_control.h"
#include "platform/sdk_fuc.h"
#include "services/audio_manager.h"
#include "services/ui_data_manger.h"

using namespace LobbyWidgets;

engine::Ref<SetUp> SetUp::_SetUp;

namespace {

void Play(EffectSoundType sound) {
    if (AudioManager::_instance) AudioManager::_instance->PlayEffecctSound(sound, false);
}
void Show(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}
// Rows are found by menu number minus one: number 3 is index 2, German. The profile's number is
// looked up in the same table, so inserting or moving a row changes which language that number
// shows, and the limit of 9 in the loops and range checks has to follow the row count.
struct Language {
    DeviceLanguage language;
    const char* name;   // logged when it is picked
    const char* label;  // shown for the profile's number
};
// Menu numbers 1 to 9.
constexpr Language kLanguages[] = {
    {DeviceLanguage::ChineseTraditional, "ChineseTraditional", "繁體中文"},
    {DeviceLanguage::English, "English", "English"},
    {DeviceLanguage::German, "German", "Deutsch"},
    {DeviceLanguage::French, "French", "Français"},
    {DeviceLanguage::Korean, "Korean", "한국어"},
    {DeviceLanguage::Portuguese, "Portuguese", "Português"},
    {DeviceLanguage::Spanish, "Spanish", "Español"},
    {DeviceLanguage::Italian, "Italian", "Italiano"},
    {DeviceLanguage::Japanese, "Japanese", "日本語"},
};

}  // namespace

// The component sits on root while only the plane below it is hidden at the end, so its own object
// is not switched off with the screen. Start takes the list rows, BgMask and privacyProtocol from
// the fields filled here and subscribes them itself; subscribing them here as well would handle
// each tap twice.
SetUp* SetUp::Build(engine::Transform* canvas) {
    auto* root = Rect("SetUp", canvas, {1080, 1920});
    auto* plane = Rect("SetupPlane", root->GetTransform(), {1080, 1920});
    auto* bg = ButtonWidget("BgMask", plane->GetTransform(), {1080, 1920});
    auto* s = root->AddComponent<SetUp>();
    s->anim = root->AddComponent<engine::Animator>();
    s->anim->SetController(kController);
    root->AddComponent<AnimationEvent>();  // the closing's end hides the screen
    s->BgMask = bg;
    s->SetupPlane = plane;
    auto* setNode = Rect("SetUpNode", plane->GetTransform(), {800, 1000});
    auto* lauNode = Panel("LauNode", plane->GetTransform(), {800, 1000}, {600, -36.6f});
    s->SetUpNode = setNode;
    s->LauNode = lauNode;
    engine::Transform* n = setNode->GetTransform();
    Panel("Page", n, {800, 1000});
    auto look = [n](const char* name, float x, float y) {
        return ButtonWidget(name, n, {160, 80}, {x, y});
    };
    // The two looks of a switch share one position, so only one of them should be active at a
    // time. The switch handlers keep this rule by hiding one and showing the other, and Start
    // makes the first choice.
    engine::Button* musicOpen = look("music_open", 150, 250);
    engine::Button* musicClose = look("music_close", 150, 250);
    engine::Button* soundOpen = look("sound_open", 150, 120);
    engine::Button* soundClose = look("sound_close", 150, 120);
    s->music_open = musicOpen->GetGameObject();
    s->music_close = musicClose->GetGameObject();
    s->sound_open = soundOpen->GetGameObject();
    s->sound_close = soundClose->GetGameObject();
    engine::Button* lan = look("LanguageButton", 150, -10);
    s->LocalLange = Label("LocalLange", lan->GetTransform(), {160, 60});
    s->Commont = look("Commont", 150, -140)->GetGameObject();
    s->privacyProtocol = look("privacyProtocol", 150, -270);
    auto* list = Rect("ButtonListParent", lauNode->GetTransform(), {700, 800}, {0, 50});
    s->ButtonListParent = list->GetTransform();
    // Creation order matters, because Start takes child i - 1 as menu number i. Rows are 80 high
    // and 85 apart, from y 315 for the first (400 - 85) down to -365 for the ninth (400 - 765).
    for (int i = 1; i <= 9; ++i)
        ButtonWidget("Language" + std::to_string(i), list->GetTransform(), {600, 80},
                     {0, 400.0f - 85 * i});
    s->ButtonListBar = Rect("ButtonListBar", lauNode->GetTransform(), {20, 800}, {380, 50})
                           ->AddComponent<engine::Scrollbar>();
    s->ComFirmButton =
        ButtonWidget("ComFirmButton", lauNode->GetTransform(), {300, 100}, {0, -440});
    // The four switch handlers are named for the look that was tapped, not for the state that
    // results: tapping music_open runs OpenMusic, which stores 0 and leaves music_close showing.
    musicOpen->OnClick().Subscribe([s] { s->OpenMusic(); }, s);
    musicClose->OnClick().Subscribe([s] { s->CloseMusic(); }, s);
    soundOpen->OnClick().Subscribe([s] { s->OpenSound(); }, s);
    soundClose->OnClick().Subscribe([s] { s->CloseSound(); }, s);
    lan->OnClick().Subscribe([s] { s->ChangeToLan(); }, s);
    s->Commont->GetComponent<engine::Button>()->OnClick().Subscribe([s] { s->Comment(); }, s);
    s->ComFirmButton->OnClick().Subscribe([s] { s->ChangeToSet(); }, s);
    plane->SetActive(false);
    return s;
}

void SetUp::Awake() {
    InstanceField::Publish(_SetUp, this);
}

void SetUp::OnDestroy() {
    InstanceField::Clear(_SetUp, this);
}

// Goes through the switch handlers so that the audio manager, the profile and the visible look all
// agree. A saved 1 calls CloseMusic, which sends 1 again and shows music_open; other values call
// OpenMusic. With no profile both switches take the state of 1.
void SetUp::Start() {
    PlayerDataManage* profile = PlayerDataManage::_instance.Get();
    const bool music = !profile || profile->_save_data.is_Music == 1;
    const bool sound = !profile || profile->_save_data.is_Sound == 1;
    if (music)
        CloseMusic();
    else
        OpenMusic();
    if (sound)
        CloseSound();
    else
        OpenSound();
    // Comes after the saved music state has been handed over, so the track is set up with that
    // setting already in place.
    if (AudioManager::_instance)
        AudioManager::_instance->InitBGMusic(BackGroundMusicType::BGM_ChooseLevel);
    if (UIDataManger* ui = UIDataManger::_UIDataManger.Get()) {
        if (Commont) ui->AddTriggersListenerLight(Commont.Get(), false);
        if (ComFirmButton) ui->AddTriggersListenerLight(ComFirmButton->GetGameObject(), true);
    }
    FontLaugSize();
    ButtonList.clear();
    if (ButtonListParent)
        for (int i = 1; i <= 9 && i <= ButtonListParent->ChildCount(); ++i) {
            auto* b =
                ButtonListParent->GetChild(i - 1)->GetGameObject()->GetComponent<engine::Button>();
            // A child without a Button still adds a null entry, which keeps ButtonList[i - 1]
            // matched to menu number i; ButtonDown and ButtonListColor skip nulls.
            ButtonList.emplace_back(b);
            // i is captured by value: by reference, the handler would read a loop variable that is
            // gone by the time of the tap.
            if (b) b->OnClick().Subscribe([this, i] { ButtonDown(i); }, this);
        }
    if (BgMask) BgMask->OnClick().Subscribe([this] { CloseSetUpPlane(); }, this);
    if (privacyProtocol) {
        privacyProtocol->OnClick().Subscribe([this] { PrivacyProtocolButton(); }, this);
        privacyProtocol->GetGameObject()->SetActive(true);
    }
}

// Sends 0 to the audio manager and the profile and swaps the looks. CloseMusic is the reverse with
// 1, so alternate taps toggle the setting.
void SetUp::OpenMusic() {
    Play(EffectSoundType::SmallButton);
    if (AudioManager::_instance) AudioManager::_instance->OnBackGroundMusicSettingChange(0);
    if (PlayerDataManage::_instance) PlayerDataManage::_instance->SetMusicState(0);
    Show(music_open, false);
    Show(music_close, true);
}

void SetUp::CloseMusic() {
    Play(EffectSoundType::SmallButton);
    if (AudioManager::_instance) AudioManager::_instance->OnBackGroundMusicSettingChange(1);
    if (PlayerDataManage::_instance) PlayerDataManage::_instance->SetMusicState(1);
    Show(music_close, false);
    Show(music_open, true);
}

// Same pattern as the music pair, for the effect sounds. The button sound is requested first,
// while the previous setting still holds.
void SetUp::OpenSound() {
    Play(EffectSoundType::SmallButton);
    if (AudioManager::_instance) AudioManager::_instance->OnEffectSoundSettingChange(0);
    if (PlayerDataManage::_instance) PlayerDataManage::_instance->SetSoundState(0);
    Show(sound_open, false);
    Show(sound_close, true);
}

void SetUp::CloseSound() {
    Play(EffectSoundType::SmallButton);
    if (AudioManager::_instance) AudioManager::_instance->OnEffectSoundSettingChange(1);
    if (PlayerDataManage::_instance) PlayerDataManage::_instance->SetSoundState(1);
    Show(sound_close, false);
    Show(sound_open, true);
}

// Both panels return to their starting places because the last visit may have been closed with the
// language list slid in. Clearing ButtonIndex drops a language that was marked but never
// confirmed.
void SetUp::OpenSetUpPlane() {
    Show(SetupPlane, true);
    Play(EffectSoundType::SmallButton);
    if (anim) anim->Play("OpensetUp", 8);
    if (SetUpNode) engine::RectTransform::Of(SetUpNode.Get())->SetAnchoredPosition({0, 0});
    if (LauNode) engine::RectTransform::Of(LauNode.Get())->SetAnchoredPosition({600, -36.6f});
    ShowLange();
    ButtonIndex = 0;
    LobbyToEconomy::CloseTurnTableEffect();
}

void SetUp::CloseSetUpPlane() {
    Play(EffectSoundType::SmallButton);
    // The closing's end event hides the screen.
    if (anim)
        anim->Play("ClosesetUp", 8);
    else
        CloseSetUpPlane_Ai();
}

// Called directly when there is no animator. It turns the turntable effect back on after
// OpenSetUpPlane closed it, so the two calls need to stay paired.
void SetUp::CloseSetUpPlane_Ai() {
    Show(SetupPlane, false);
    LobbyToEconomy::OpenTurnTableEffect();
}

// Shifts both panels left by 600 in 0.3 seconds: the settings from 0 to -600 and the list from 600
// to 0.
void SetUp::ChangeToLan() {
    Play(EffectSoundType::SmallButton);
    if (SetUpNode) engine::Tweens::LocalMoveX(SetUpNode->GetTransform(), -600, 0.3f);
    if (LauNode) engine::Tweens::LocalMoveX(LauNode->GetTransform(), 0, 0.3f);
    if (ButtonListBar) ButtonListBar->SetValue(0.999f);
}

// Marks a row without changing the language yet. All rows are repainted first so that the row
// picked before loses its green, and a later tap simply replaces the choice.
void SetUp::ButtonDown(int i) {
    Play(EffectSoundType::SmallButton);
    ButtonIndex = i;
    ButtonListColor();
    if (i >= 1 && i <= static_cast<int>(ButtonList.size()) && ButtonList[i - 1])
        if (auto* img = ButtonList[i - 1]->GetGameObject()->GetComponent<engine::Image>())
            img->SetColor({75 / 255.0f, 162 / 255.0f, 6 / 255.0f, 1});
}

// r counts from 0, so menu numbers 1, 3, 5, 7 and 9 get the darker blue and the even ones the
// lighter blue.
void SetUp::ButtonListColor() {
    for (size_t r = 0; r < ButtonList.size(); ++r)
        if (ButtonList[r])
            if (auto* img = ButtonList[r]->GetGameObject()->GetComponent<engine::Image>())
                img->SetColor(r % 2 == 0
                                  ? engine::Color{16 / 255.0f, 41 / 255.0f, 81 / 255.0f, 1}
                                  : engine::Color{12 / 255.0f, 62 / 255.0f, 139 / 255.0f, 1});
}

// The language changes at once, while the slide back waits 0.2 seconds. With nothing marked the
// language stays as it is, and resetting the index afterwards keeps a second tap from applying the
// same choice again.
void SetUp::ChangeToSet() {
    Play(EffectSoundType::SmallButton);
    if (ComFirmButton && UIDataManger::_UIDataManger)
        UIDataManger::_UIDataManger->ButtonScale(ComFirmButton->GetGameObject());
    // Invoke takes the method by name, so the string must match an entry of ENGINE_METHODS in the
    // header.
    Invoke("InvokeChange", 0.2f);
    if (ButtonIndex != 0) {
        ChangeLangeLaug(ButtonIndex);
        ButtonIndex = 0;
    }
}

// The repaint waits 0.3 seconds, the length of the slide, so the green mark stays until the list
// has moved back, half a second after the tap (0.2 + 0.3).
void SetUp::InvokeChange() {
    if (SetUpNode) engine::Tweens::LocalMoveX(SetUpNode->GetTransform(), 0, 0.3f);
    if (LauNode) engine::Tweens::LocalMoveX(LauNode->GetTransform(), 600, 0.3f);
    Invoke("ButtonListColor", 0.3f);
}

// A number outside 1 to 9 falls back to Traditional Chinese, without a log line. ShowLange follows
// ChangeLauge so that the label is read after the change.
void SetUp::ChangeLangeLaug(int index) {
    DeviceLanguage language = DeviceLanguage::ChineseTraditional;
    if (index >= 1 && index <= 9) {
        engine::Debug::Log(kLanguages[index - 1].name);
        language = kLanguages[index - 1].language;
    }
    if (ReadTextConfig::_instance) ReadTextConfig::_instance->ChangeLauge(language);
    ShowLange();
}

// Asks the profile for the number instead of taking it from the caller, so OpenSetUpPlane can use
// it too. A 6 shows "Português"; a number out of range keeps the label as it was.
void SetUp::ShowLange() {
    if (!LocalLange || !PlayerDataManage::_instance) return;
    const int n = PlayerDataManage::_instance->LaugeChange();
    if (n >= 1 && n <= 9) LocalLange->SetText(kLanguages[n - 1].label);
}

void SetUp::Comment() {
    engine::Application::OpenURL(kStorePage);
    Play(EffectSoundType::SmallButton);
    if (Commont && UIDataManger::_UIDataManger)
        UIDataManger::_UIDataManger->ButtonScale(Commont.Get());
    engine::Debug::Log("评论");
}

void SetUp::PrivacyProtocolButton() {
    Play(EffectSoundType::SmallButton);
    if (SDKFuc::instance) SDKFuc::instance->OpenPrivacyProtocol();
}

// Sizes four labels that belong to the main menu, not to this class: 30 for Portuguese, 45
// otherwise, also when there is no text table. The list holds addresses, so the references are
// tested in place and not copied.
void SetUp::FontLaugSize() {
    MainUIManager* menu = MainUIManager::_MainUIManager.Get();
    if (!menu) return;
    const bool portuguese = ReadTextConfig::_instance &&
                            ReadTextConfig::_instance->SystemLanguage == DeviceLanguage::Portuguese;
    for (auto* t :
         {&menu->set_on_1_text, &menu->set_off_1_text, &menu->set_on_2_text, &menu->set_off_2_text})
        if (*t) (*t)->SetFontSize(portuguese ? 30 : 45);
}

// Each screen gets its texts before its font sizes. The class's own FontLaugSize comes after the
// menu's, so its sizes for the four switch labels are the last ones set.
void SetUp::UpdataAllText() {
    // Each screen is refreshed only when it exists; a missing one never stops the rest.
    if (LevelInformation* level = LevelInformation::_instence()) {
        level->SetData();
        level->GetText();
    }
    LobbyToEconomy::AchievementTexts();
    LobbyToEconomy::TaskTexts();
    MainUIManager* menu = MainUIManager::_MainUIManager.Get();
    if (menu) {
        if (UILevelControl* map = UILevelControl::_instance.Get())
            menu->PlayLevelTips(map->Select_LevelID);
        menu->InitText();
    }
    if (RoleControl* roles = RoleControl::_RoleControl.Get()) roles->RolePlaneUpdata();
    if (UILevelControl* map = UILevelControl::_instance.Get()) map->UpText();
    ShowLange();
    LobbyToEconomy::MailTexts();
    LobbyToEconomy::ChestTexts();
    GamingUIControl* battle = GamingUIControl::_GamingUIControl.Get();
    if (battle) battle->InitText();
    ChallengeLayer* challenge = ChallengeLayer::_instence.Get();
    if (challenge) challenge->GetText();
    if (battle) battle->FontLaugSize();
    LobbyToEconomy::AchievementFontSize();
    LobbyToEconomy::ChestFontSize();
    if (LevelPopLayer* pop = LevelPopLayer::_instence.Get()) pop->FontLaugSize();
    if (menu) menu->FontLaugSize();
    if (challenge) challenge->FontLaugSize();
    LobbyToEconomy::MedalExchangeFontSize();
    FontLaugSize();
}

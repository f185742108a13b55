/*
 * Runs the lobby's main screen on the widgets that Build assigns, which must be in place before
 * Start writes to them. Start fills the labels and the top bar and puts the game state back to
 * waiting; from then on Update polls the hints and dots each frame. The selected stage lives in
 * UILevelControl. A battle start reads it there, finds the map number in the stage tables, copies
 * the selection into the services and StageDataManage, and then loads the scene. The game state
 * links the two ends: a start sets it, and the next lobby's Start clears it.
 */
#include "lobby/main_ui_manager.h"

#include <algorithm>
#include <cstdio>

#include "battle/stage_data_manage.h"
#include "data/device_language.h"
#include "data/player_data_manage.h"
#include "data/read_special_stage_data.h"
#include "data/read_stage_data.h"
#include "data/read_text_config.h"
#include "engine/log/debug.h"
#include "engine/render/sprite.h"
#include "engine/time/time.h"
#include "lobby/challenge_stage_manage.h"
#include "lobby/economy_calls.h"
#include "lobby/level_pop_layer.h"
#include "lobby/main_ui_calls.h"
#include "lobby/menubutton_control.h"
#include "lobby/naval_guide_manager.h"
#include "lobby/roles_data_manage.h"
#include "lobby/services_calls.h"
#include "lobby/ui_level_control.h"
#include "services/ui_data_manger.h"

// Set in Awake and cleared in OnDestroy, so other code must expect it to be empty outside that
// span.
engine::Ref<MainUIManager> MainUIManager::_MainUIManager;

namespace {
// The fight button is refused in kGaming and accepted again once InitUI has set kWaiting.
constexpr int kGaming = 0;
constexpr int kWaiting = 1;
// Tall screens get a taller top bar.
constexpr float kTallTopBarExtra = 50;

std::string Txt(const std::string& type, const std::string& key) {
    // Before the table has loaded the label keeps its key; the settings' refresh sets it later.
    if (!ReadTextConfig::_instance || !ReadTextConfig::_instance->HasText(type, key)) return key;
    return ReadTextConfig::_instance->GetTextLanguage(type, key);
}

void SetUiText(const engine::Ref<engine::Text>& field, const char* key) {
    if (field) field->SetText(Txt("UI", key));
}

void SetChildText(const engine::Ref<engine::GameObject>& obj, const char* key) {
    if (!obj) return;
    // The child's name must match the "Text" label that Build gives each side button; under
    // another name the label is skipped without a message.
    if (auto* t = obj->GetTransform()->Find("Text"))
        if (auto* text = t->GetGameObject()->GetComponent<engine::Text>())
            text->SetText(Txt("UI", key));
}

void Highlight(engine::GameObject* obj) {
    if (UIDataManger::_UIDataManger && obj)
        UIDataManger::_UIDataManger->AddTriggersListenerLight(obj, false);
}

DeviceLanguage Language() {
    return ReadTextConfig::_instance ? ReadTextConfig::_instance->SystemLanguage
                                     : DeviceLanguage::English;
}
}  // namespace

void MainUIManager::Awake() {
    _MainUIManager = this;
}

void MainUIManager::OnDestroy() {
    // Only the registered screen clears the reference. If a new screen wakes before the old one is
    // destroyed, the new registration survives.
    if (_MainUIManager.Get() == this) _MainUIManager.Reset();
}

engine::Animator* MainUIManager::ScreenAnimator() const {
    MenubuttonControl* lobby = MenubuttonControl::_MenubuttonControl.Get();
    return lobby ? lobby->GetComponent<engine::Animator>() : nullptr;
}

void MainUIManager::Start() {
    if (topImage && UIDataManger::_UIDataManger && UIDataManger::_UIDataManger->Is_FullScreen()) {
        auto* rt = engine::RectTransform::Of(topImage->GetGameObject());
        const engine::Vector2 size = rt->SizeDelta();
        // The bar is anchored and pivoted at the top edge, so the extra height goes downward: the
        // 160 set by Build becomes 210.
        rt->SetSizeDelta({size.x, size.y + kTallTopBarExtra});
    }
    InitText();
    InitUI();
    Highlight(SetButton.Get());
    Highlight(BeginButton.Get());
    // The icon child is the part of the challenge button that takes the press, so the highlight
    // goes there and not on the parent.
    if (challengemodel_Button)
        if (auto* icon = challengemodel_Button->GetTransform()->Find("难度图标"))
            Highlight(icon->GetGameObject());
    SetTopLevelShark();
    FontLaugSize();
    UpdataMapLeftButton(1);
}

// Writes texts only, so it can run again after a language change. The font sizes that depend on
// the language are left to FontLaugSize, which has to be called as well.
void MainUIManager::InitText() {
    SetUiText(map_text, "Map");
    SetUiText(EPIC_CHALLENGE_text, "ChallengeOpenButton");
    SetUiText(map_fight_text, "Fight");
    SetUiText(set_title_text, "Setting");
    SetUiText(set_music_text, "Music");
    SetUiText(set_sound_text, "Sound");
    SetUiText(set_on_1_text, "On");
    SetUiText(set_off_1_text, "Off");
    SetUiText(set_on_2_text, "On");
    SetUiText(set_off_2_text, "Off");
    SetUiText(set_likeus_text, "LikeUs");
    SetUiText(set_likedes_text, "LikeDes");
    SetUiText(set_comment_text, "Comment_big");
    SetUiText(set_contactus_text, "ContactUs");
    SetUiText(set_contactdes_text, "ContactDes");
    SetUiText(set_confirm_text, "Confirm");
    SetUiText(role_title_text, "Soldiers");
    SetUiText(role_health_text, "Health");
    SetUiText(role_crit_text, "Crit");
    SetUiText(role_attack_text, "Attack");
    SetUiText(role_speed_text, "Speed");
    SetUiText(role_levelup_text, "LevelUp");
    SetUiText(role_back_text, "Back");
    SetChildText(turntable_button, "LuckTurn1");
    SetChildText(first_gift_button, "FirstPunch");
    SetChildText(limited_gift_button, "RestrictedPurchase");
    SetChildText(sign_button, "Checkin");
    SetChildText(prop_button, "PropOne1");
}

void MainUIManager::FontLaugSize() {
    const DeviceLanguage lang = Language();
    // Both branches set a size, so leaving Italian brings 55 back instead of keeping 36; the
    // challenge label does the same with 22 and 30 for German.
    if (map_fight_text) map_fight_text->SetFontSize(lang == DeviceLanguage::Italian ? 36 : 55);
    if (EPIC_CHALLENGE_text)
        EPIC_CHALLENGE_text->SetFontSize(lang == DeviceLanguage::German ? 22 : 30);
}

void MainUIManager::InitUI() {
    engine::Time::SetTimeScale(1);
    // A battle start leaves the state at kGaming, and without this reset BeginGame would return at
    // once on every press.
    LobbyToServices::SetGameState(kWaiting);
    UpDataCoinUI();
    UpDataDiamondsUI();
    UpDataGrade();
    MainUICalls::CloseSettlements();
    MainUICalls::ShowCommentPop();
    if (NavalGuideManager* guide = NavalGuideManager::_inctence.Get()) {
        guide->FirInGame();
        guide->FinishLevelOneBB();
        // The step is read after the two guide calls above, so a step they change is already
        // counted here.
        if (guide->GetGuidStep() <= 1 && RolesDataManage::_instance)
            RolesDataManage::_instance->RemoveGuideData();
    }
    if (LevelPopLayer* pop = LevelPopLayer::_instence.Get()) pop->ShowThisLayer();
}

// One of the two states is played on each call, so calling again after the visit replaces the
// running tip with "None".
void MainUIManager::SetTopLevelShark() {
    engine::Animator* anim = ScreenAnimator();
    if (!anim || !PlayerDataManage::_instance) return;
    // Until the player has visited the level panel the level button invites a visit.
    anim->Play(
        PlayerDataManage::_instance->_save_data.is_ComeLevelLayer ? "None" : "PlayerLevelTips",
        kLevelTipsLayer);
}

// Shows the total at the moment of the call; a later change of gold appears only when this is
// called again.
void MainUIManager::UpDataCoinUI() {
    if (coin_text && PlayerDataManage::_instance)
        coin_text->SetText(LobbyToServices::UnitConversion(
            static_cast<float>(PlayerDataManage::_instance->GetGoldNumber())));
}

void MainUIManager::UpDataDiamondsUI() {
    if (diamonds_text && PlayerDataManage::_instance)
        diamonds_text->SetText(LobbyToServices::UnitConversion(
            static_cast<float>(PlayerDataManage::_instance->GetDiamondNumber())));
}

void MainUIManager::UpDataGrade() {
    PlayerDataManage* p = PlayerDataManage::_instance.Get();
    if (!p) return;
    if (role_grade_text) role_grade_text->SetText(std::to_string(p->GetPlayerLevel()));
    // At the top level the share is not asked for at all: the bar is set full and the text is
    // fixed.
    if (p->IsPlayerLevelMax()) {
        if (exp_text) exp_text->SetText("Max");
        if (exp_tra) exp_tra->SetLocalScale({1, 1, 0});
        return;
    }
    // A hair under the true share, so 99.96 % does not read a full 100.0 %; never below
    // empty, so no experience reads 0.0 % instead of -0.1 % with a bar turned inside out.
    const float pro = std::max(0.0f, p->GetExpPro() - 0.0005f);
    char buf[32];
    // Text and bar use the same lowered share: 0.9996 becomes 0.9991 and prints 99.9%, while
    // 0.0003 is clamped to 0 and prints 0.0%.
    std::snprintf(buf, sizeof buf, "%.1f%%", static_cast<double>(pro * 100));
    if (exp_text) exp_text->SetText(buf);
    if (exp_tra) exp_tra->SetLocalScale({pro, exp_tra->LocalScale().y, 0});
}

void MainUIManager::HandOverSelection() {
    UILevelControl* map = UILevelControl::_instance.Get();
    // The fallback of stage 1001 and type 0 must stay equal to the one in BeginGame, which checks
    // its own reading of the selection before this one is handed over.
    const int id = map ? map->Select_LevelID : 1001;
    const int type = map ? map->Select_SpecialType : 0;
    LobbyToServices::SetNowLevel(id, type);
    if (StageDataManage::_instance) {
        StageDataManage::_instance->_stage_type = type;
        StageDataManage::_instance->_stage_now_id = id;
    }
}

void MainUIManager::BeginGame() {
    BeginGame(BeginButton.Get());
}

void MainUIManager::BeginGame(engine::GameObject* pressed) {
    // A start already under way (the battle scene is loading) takes no second press.
    if (LobbyToServices::GameState() == kGaming) return;
    UILevelControl* map = UILevelControl::_instance.Get();
    // Comes before the selection is read, so whatever it changes there is what gets started.
    if (map) map->ReductionBossState();
    const int id = map ? map->Select_LevelID : 1001;
    const int type = map ? map->Select_SpecialType : 0;
    // Stays at -1 when the table is not loaded or has no row for the stage. Type 0 looks in the
    // normal table, any other type in the special one.
    int mapNumber = -1;
    if (type == 0) {
        if (ReadStageData::_instance)
            if (auto row = ReadStageData::_instance->StageDataList.Find(id)) mapNumber = row->Type;
    } else if (ReadSpecialStageData::_instance) {
        if (auto row = ReadSpecialStageData::_instance->StageDataList.Find(id))
            mapNumber = row->Type;
    }
    // Leaves before the game state is touched, so after a failed lookup the button still accepts a
    // press.
    if (mapNumber < 0) {
        engine::Debug::LogError("no stage " + std::to_string(id) + " to start");
        return;
    }
    // Set before the load begins, so a second press during loading is stopped by the test at the
    // top.
    LobbyToServices::SetGameState(kGaming);
    LobbyToServices::PlaySmallButton();
    LobbyToServices::ButtonScale(pressed ? pressed->GetTransform() : nullptr);
    // Must precede the load, so the selection is already in the stage run when the battle scene
    // comes up.
    HandOverSelection();
    // The number is appended without padding: map 3 gives "Fight_Level_003" and map 12 gives
    // "Fight_Level_0012".
    LobbyToServices::InitLoad(kFightScenePrefix + std::to_string(mapNumber));
}

// The number goes into the scene name without a table lookup, so the caller must pass a map that
// exists. The stage handed over is still the map's selection, not something derived from this
// number.
void MainUIManager::TurnScence(int m_scenetype) {
    if (UILevelControl* map = UILevelControl::_instance.Get()) map->ReductionBossState();
    LobbyToServices::SetGameState(kGaming);
    HandOverSelection();
    LobbyToServices::InitLoad(kFightScenePrefix + std::to_string(m_scenetype));
}

void MainUIManager::PlayLevelTips(int levelID) {
    if (!level_tip) return;
    auto* title = level_tip->GetTransform()->Find("说明文本1");
    auto* desc = level_tip->GetTransform()->Find("说明文本2");
    // The type comes from the map's selection and not from the argument, so the selection must be
    // up to date before this is called.
    const int type = UILevelControl::_instance ? UILevelControl::_instance->Select_SpecialType : 0;
    std::string t, d;
    // Special stages share one title, differ only in the description and ignore levelID.
    if (type == 1 || type == 2) {
        t = Txt("随机关卡文本", "随机关卡名称");
        d = Txt("随机关卡文本", type == 1 ? "生存关卡" : "BOSS关卡");
    } else {
        // Stage 1001 looks up the keys "关卡1001名称" and "关卡1001描述"; a key missing from the table is
        // shown as it stands.
        t = Txt("关卡文本", "关卡" + std::to_string(levelID) + "名称");
        d = Txt("关卡文本", "关卡" + std::to_string(levelID) + "描述");
    }
    // A child found under one of these names must carry a Text, since the component is used
    // without a test.
    if (title) title->GetGameObject()->GetComponent<engine::Text>()->SetText(t);
    if (desc) desc->GetGameObject()->GetComponent<engine::Text>()->SetText(d);
}

void MainUIManager::IsDisPlayChallengeModel(int NowLevel, int difficulty) {
    if (!challengemodel_Button) return;
    // The limit itself counts as reached: 1015 hides the button, 1016 shows it.
    if (NowLevel < kChallengeStage) {
        challengemodel_Button->SetActive(false);
        return;
    }
    challengemodel_Button->SetActive(true);
    // When no sprite loads for the difficulty, the icon keeps the one it had.
    if (auto* icon = challengemodel_Button->GetTransform()->Find("难度图标"))
        if (auto sprite =
                engine::Sprite::Load("UI/ChallengeDifficultyIcon/" + std::to_string(difficulty)))
            icon->GetGameObject()->GetComponent<engine::Image>()->SetSprite(sprite);
    // The button pulses only while a challenge is marked open in the saved data.
    if (ChallengeStageManage::_instance && ChallengeStageManage::_instance->_save_data._is_open)
        if (engine::Animator* anim = ScreenAnimator())
            anim->Play("ChallengeButtonScale", kChallengeLayer);
}

void MainUIManager::OpenChallengeModelUI() {
    LobbyToServices::PlaySmallButton();
    engine::Transform* icon =
        challengemodel_Button ? challengemodel_Button->GetTransform()->Find("难度图标") : nullptr;
    LobbyToServices::ButtonScale(icon);
    MainUICalls::ShowChallengeLayer();
}

void MainUIManager::SetUpButton() {
    MainUICalls::OpenSetUpPlane();
}

void MainUIManager::AddDiamonds() {
    LobbyToServices::PlaySmallButton();
    LobbyToEconomy::ShowShopLayer();
}

void MainUIManager::PersonalInformation() {
    LobbyToServices::PlaySmallButton();
    // The main plane and the role panel close first, so the level panel does not open on top of
    // them.
    CloseMainPlane();
    MainUICalls::OpenLevelInformation();
}

void MainUIManager::CloseMainPlane() {
    MainUICalls::CloseRolePlane();
    // Build puts this manager on MainPlane itself, so this switches off its own object and the
    // buttons under it; OpenMainPlane has to be called from elsewhere.
    if (MainPlane) MainPlane->SetActive(false);
}

void MainUIManager::OpenMainPlane() {
    if (MainPlane) MainPlane->SetActive(true);
    MainUICalls::RolePlaneUpdata();
    // Drops a wiggle still marked as running from before the plane was hidden.
    is_play_menubutton = false;
}

// The dots and hints are polled each frame, whereas gold, diamonds and level are not refreshed
// directly from here and need their own UpData calls.
void MainUIManager::Update() {
    // Stage map and bottom menu.
    MenuTipAnimtion();
    UpdatePositioning();
    // Hints and red dots.
    UpdateDiamondTips();
    UpdateRedPoints();
    MailRedPoint(0);
    RoleRedPoint();
    // The 0 skips the one-time setup that Start has already done with 1.
    UpdataMapLeftButton(0);
}

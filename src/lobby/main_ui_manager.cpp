#include "lobby/main_ui_manager.h"

#include <cstdio>

#include "battle/stage_data_manage.h"
#include "data/player_data_manage.h"
#include "data/read_special_stage_data.h"
#include "data/read_stage_data.h"
#include "data/read_text_config.h"
#include "engine/log/debug.h"
#include "engine/time/time.h"
#include "lobby/level_pop_layer.h"
#include "lobby/lobby_calls.h"
#include "lobby/lobby_widgets.h"
#include "lobby/naval_guide_manager.h"
#include "lobby/roles_data_manage.h"
#include "lobby/ui_level_control.h"

using namespace LobbyWidgets;

engine::Ref<MainUIManager> MainUIManager::_MainUIManager;

namespace {
constexpr int kGaming = 0;
constexpr int kWaiting = 1;

std::string Txt(const std::string& type, const std::string& key) {
    // Before the table has loaded the label keeps its key; the settings' refresh sets it later.
    if (!ReadTextConfig::_instance || !ReadTextConfig::_instance->HasText(type, key)) return key;
    return ReadTextConfig::_instance->GetTextLanguage(type, key);
}
}  // namespace

MainUIManager* MainUIManager::Build(engine::Transform* canvas) {
    auto* root = Rect("MainPlane", canvas, {1080, 1920});
    auto* top = Panel("topImage", root->GetTransform(), {1080, 160}, {0, 880});
    auto* level = Rect("Level", top->GetTransform(), {300, 120}, {-380, 0});
    auto* grade = Label("role_grade_text", level->GetTransform(), {100, 60}, {-80, 0});
    auto* exp = Label("exp_text", level->GetTransform(), {120, 40}, {60, 0});
    auto* bar = Rect("exp_tra", level->GetTransform(), {160, 20}, {60, -40});
    auto* coin = Label("coin_text", top->GetTransform(), {200, 60}, {60, 0});
    auto* dia = Label("diamonds_text", top->GetTransform(), {200, 60}, {340, 0});
    auto* set = ButtonWidget("SetButton", root->GetTransform(), {100, 100}, {460, 760});
    auto* begin = ButtonWidget("BeginButton", root->GetTransform(), {360, 140}, {0, -640});
    auto* fight = Label("map_fight_text", begin->GetTransform(), {300, 100});
    auto* tip = Rect("level_tip", root->GetTransform(), {600, 200}, {0, -450});
    Label("说明文本1", tip->GetTransform(), {560, 60}, {0, 50});
    Label("说明文本2", tip->GetTransform(), {560, 120}, {0, -40});

    auto* m = root->AddComponent<MainUIManager>();
    m->MainPlane = root;
    m->level_tip = tip;
    m->SetButton = set->GetGameObject();
    m->BeginButton = begin->GetGameObject();
    m->role_grade_text = grade;
    m->exp_text = exp;
    m->exp_tra = bar->GetTransform();
    m->coin_text = coin;
    m->diamonds_text = dia;
    m->map_fight_text = fight;
    begin->OnClick().Subscribe([m] { m->BeginGame(); }, m);
    return m;
}

void MainUIManager::Awake() {
    _MainUIManager = this;
}

void MainUIManager::OnDestroy() {
    if (_MainUIManager.Get() == this) _MainUIManager.Reset();
}

void MainUIManager::Start() {
    if (map_fight_text) map_fight_text->SetText(Txt("UI", "Fight"));
    InitUI();
}

void MainUIManager::InitUI() {
    engine::Time::SetTimeScale(1);
    LobbyCalls::SetGameState(kWaiting);
    UpDataCoinUI();
    UpDataDiamondsUI();
    UpDataGrade();
    if (NavalGuideManager* guide = NavalGuideManager::_inctence.Get()) {
        guide->FirInGame();
        guide->FinishLevelOneBB();
        if (guide->GetGuidStep() <= 1 && RolesDataManage::_instance)
            RolesDataManage::_instance->RemoveGuideData();
    }
    if (LevelPopLayer* pop = LevelPopLayer::_instence.Get()) pop->ShowThisLayer();
}

void MainUIManager::UpDataCoinUI() {
    if (coin_text && PlayerDataManage::_instance)
        coin_text->SetText(LobbyCalls::UnitConversion(
            static_cast<float>(PlayerDataManage::_instance->GetGoldNumber())));
}

void MainUIManager::UpDataDiamondsUI() {
    if (diamonds_text && PlayerDataManage::_instance)
        diamonds_text->SetText(LobbyCalls::UnitConversion(
            static_cast<float>(PlayerDataManage::_instance->GetDiamondNumber())));
}

void MainUIManager::UpDataGrade() {
    PlayerDataManage* p = PlayerDataManage::_instance.Get();
    if (!p) return;
    if (role_grade_text) role_grade_text->SetText(std::to_string(p->GetPlayerLevel()));
    if (p->IsPlayerLevelMax()) {
        if (exp_text) exp_text->SetText("Max");
        if (exp_tra) exp_tra->SetLocalScale({1, 1, 0});
        return;
    }
    const float pro = p->GetExpPro() - 0.0005f;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f%%", static_cast<double>(pro * 100));
    if (exp_text) exp_text->SetText(buf);
    if (exp_tra) exp_tra->SetLocalScale({pro, exp_tra->LocalScale().y, 0});
}

void MainUIManager::HandOverSelection() {
    UILevelControl* map = UILevelControl::_instance.Get();
    const int id = map ? map->Select_LevelID : 1001;
    const int type = map ? map->Select_SpecialType : 0;
    LobbyCalls::SetNowLevel(id, type);
    if (StageDataManage::_instance) {
        StageDataManage::_instance->_stage_type = type;
        StageDataManage::_instance->_stage_now_id = id;
    }
}

void MainUIManager::BeginGame() {
    // A start already under way (the battle scene is loading) takes no second press.
    if (LobbyCalls::GameState() == kGaming) return;
    UILevelControl* map = UILevelControl::_instance.Get();
    if (map) map->ReductionBossState();
    const int id = map ? map->Select_LevelID : 1001;
    const int type = map ? map->Select_SpecialType : 0;
    int mapNumber = -1;
    if (type == 0) {
        if (ReadStageData::_instance)
            if (auto row = ReadStageData::_instance->StageDataList.Find(id)) mapNumber = row->Type;
    } else if (ReadSpecialStageData::_instance) {
        if (auto row = ReadSpecialStageData::_instance->StageDataList.Find(id))
            mapNumber = row->Type;
    }
    if (mapNumber < 0) {
        engine::Debug::LogError("no stage " + std::to_string(id) + " to start");
        return;
    }
    LobbyCalls::SetGameState(kGaming);
    LobbyCalls::PlaySmallButton();
    LobbyCalls::ButtonScale(BeginButton ? BeginButton->GetTransform() : nullptr);
    HandOverSelection();
    LobbyCalls::InitLoad(kFightScenePrefix + std::to_string(mapNumber));
}

void MainUIManager::TurnScence(int m_scenetype) {
    if (UILevelControl* map = UILevelControl::_instance.Get()) map->ReductionBossState();
    LobbyCalls::SetGameState(kGaming);
    HandOverSelection();
    LobbyCalls::InitLoad(kFightScenePrefix + std::to_string(m_scenetype));
}

void MainUIManager::PlayLevelTips(int levelID) {
    if (!level_tip) return;
    auto* title = level_tip->GetTransform()->Find("说明文本1");
    auto* desc = level_tip->GetTransform()->Find("说明文本2");
    const int type = UILevelControl::_instance ? UILevelControl::_instance->Select_SpecialType : 0;
    std::string t, d;
    if (type == 1 || type == 2) {
        t = Txt("随机关卡文本", "随机关卡名称");
        d = Txt("随机关卡文本", type == 1 ? "生存关卡" : "BOSS关卡");
    } else {
        t = Txt("关卡文本", "关卡" + std::to_string(levelID) + "名称");
        d = Txt("关卡文本", "关卡" + std::to_string(levelID) + "描述");
    }
    if (title) title->GetGameObject()->GetComponent<engine::Text>()->SetText(t);
    if (desc) desc->GetGameObject()->GetComponent<engine::Text>()->SetText(d);
}

void MainUIManager::PersonalInformation() {
    LobbyCalls::PlaySmallButton();
    // The main screen makes way for the player level panel; that panel is not built, and
    // hiding the main screen without it would leave the player no way on.
    // LevelInformation.ShowThisLayer(), CameraMove.CloseMap(),
    // TurntableControl.PersonalInformation()
}

void MainUIManager::CloseMainPlane() {
    if (MainPlane) MainPlane->SetActive(false);
}

void MainUIManager::OpenMainPlane() {
    if (MainPlane) MainPlane->SetActive(true);
    is_play_menubutton = false;
}

void MainUIManager::Update() {
    // Stage map and bottom menu.
    MenuTipAnimtion();
    UpdatePositioning();
}

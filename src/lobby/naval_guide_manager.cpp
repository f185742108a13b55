/*
 * Plays the novice dialogue as a small state machine keyed on two counters, the guide step held by
 * PlayerDataManage and the sub-step virtureSetp. StartGuide picks an entry point, and
 * ChangeButtonListen shows one line and moves the sub-step on. When a line is fully typed,
 * LineTyped calls GuiButtonType, which hooks the overlay button back to ChangeButtonListen, so
 * each click brings the next line. The opening lines need guide step 0 and the closing one needs
 * step 1; at step 2 the guide counts as done.
 */
#include "lobby/naval_guide_manager.h"

#include "battle/battle_ui_calls.h"
#include "battle/soldier_mgr.h"
#include "battle/stage_data_manage.h"
#include "data/player_data_manage.h"
#include "data/read_stage_data.h"
#include "data/read_text_config.h"
#include "lobby/main_ui_manager.h"
#include "lobby/services_calls.h"
#include "lobby/ui_level_control.h"

engine::Ref<NavalGuideManager> NavalGuideManager::_inctence;

namespace {

// Falls back to the key itself when the text table or the entry is absent, so a missing line shows
// as "NoviceGuide3" rather than as an empty box.
std::string GuideLine(const char* key) {
    if (!ReadTextConfig::_instance || !ReadTextConfig::_instance->HasText("UI", key)) return key;
    return ReadTextConfig::_instance->GetTextLanguage("UI", key);
}

// A line is fully typed: the overlay button moves the dialogue on.
void LineTyped() {
    // The callback is a plain function and carries no object, so the guide is looked up when
    // typing ends; if it is gone by then, nothing happens.
    if (NavalGuideManager* g = NavalGuideManager::_inctence.Get()) {
        g->GuiButtonType();
        if (g->_scr) g->_scr->SetValue(0.001f);
    }
}

}  // namespace

NavalGuideManager* NavalGuideManager::Create(engine::Transform* persistentParent) {
    auto* go =
        engine::GameObject::CreateWith<engine::RectTransform>("NavalGuide", persistentParent);
    if (!persistentParent) engine::DontDestroyOnLoad(go);
    return go->AddComponent<NavalGuideManager>();
}

void NavalGuideManager::Awake() {
    // A second guide destroys itself and returns before BuildOverlay, so the first one keeps the
    // reference and its sub-step.
    if (_inctence && _inctence.Get() != this) {
        engine::Destroy(GetGameObject());
        return;
    }
    _inctence = this;
    BuildOverlay();
}

void NavalGuideManager::OnDestroy() {
    // A destroyed duplicate is not the registered instance and must leave the reference alone.
    if (_inctence.Get() == this) _inctence.Reset();
}

int NavalGuideManager::GetGuidStep() const {
    // Without player data the answer is 2, which makes Is_Guide, BreakThrough and LevelFinish all
    // false.
    return PlayerDataManage::_instance ? PlayerDataManage::_instance->GetGuideSetp() : 2;
}

void NavalGuideManager::SetGuidSetp(int step) {
    if (PlayerDataManage::_instance) PlayerDataManage::_instance->SetGuideStep(step);
}

// True only at guide step 0. With is_step the dialogue is also rewound, so the next
// ChangeButtonListen starts again at NoviceGuide1.
bool NavalGuideManager::GameInit(bool is_step) {
    if (GetGuidStep() != 0) return false;
    if (is_step) virtureSetp = 0;
    return true;
}

void NavalGuideManager::StartGuide(int Setp) {
    switch (Setp) {
        case 1:
            FirInGame();
            break;
        case 2:
            LevelOneBeginBB();
            break;
        case 3:
            FinishLevelOneBB();
            break;
        case 5:
            PopLevelInfo();
            break;
        default:
            break;  // pages without content
    }
}

void NavalGuideManager::FirInGame() {
    if (GetGuidStep() != 0) return;
    MainUIManager* menu = MainUIManager::_MainUIManager.Get();
    if (!menu) return;
    // The first battle is always stage 1001 on its own map, whatever the map had selected.
    if (UILevelControl* map = UILevelControl::_instance.Get()) {
        map->Select_LevelID = kGuideStage;
        map->Select_SpecialType = 0;
    }
    // The stage row's Type serves as the map number for TurnScence; 1 stands in when the table or
    // the row is missing.
    int mapNumber = 1;
    if (ReadStageData::_instance)
        if (auto row = ReadStageData::_instance->StageDataList.Find(kGuideStage))
            mapNumber = row->Type;
    menu->TurnScence(mapNumber);
    // LevelOneBeginBB compares this id with kGuideStage and stays silent on any other stage.
    if (StageDataManage::_instance) {
        StageDataManage::_instance->_stage_type = 0;
        StageDataManage::_instance->_stage_now_id = kGuideStage;
    }
    LobbyToServices::SetNowLevel(kGuideStage, 0);
}

void NavalGuideManager::LevelOneBeginBB() {
    if (!StageDataManage::_instance || StageDataManage::_instance->_stage_now_id != kGuideStage)
        return;
    if (GetGuidStep() == 0) ChangeButtonListen();
}

void NavalGuideManager::FinishLevelOneBB() {
    if (GetGuidStep() != 1) return;
    // After a restart between the won battle and the lobby the dialogue resumes at its last line.
    if (virtureSetp < 6) virtureSetp = 6;
    // GuiButtonType switches the button off at sub-step 6 of guide step 0, so it has to be
    // switched on again for the closing line to be clicked away.
    if (_thisLayer)
        if (auto* b = _thisLayer->GetComponent<engine::Button>()) b->SetInteractable(true);
    ChangeButtonListen();
}

void NavalGuideManager::PopLevelInfo() {
    // Passes only once ChangeButtonListen has raised the guide step to 2 with the closing line.
    if (GetGuidStep() != 2) return;
    if (MainUIManager* menu = MainUIManager::_MainUIManager.Get()) menu->PersonalInformation();
}

// Each branch needs an exact pair of sub-step and guide step; any other pair does nothing. At
// sub-step 2 and step 0, for example, a click hides Jerry, shows the chief, sets sub-step 3 and
// types NoviceGuide3.
void NavalGuideManager::ChangeButtonListen() {
    const int step = GetGuidStep();
    if (virtureSetp == 0 && step == 0) {
        SetBackground(true);
        SetChiefLayerActive(true, false, true);
        LobbyToServices::StartTyper(_chiefBBText.Get() ? _chiefBBText->GetTransform() : nullptr,
                                    GuideLine("NoviceGuide1"), &LineTyped);
        virtureSetp = 1;
    } else if (virtureSetp == 1 && step == 0) {
        LobbyToServices::PlaySmallButton();
        SetChiefLayerActive(false, false, false);
        SetJerryLayerActive(true, false, true);
        virtureSetp = 2;
        LobbyToServices::StartTyper(_jerryBBText->GetTransform(), GuideLine("NoviceGuide2"),
                                    &LineTyped);
    } else if (virtureSetp == 2 && step == 0) {
        LobbyToServices::PlaySmallButton();
        SetJerryLayerActive(false, false, false);
        SetChiefLayerActive(true, false, true);
        virtureSetp = 3;
        LobbyToServices::StartTyper(_chiefBBText->GetTransform(), GuideLine("NoviceGuide3"),
                                    &LineTyped);
    } else if (virtureSetp == 3 && step == 0) {
        LobbyToServices::PlaySmallButton();
        // The chief speaks two lines in a row, so the layers stay as they are.
        virtureSetp = 4;
        LobbyToServices::StartTyper(_chiefBBText->GetTransform(), GuideLine("NoviceGuide4"),
                                    &LineTyped);
    } else if (virtureSetp == 4 && step == 0) {
        LobbyToServices::PlaySmallButton();
        SetChiefLayerActive(false, false, false);
        SetJerryLayerActive(true, false, true);
        virtureSetp = 5;
        LobbyToServices::StartTyper(_jerryBBText->GetTransform(), GuideLine("NoviceGuide5"),
                                    &LineTyped);
    } else if (virtureSetp == 5 && step == 0) {
        LobbyToServices::PlaySmallButton();
        // Sub-step 6 at guide step 0 matches no branch, so further calls do nothing until the
        // guide step has become 1.
        virtureSetp = 6;
        LevelOneGameBegin();
    } else if (virtureSetp == 6 && step == 1) {
        SetBackground(true);
        SetNoHandObj(true, false, true);
        virtureSetp = 8;
        // Raised as the closing line starts, so Is_Guide is already false while the line is still
        // on screen. The click that dismisses it then matches sub-step 8 with step 2.
        SetGuidSetp(2);
        LobbyToServices::StartTyper(_noHandText->GetTransform(), GuideLine("NoviceGuide6"),
                                    &LineTyped);
    } else if (virtureSetp == 8 && step == 2) {
        LobbyToServices::PlaySmallButton();
        SetBackground(false);
        SetNoHandObj(false, false, true);
        StartGuide(5);
    }
}

void NavalGuideManager::GuiButtonType() {
    if (!_thisLayer) return;
    auto* button = _thisLayer->GetComponent<engine::Button>();
    // This runs after every typed line. Without the Clear, handlers would pile up and one click
    // would advance the dialogue several times.
    button->OnClick().Clear();
    button->OnClick().Subscribe([this] { ChangeButtonListen(); }, this);
    button->SetInteractable(!(virtureSetp == 6 && GetGuidStep() == 0));
}

void NavalGuideManager::LevelOneGameBegin() {
    // Both speakers are sent out with backshow set, so the dimmed background leaves with them and
    // the battle becomes visible behind the drag hint.
    SetJerryLayerActive(false, true, false);
    SetChiefLayerActive(false, true, false);
    if (SoldierMgr::_Instance) SoldierMgr::_Instance->InitScene();
    Set8Obj(true);
    if (ani) {
        // Unscaled time keeps the hint moving even if the game's time scale is zero.
        ani->SetUpdateMode(engine::AnimatorUpdateMode::UnscaledTime);
        if (ani->Controller()) ani->Play("MoveAni", 0);
    }
    BattleToBattleUi::InGameScene();
}

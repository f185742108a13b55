#include "battle_ui/animation_event.h"

#include "battle/soldier_mgr.h"
#include "battle_ui/battle_ui_services.h"
#include "battle_ui/gaming_ui_control.h"
#include "enemies/enemy_spwan_manager.h"
#include "engine/anim/animator.h"
#include "engine/time/time.h"
#include "lobby/main_ui_manager.h"
#include "lobby/menu_move.h"

void AnimationEvent::Begin321(const std::string& text) {
    if (auto* ui = GamingUIControl::_GamingUIControl.Get())
        if (ui->beginTimeText) ui->beginTimeText->SetText(text);
}

void AnimationEvent::End321() {
    auto* ui = GamingUIControl::_GamingUIControl.Get();
    if (ui && ui->beginTimeText) ui->beginTimeText->GetGameObject()->SetActive(false);
    BattleUiServices::GuideSet8Obj(false);
    if (ui) ui->EndCountdown();
    engine::Time::SetTimeScale(1);
    if (SoldierMgr::_Instance) SoldierMgr::_Instance->SetRoleIconState();
    if (EnemySpwanManager::_instance) EnemySpwanManager::_instance->StarCreateEnemy();
    if (ui && ui->beginMask) ui->beginMask->SetActive(false);
}

void AnimationEvent::OpenStopWin() {
    if (auto* ui = GamingUIControl::_GamingUIControl.Get()) ui->OpenStopWin_Aim();
}

void AnimationEvent::CloseStopWin() {
    if (auto* ui = GamingUIControl::_GamingUIControl.Get()) ui->CloseStopWin_Aim();
}

void AnimationEvent::EndRightMove() {
    if (auto* move = MenuMove::_MenuMove.Get()) move->EndMove();
}

void AnimationEvent::TurnMapEnd() {
    // RoleControl.RoleExplicitBack(true): the role screen is not built yet.
    if (auto* move = MenuMove::_MenuMove.Get()) move->is_play = false;
}

void AnimationEvent::menu_button() {
    if (auto* menu = MainUIManager::_MainUIManager.Get()) menu->is_play_menubutton = false;
}

void AnimationEvent::OpenLevelTip() {
    auto* anim = GetComponent<engine::Animator>();
    if (!anim) return;
    MainUIManager* menu = MainUIManager::_MainUIManager.Get();
    anim->Play(menu && menu->is_play_mapAn ? "menu_beginbuttonTips_dong" : "None", 11);
}

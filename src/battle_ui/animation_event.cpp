/*
 * Carries the steps of the battle, result and lobby animations over to the code that acts on them.
 * Screens are reached through static instances that are checked first, so an event that arrives
 * without its screen is dropped; lobby and roulette steps go through BattleUiToLobby and
 * BattleUiToEconomy. End321 and GameOver do more than forward: one starts the fight, the other
 * picks the settlement by stage type.
 */
#include "battle_ui/animation_event.h"

#include "battle/soldier_mgr.h"
#include "battle/stage_data_manage.h"
#include "battle_ui/economy_calls.h"
#include "battle_ui/gaming_ui_control.h"
#include "battle_ui/lobby_calls.h"
#include "battle_ui/settlement_ui_control.h"
#include "battle_ui/super_settlement.h"
#include "enemies/enemy_spwan_manager.h"
#include "engine/anim/animator.h"
#include "engine/time/time.h"

namespace {
SettlementUIControl* Settlement() {
    return SettlementUIControl::_SettlementUIControl.Get();
}
}  // namespace

void AnimationEvent::Begin321(const std::string& text) {
    if (auto* ui = GamingUIControl::_GamingUIControl.Get())
        if (ui->beginTimeText) ui->beginTimeText->SetText(text);
}

// Ends the countdown and starts the fight. Each object is checked on its own, so a missing one
// skips only its own step; without a battle screen, time is still set running and enemies still
// start.
void AnimationEvent::End321() {
    auto* ui = GamingUIControl::_GamingUIControl.Get();
    if (ui && ui->beginTimeText) ui->beginTimeText->GetGameObject()->SetActive(false);
    BattleUiToLobby::GuideSet8Obj(false);
    if (ui) ui->EndCountdown();
    // A pause window opened during the digits keeps game time stopped; continuing runs it.
    if (!ui || !ui->is_OpenStopPlane) engine::Time::SetTimeScale(1);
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

// Stage types of 0 or less, and a missing stage manager, use the normal settlement. Types 1 and 2
// share the super settlement, which is told which one it is, and 3 goes to the challenge
// settlement. A higher type does nothing.
void AnimationEvent::GameOver() {
    const int type = StageDataManage::_instance ? StageDataManage::_instance->_stage_type : 0;
    if (type <= 0) {
        if (auto* s = Settlement()) s->GameOver_An();
    } else if (type == 1 || type == 2) {
        if (auto* s = SuperSettlement::_SuperSettlement.Get()) s->GameOver_An(type);
    } else if (type == 3) {
        BattleUiToLobby::ChallengeSettlementGameOver();
    }
}

void AnimationEvent::CloseSettlementWin() {
    if (auto* s = Settlement()) s->CloseSettlementWin_Aim();
}

void AnimationEvent::MoreReward() {
    if (auto* s = Settlement()) s->MoreReward_An_Center();
}

void AnimationEvent::MoreReward_Center() {
    if (auto* s = Settlement()) s->MoreReward_An_Center();
}

void AnimationEvent::MoreReward_End() {
    if (auto* s = Settlement()) s->MoreReward_An_End();
}

void AnimationEvent::IsCompetent_center() {
    if (auto* s = Settlement()) s->IsCompetent_An_center();
}

void AnimationEvent::IsCompetent_ennd() {
    if (auto* s = Settlement()) s->IsCompetent_An_end();
}

void AnimationEvent::EndRightMove() {
    BattleUiToLobby::MenuEndMove();
}

void AnimationEvent::TurnMapEnd() {
    BattleUiToLobby::RoleExplicitBack();
    BattleUiToLobby::MenuMoveStopped();
}

void AnimationEvent::RoleShowBack() {
    BattleUiToLobby::CloseRoleShow();
}

void AnimationEvent::CloseSetUpPlane_Ai() {
    BattleUiToLobby::CloseSetUpPlane();
}

void AnimationEvent::menu_button() {
    BattleUiToLobby::MenuButtonStopped();
}

// Uses the Animator on this component's own object, unlike the other handlers. When the tip should
// not play, the state "None" replaces whatever that layer was showing.
void AnimationEvent::OpenLevelTip() {
    auto* anim = GetComponent<engine::Animator>();
    if (!anim) return;
    anim->Play(BattleUiToLobby::IsPlayMapAn() ? "menu_beginbuttonTips_dong" : "None", 11);
}

void AnimationEvent::OpenEndAnimal() {
    BattleUiToEconomy::TurntableOpenEndAnimal();
}

/*
 * Passes each request on to the lobby singleton that handles it. The instance is looked up anew on
 * every call, so callers keep no lobby pointers that could outlive a scene.
 */
#include "battle_ui/lobby_calls.h"

#include "battle_ui/battle_ui_services.h"
#include "lobby/challenge_settlement.h"
#include "lobby/main_ui_manager.h"
#include "lobby/menu_move.h"
#include "lobby/naval_guide_manager.h"
#include "lobby/role_control.h"
#include "lobby/set_up.h"

namespace BattleUiToLobby {

void GuideSet8Obj(bool on) {
    // The note is written before the instance is tested, so the trace records the request even
    // when no guide is there to receive it.
    BattleUiCallTrace::Note("Set8Obj", on ? "true" : "false");
    if (NavalGuideManager::_inctence) NavalGuideManager::_inctence->Set8Obj(on);
}

void MenuEndMove() {
    if (auto* move = MenuMove::_MenuMove.Get()) move->EndMove();
}

void MenuMoveStopped() {
    if (auto* move = MenuMove::_MenuMove.Get()) move->is_play = false;
}

void RoleExplicitBack() {
    if (auto* roles = RoleControl::_RoleControl.Get()) roles->RoleExplicitBack(true);
}

void CloseRoleShow() {
    if (auto* roles = RoleControl::_RoleControl.Get()) roles->CloseRoleShow(false);
}

void MenuButtonStopped() {
    if (auto* menu = MainUIManager::_MainUIManager.Get()) menu->is_play_menubutton = false;
}

// False covers both a missing menu and a menu whose flag is off.
bool IsPlayMapAn() {
    MainUIManager* menu = MainUIManager::_MainUIManager.Get();
    return menu && menu->is_play_mapAn;
}

void ChallengeSettlementGameOver() {
    if (auto* s = ChallengeSettlement::_ChallengeSettlement.Get()) s->GameOver_An();
}

void CloseSetUpPlane() {
    if (auto* s = SetUp::_SetUp.Get()) s->CloseSetUpPlane_Ai();
}

}  // namespace BattleUiToLobby

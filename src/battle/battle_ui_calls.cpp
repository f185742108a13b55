/*
 * Passes the battle's requests on to the interface objects, which it finds through their static
 * references. Where such a reference is empty the request is dropped, so the battle code needs no
 * checks of its own and can run in a scene without that interface. The settlement requests are
 * logged as well, and the challenge defeat goes to the lobby's calls instead of a battle screen.
 */
#include "battle/battle_ui_calls.h"

#include "battle/lobby_calls.h"
#include "battle_ui/camera_fx_controller.h"
#include "battle_ui/cavas_scaler_contrller.h"
#include "battle_ui/game_progress.h"
#include "battle_ui/gaming_ui_control.h"
#include "battle_ui/settlement_ui_control.h"
#include "battle_ui/super_settlement.h"
#include "engine/log/debug.h"

namespace BattleToBattleUi {

void OpenGameingUI(int stage_type) {
    if (GamingUIControl::_GamingUIControl)
        GamingUIControl::_GamingUIControl->OpenGameingUI(stage_type);
}
void InGameScene() {
    if (GamingUIControl::_GamingUIControl) GamingUIControl::_GamingUIControl->InGameScene();
}
void UpFrag(int value, int stage_type) {
    if (GamingUIControl::_GamingUIControl)
        GamingUIControl::_GamingUIControl->UpFrag(value, stage_type);
}
void ChangeRoleOpen() {
    if (GamingUIControl::_GamingUIControl) GamingUIControl::_GamingUIControl->ChangeRole_Open();
}
void ChangeRoleClose() {
    if (GamingUIControl::_GamingUIControl) GamingUIControl::_GamingUIControl->ChangeRole_Close();
}
void ChangeRoleUpdata() {
    if (GamingUIControl::_GamingUIControl) GamingUIControl::_GamingUIControl->ChangeRole_Updata();
}
void GameOverScreen() {
    if (GamingUIControl::_GamingUIControl) GamingUIControl::_GamingUIControl->GameOver();
}
// Wave and star progress belong to GameProgress, which is checked separately from GamingUIControl:
// one may be present without the other.
void CalculationProgress(const std::vector<DataStruct::StageTime>& waves) {
    if (GameProgress::_GameProgress) GameProgress::_GameProgress->CalculationProgress(waves);
}
void InitSuperProgress(const std::vector<int>& stars) {
    if (GameProgress::_GameProgress) GameProgress::_GameProgress->InitSuperProgress(stars);
}
// A static call, so there is no reference to check here.
void PlayCameraAnim() {
    CavasScalerContrller::PlayCameraAnim();
}
bool HasSnowFX() {
    // Tells only that the controller exists; SetSnowFX also needs the controller's SnowFX object
    // and does nothing without it.
    return static_cast<bool>(CameraFXController::_instance);
}
void SetSnowFX(bool on) {
    if (CameraFXController::_instance && CameraFXController::_instance->SnowFX)
        CameraFXController::_instance->SnowFX->SetActive(on);
}
void DefeatInterface() {
    // Logged before the check, so the log shows the request even when no settlement screen is
    // there to open.
    engine::Debug::Log("defeat settlement requested");
    if (SettlementUIControl::_SettlementUIControl)
        SettlementUIControl::_SettlementUIControl->DefeatInterface();
}
// Uses a settlement object of its own, so the ordinary SettlementUIControl plays no part in a
// special stage's end.
void SurperSettlementInterface() {
    engine::Debug::Log("special settlement requested");
    if (SuperSettlement::_SuperSettlement)
        SuperSettlement::_SuperSettlement->SurperSettlementInterface();
}
void ChallengeDefeatInterface() {
    engine::Debug::Log("challenge defeat settlement requested");
    // Forwarded without a check here, as the lobby's side owns this screen.
    BattleToLobby::ChallengeDefeatInterface();
}

}  // namespace BattleToBattleUi

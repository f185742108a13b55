/*
 * Forwards enemy-side events to the battle screens, mostly through their global instances. Every
 * function but HasGamingUI first notes its call in EnemyCallTrace and only then looks for the
 * screen, so the trace shows a request even when no screen is there to carry it out. The clone
 * functions return null in that case, which callers must handle.
 */
#include "enemies/battle_ui_calls.h"

#include <string>

#include "battle_ui/cavas_scaler_contrller.h"
#include "battle_ui/game_progress.h"
#include "battle_ui/gaming_ui_control.h"
#include "battle_ui/settlement_ui_control.h"
#include "battle_ui/ui_air_drop_control.h"
#include "enemies/enemy_outside_calls.h"
#include "enemies/lobby_calls.h"
#include "engine/ui/image.h"

namespace EnemiesToBattleUi {

void GameProgressAddCount() {
    EnemyCallTrace::Note("addCount");
    if (GameProgress::_GameProgress) GameProgress::_GameProgress->addCount();
}
void GameProgressBossTipAnim() {
    EnemyCallTrace::Note("BossTipAnim");
    if (GameProgress::_GameProgress) GameProgress::_GameProgress->StartBossTipAnim();
}
void AirPlaneAnimal() {
    EnemyCallTrace::Note("AirPlaneAnimal");
    if (UIAirDropControl::_intance) UIAirDropControl::_intance->AirPlaneAnimal();
}
void AddNewDrop(int type) {
    EnemyCallTrace::Note("AddNewDrop", std::to_string(type));
    if (UIAirDropControl::_intance) UIAirDropControl::_intance->AddNewDrop(type);
}
void PlayCameraAnim() {
    EnemyCallTrace::Note("PlayCameraAnim");
    // Called on the class itself, so there is no instance to test here.
    CavasScalerContrller::PlayCameraAnim();
}
bool HasGamingUI() {
    return static_cast<bool>(GamingUIControl::_GamingUIControl);
}
void GamingUIGameOver() {
    EnemyCallTrace::Note("GameOver");
    if (GamingUIControl::_GamingUIControl) GamingUIControl::_GamingUIControl->GameOver();
}
void InitGameOverProgress(float seconds) {
    // std::to_string writes six decimals, so 3 seconds is noted as "3.000000".
    EnemyCallTrace::Note("InitGameOverProgress", std::to_string(seconds));
    if (GamingUIControl::_GamingUIControl)
        GamingUIControl::_GamingUIControl->InitGameOverProgress(seconds);
}
engine::GameObject* CloneArrow(bool is_boos) {
    EnemyCallTrace::Note("CloneArrow", is_boos ? "boss" : "");
    auto* ui = GamingUIControl::_GamingUIControl.Get();
    return ui ? ui->CloneArrow(is_boos) : nullptr;
}
engine::GameObject* CloneRoleImage() {
    EnemyCallTrace::Note("CloneRoleImage");
    auto* ui = GamingUIControl::_GamingUIControl.Get();
    // The copy needs both the template and Arrow_parent, whose transform is read below; if either
    // is missing the result is null.
    if (!ui || !ui->role_image || !ui->Arrow_parent) return nullptr;
    return engine::Instantiate(ui->role_image, ui->Arrow_parent->GetTransform());
}
void SetRoleIcon(engine::GameObject* icon, DataStruct::RoleType type) {
    EnemyCallTrace::Note("GetIcon", std::to_string(static_cast<int>(type)));
    // A null icon, a missing child or a child without an Image ends the call with only the trace
    // note made.
    engine::Transform* t = icon ? icon->GetTransform()->Find("roleicon") : nullptr;
    auto* img = t ? t->GetGameObject()->GetComponent<engine::Image>() : nullptr;
    if (!img) return;
    // GetIcon is called on the class, so an icon can get its picture without an open battle
    // screen.
    const std::string path = GamingUIControl::GetIcon(static_cast<int>(type));
    // An empty path clears the sprite, so the icon does not keep the picture it had before.
    if (path.empty())
        img->SetSprite(nullptr);
    else
        img->SetSprite(std::string_view(path));
}
void InitChallengeModelBossCaution() {
    EnemyCallTrace::Note("InitChallengeModelBossCaution");
    if (GamingUIControl::_GamingUIControl)
        GamingUIControl::_GamingUIControl->InitChallengeModelBossCaution();
}
void VictoryInterface() {
    EnemyCallTrace::Note("VictoryInterface");
    if (SettlementUIControl::_SettlementUIControl)
        SettlementUIControl::_SettlementUIControl->VictoryInterface();
}
void ChallengeVictoryInterface() {
    // The noted name differs from the function's, so look for ChallengeSettlementInterface when
    // reading the trace.
    EnemyCallTrace::Note("ChallengeSettlementInterface");
    EnemiesToLobby::ChallengeVictoryInterface();
}

}  // namespace EnemiesToBattleUi

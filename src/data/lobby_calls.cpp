/*
 * Forwards calls from game data to the lobby's managers and screens, looking up the static
 * instance each time. Calls made while the target does not exist are dropped.
 */
#include "data/lobby_calls.h"

#include "lobby/buff_data_manage.h"
#include "lobby/challenge_stage_manage.h"
#include "lobby/main_ui_manager.h"
#include "lobby/roles_data_manage.h"
#include "lobby/set_up.h"

namespace DataToLobby {

bool HasRoles() {
    return static_cast<bool>(RolesDataManage::_instance);
}

void UpLevelUnlockRole(DataStruct::RoleType type) {
    if (RolesDataManage::_instance) RolesDataManage::_instance->UpLevelUnlockRole(type);
}

// False means either below the maximum or no manager; HasRoles tells the two apart.
// ChestStruct::GetRoleFragment relies on this answer to filter its candidates.
bool IsRoleMax(DataStruct::RoleType type) {
    return RolesDataManage::_instance && RolesDataManage::_instance->IsRoleMax(type);
}

void UpdateBuff() {
    if (BuffDataManage::_instance) BuffDataManage::_instance->UpdateBuff();
}

void UpdateByDay() {
    if (ChallengeStageManage::_instance) ChallengeStageManage::_instance->UpdateByDay();
}

void UpDataCoinUI() {
    if (MainUIManager* menu = MainUIManager::_MainUIManager.Get()) menu->UpDataCoinUI();
}

void UpDataDiamondsUI() {
    if (MainUIManager* menu = MainUIManager::_MainUIManager.Get()) menu->UpDataDiamondsUI();
}

void UpdataAllText() {
    if (SetUp* setUp = SetUp::_SetUp.Get()) setUp->UpdataAllText();
}

}  // namespace DataToLobby

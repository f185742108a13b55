// The calls of game data into the lobby's managers and main menu, each the one place its call
// is made; without the object a call does nothing and a query answers no.
#pragma once

#include "data/role_type.h"

namespace DataToLobby {

// RolesDataManage._instance exists.
bool HasRoles();
// RolesDataManage._instance.UpLevelUnlockRole(type)
void UpLevelUnlockRole(DataStruct::RoleType type);
// RolesDataManage._instance.IsRoleMax(type)
bool IsRoleMax(DataStruct::RoleType type);
// BuffDataManage._instance.UpdateBuff()
void UpdateBuff();
// ChallengeStageManage._instance.UpdateByDay()
void UpdateByDay();
// MainUIManager._MainUIManager.UpDataCoinUI() / UpDataDiamondsUI()
void UpDataCoinUI();
void UpDataDiamondsUI();
// SetUp._SetUp.UpdataAllText() when the settings screen exists.
void UpdataAllText();

}  // namespace DataToLobby

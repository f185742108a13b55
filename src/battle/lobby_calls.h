// The battle's calls into the lobby's managers: the novice guide, the challenge and special
// stages, the roles and the buffs. Each function is the one place its call is made; without the
// manager a call does nothing and a query answers what the battle takes when it is absent.
#pragma once

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "data/buff_type.h"
#include "data/role_type.h"
#include "data/roles_struct.h"

namespace BattleToLobby {

// The novice guide, NavalGuideManager._inctence; without the guide object (a battle started on
// its own) the profile's step answers.
bool IsGuide();
bool GuideGameInit(bool is_step);
void StartGuide(int page);
int GetGuidStep();
void SetGuidSetp(int step);
// ChallengeStageManage._instance: the saved difficulty and level, the gold multiple of the
// current challenge stage, its save; none without the manager.
std::optional<std::pair<int, int>> ChallengeSave();
std::optional<float> ChallengeGoldMultiple();
void SaveChallenge();
// SpecialStageDataManage._instance.SpecialStageComplete()
void SpecialStageComplete();
// ChallengeSettlement._ChallengeSettlement.ChallengeSettlementInterface(SettlementType.defeat)
void ChallengeDefeatInterface();

// RolesDataManage._instance exists.
bool HasRoles();
// RolesDataManage._instance.IsAdvanced(type); false without the manager.
bool IsAdvanced(DataStruct::RoleType type);
// The types of RolesDataManage._instance.GetUsedRole(), in its order; none without the manager.
std::vector<DataStruct::RoleType> UsedRoleTypes();
// RolesDataManage._instance.GetRoleData(type); none without the manager.
std::shared_ptr<DataStruct::RolesStruct> RoleData(DataStruct::RoleType type);
// BuffDataManage._instance.GetNumberByType(original, type, add_type); the original without the
// manager.
float BuffNumberByType(float original, DataStruct::BuffType type, int add_type);

}  // namespace BattleToLobby

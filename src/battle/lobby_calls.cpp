/*
 * Forwards the battle's requests to the lobby's singletons, testing for each one at the moment of
 * the call. No pointer is kept here, so a manager that appears or goes away during a battle is
 * noticed at the next call. The guide queries fall back from the guide object to the player
 * profile, and from there to a fixed step.
 */
#include "battle/lobby_calls.h"

#include "data/player_data_manage.h"
#include "lobby/buff_data_manage.h"
#include "lobby/challenge_settlement.h"
#include "lobby/challenge_stage_manage.h"
#include "lobby/naval_guide_manager.h"
#include "lobby/roles_data_manage.h"
#include "lobby/special_stage_data_manage.h"

namespace BattleToLobby {

void ChallengeDefeatInterface() {
    if (auto* s = ChallengeSettlement::_ChallengeSettlement.Get())
        s->ChallengeSettlementInterface(SettlementType::defeat);
}

bool IsGuide() {
    if (auto* g = NavalGuideManager::_inctence.Get()) return g->Is_Guide();
    // Reached only without a guide object, so the step comes from the profile: 0 and 1 mean
    // guiding, 2 and above do not.
    return GetGuidStep() < 2;
}
bool GuideGameInit(bool is_step) {
    if (auto* g = NavalGuideManager::_inctence.Get()) return g->GameInit(is_step);
    // The fallback does not look at is_step; step 0 alone gives true.
    return GetGuidStep() == 0;
}
void StartGuide(int page) {
    if (auto* g = NavalGuideManager::_inctence.Get()) g->StartGuide(page);
}
int GetGuidStep() {
    if (auto* g = NavalGuideManager::_inctence.Get()) return g->GetGuidStep();
    // The final 2 makes the fallbacks of IsGuide and GuideGameInit both answer false when there is
    // neither guide nor profile.
    return PlayerDataManage::_instance ? PlayerDataManage::_instance->GetGuideSetp() : 2;
}
void SetGuidSetp(int step) {
    // The guide object takes precedence; the profile is written directly from here only when there
    // is no guide.
    if (auto* g = NavalGuideManager::_inctence.Get()) return g->SetGuidSetp(step);
    if (PlayerDataManage::_instance) PlayerDataManage::_instance->SetGuideStep(step);
}
std::optional<std::pair<int, int>> ChallengeSave() {
    // The empty result keeps a missing manager distinct from a saved difficulty and level of 0.
    if (!ChallengeStageManage::_instance) return std::nullopt;
    const auto& save = ChallengeStageManage::_instance->_save_data;
    return std::make_pair(save._difficulty, save._level);
}
std::optional<float> ChallengeGoldMultiple() {
    if (!ChallengeStageManage::_instance) return std::nullopt;
    auto record = ChallengeStageManage::_instance->GetStageData();
    // A manager without a record for the stage also gives an empty result, so a caller has to
    // check it even when the manager exists.
    if (!record) return std::nullopt;
    return static_cast<float>(record->Gold_multiple);
}
void SaveChallenge() {
    if (ChallengeStageManage::_instance) ChallengeStageManage::_instance->SaveData();
}
void SpecialStageComplete() {
    if (SpecialStageDataManage::_instance)
        SpecialStageDataManage::_instance->SpecialStageComplete();
}

bool HasRoles() {
    return static_cast<bool>(RolesDataManage::_instance);
}
bool IsAdvanced(DataStruct::RoleType type) {
    return RolesDataManage::_instance && RolesDataManage::_instance->IsAdvanced(type);
}
std::vector<DataStruct::RoleType> UsedRoleTypes() {
    std::vector<DataStruct::RoleType> types;
    if (RolesDataManage::_instance)
        for (const auto& rec : RolesDataManage::_instance->GetUsedRole())
            types.push_back(rec->type);
    return types;
}
std::shared_ptr<DataStruct::RolesStruct> RoleData(DataStruct::RoleType type) {
    return RolesDataManage::_instance ? RolesDataManage::_instance->GetRoleData(type) : nullptr;
}
float BuffNumberByType(float original, DataStruct::BuffType type, int add_type) {
    // The unchanged value lets a caller use the result directly, without asking first whether
    // buffs exist.
    return BuffDataManage::_instance
               ? BuffDataManage::_instance->GetNumberByType(original, type, add_type)
               : original;
}

}  // namespace BattleToLobby

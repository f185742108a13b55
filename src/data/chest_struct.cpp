/*
 * Draws by weight the role type whose fragments a chest gives.
 */
#include "data/chest_struct.h"

#include "data/lobby_calls.h"
#include "data/special_stage_struct.h"

namespace DataStruct {

int ChestStruct::GetRoleFragment() const {
    std::vector<WeightType> candidates;
    for (const auto& entry : RewardList) {
        // Without a roles manager IsRoleMax answers false, so each listed entry stays in the draw.
        bool atMax = DataToLobby::IsRoleMax(static_cast<RoleType>(entry._type));
        if (!atMax) candidates.push_back(entry);
    }
    // An empty RewardList ends here too.
    if (candidates.empty()) return static_cast<int>(RoleType::RIFLEMAN);
    return SpecialStageStruct::DrawByWeight(candidates);
}

}  // namespace DataStruct

/*
 * Draws monster and boss ids through one shared weighted pick.
 */
#include "data/special_stage_struct.h"

#include "engine/math/random.h"

namespace DataStruct {

int SpecialStageStruct::DrawByWeight(const std::vector<WeightType>& list) {
    int64_t sum = 0;
    for (const auto& w : list) sum += w._weight;
    int r = sum > 0 ? engine::Random::Range(0, static_cast<int>(sum)) : 0;
    // With weights 2, 3 and 5, a drawn 4 fails 4 < 2, drops to 2 and passes 2 < 3: the second
    // entry.
    for (const auto& w : list) {
        if (r < w._weight) return w._type;
        r -= w._weight;
    }
    return 0;
}

int SpecialStageStruct::GetMonsterID() const {
    return DrawByWeight(_monster_list);
}
int SpecialStageStruct::GetBOSSID() const {
    return DrawByWeight(_boss_list);
}

}  // namespace DataStruct

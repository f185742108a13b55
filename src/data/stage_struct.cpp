/*
 * Flattens the monster groups into distinct ids in first-seen order: {1, 2} and {2, 3} give 1, 2,
 * 3.
 */
#include "data/stage_struct.h"

#include <algorithm>

namespace DataStruct {

std::vector<int> StageStruct::GetAllEnemyID() const {
    std::vector<int> out;
    for (const auto& group : _monster_list)
        for (int id : group)
            if (std::find(out.begin(), out.end(), id) == out.end()) out.push_back(id);
    return out;
}

}  // namespace DataStruct

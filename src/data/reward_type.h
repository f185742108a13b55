// Kinds of a reward entry of the task, achievement and mail tables (a numbering of its own,
// apart from the item types of gifts and the roulette).
#pragma once

namespace DataStruct {

enum class RewardType {
    GOLD = 1,
    DIAMOND = 2,
    CHEST = 3,
};

}  // namespace DataStruct

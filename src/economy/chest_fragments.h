// The role fragments one chest gives, drawn and granted: shared by opening a held chest and
// buying one in the shop.
#pragma once

#include <vector>

#include "data/chest_struct.h"

class ChestFragments {
  public:
    ChestFragments() = delete;

    // Draws Min_Number to Max_Number - 1 fragments of roles not at their maximum, adds each
    // to its role and answers the rank-1 role row id of each, in draw order.
    static std::vector<int> Grant(const DataStruct::ChestStruct& chest);
};

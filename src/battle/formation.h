// The squad's slot geometry: where member `myid` of `allCount` stands, before turning and spacing.
#pragma once

#include "battle/formation_type.h"
#include "engine/math/vector.h"

class Formation {
  public:
    // Row width of the Rank formation; the squad sets it when it wakes (at least 1).
    static int Col;

    static engine::Vector3 Compute(int myid, int allCount, FormationType formationType);
};

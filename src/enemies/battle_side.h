// The enemy side's reads of the battle's stage run, squad and soldiers, each in one place so
// every class asks them the same way (and an absent manager reads as its neutral value).
#pragma once

#include <cstdint>

#include "engine/core/game_object.h"

class PlayerControll;

class BattleSide {
  public:
    // The stage run's `is_stage_over`; false without a stage run.
    static bool StageOver();
    // The stage run's `_stage_type` (0 without one).
    static int StageType();
    // The stage run's `_stage_level` (0 without one).
    static int StageLevel();
    // The captain that enemies chase: the enemy manager's `PlayerCaptain`.
    static engine::GameObject* Captain();
    // A squad member that may be targeted: tagged "Player" or "Captain", with a controller
    // whose role behaviour exists and is not dead.
    static PlayerControll* LiveSoldier(engine::GameObject* obj);
    // The soldier of this object is dead (its role behaviour is in state DEATH).
    static bool IsDeadSoldier(engine::GameObject* obj);
    static bool IsSoldierTag(const engine::GameObject* obj);
    // The stage run's `GetStageGold` (the amount itself without a stage run).
    static int64_t StageGold(int64_t gold);
};

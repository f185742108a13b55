// The pieces both boss families share (the boss base and the older stand-alone controller):
// animator parameters of a state, the nearest living soldier, the chase, the end of the hit
// flash and the coin drop.
#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/math/vector.h"
#include "engine/render/material.h"

namespace engine {
class Animator;
class Collider;
class NavMeshAgent;
}  // namespace engine

class BossParts {
  public:
    // The parameters of a state numbered NONE 0, IDLE 1, MOVE 2, ATTACK 3, DEATH 4, SKILL 5:
    // "Idle" on, "Move" and "Death" off, then MOVE sets "Move", ATTACK fires "Attack", DEATH
    // sets "Death" and, when `skillTrigger`, SKILL fires "Skill".
    static void ShowState(engine::Animator* anim, int state, bool skillTrigger);
    // The nearest living soldier within `trackRange` of `at` whose squared distance is strictly
    // below `limitSq` (ties keep the query's first); `targets` takes every collider found and
    // `distSq` the bound reached.
    static engine::GameObject* NearestLiveSoldier(
        engine::Vector3 at, float trackRange, float limitSq,
        std::vector<engine::Ref<engine::Collider>>& targets, float* distSq);
    // A dead target gives way to the captain and the navigation heads for the target; without
    // a target the captain becomes it.
    static void Chase(engine::Ref<engine::GameObject>& target, engine::NavMeshAgent* agent);
    // One second after it began the hit flash ends ("_Shine" back to 0).
    static void UpdateHitFlash(bool& isHit, float& hitTime, const engine::MaterialRef& mater);
    // The speed burst of the kind that runs in bursts: its record's speeds times `factor` (2
    // during a burst, 1 between), with its effect shown during the burst.
    static void BurstSpeeds(int enemyId, float factor, float& minSpeed, float& maxSpeed,
                            engine::GameObject* effect);
    // The coins of a boss's death by its record's drop list: the chance against a draw of 1 to
    // 100, then the count 0.05 s apart, each placed by `place` (none: at the boss).
    static engine::Routine DropCoins(int enemyId, engine::Ref<engine::Transform> boss,
                                     engine::Vector3 (*place)(engine::Vector3));
};

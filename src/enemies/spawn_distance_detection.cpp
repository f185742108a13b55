/*
 * Sorts a spawn point by its distance from the captain. Start remembers him if he exists;
 * otherwise the first sorting call only picks him up and adds no position.
 */
#include "enemies/spawn_distance_detection.h"

#include "enemies/battle_side.h"
#include "enemies/enemy_spwan_manager.h"

namespace {
constexpr float kEnemyPoint = 50;
constexpr float kLandingMin = 10, kLandingMax = 20;
}  // namespace

void SpawnDistanceDetection::Start() {
    if (engine::GameObject* c = BattleSide::Captain()) Captain = c;
}

void SpawnDistanceDetection::DetectionDistanceWithPlayer(EnemySpwanManager& spawner) {
    engine::GameObject* current = BattleSide::Captain();
    if (!Captain) {
        Captain = current;
        return;
    }
    // A new captain takes over when the old one falls.
    if (current && current != Captain.Get()) Captain = current;
    engine::Vector3 p = GetTransform()->Position();
    float d = engine::Vector3::Distance(Captain->GetTransform()->Position(), p);
    // A point at distance 35 falls between the bands and joins neither list. Each call appends
    // again, as nothing is cleared here.
    if (d >= kEnemyPoint)
        spawner.SpwanPosList.push_back(p);
    else if (d >= kLandingMin && d <= kLandingMax)
        spawner.RoleStarPosList.push_back(p);
}

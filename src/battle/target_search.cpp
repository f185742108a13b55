/*
 * Collects enemies from an overlap query into a list without repeats, using a linear search so
 * that the query order is kept.
 */
#include "battle/target_search.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"

namespace TargetSearch {

std::vector<engine::GameObject*> EnemiesInSphere(engine::Vector3 center, float radius) {
    std::vector<engine::GameObject*> list;
    for (engine::Collider* c : engine::Physics::OverlapSphere(center, radius)) {
        engine::GameObject* g = c->GetGameObject();
        if (!g || !g->CompareTag("Enemy")) continue;
        // An enemy with two colliders is still one enemy.
        if (std::find(list.begin(), list.end(), g) == list.end()) list.push_back(g);
    }
    return list;
}

// The target itself takes one of the places when its own collider turns up in the query. No
// target, or a count of zero or less, gives an empty list.
std::vector<engine::GameObject*> AroundTarget(engine::GameObject* target, int count) {
    std::vector<engine::GameObject*> list;
    if (!target || count <= 0) return list;
    for (engine::Collider* c :
         engine::Physics::OverlapSphere(target->GetTransform()->Position(), 5.0f)) {
        // Counts accepted enemies, not colliders, so untagged objects and second colliders use up
        // no place.
        if (static_cast<int>(list.size()) >= count) break;
        engine::GameObject* g = c->GetGameObject();
        if (!g || !g->CompareTag("Enemy")) continue;
        // One enemy with two colliders is still one target.
        if (std::find(list.begin(), list.end(), g) != list.end()) continue;
        list.push_back(g);
    }
    return list;
}

}  // namespace TargetSearch

/*
 * Turns a weapon's attack and critical value into a whole-number hit on an enemy: tag check,
 * critical roll, doubling, clamping, then the call to the enemy.
 */
#include "battle/weapon_damage.h"

#include <cmath>
#include <limits>

#include "battle/enemies_calls.h"
#include "engine/core/game_object.h"
#include "engine/math/random.h"

namespace WeaponDamage {

bool RollCritical(float weapon_critical) {
    return engine::Random::Range(0.0f, 100.0f) < weapon_critical * 10.0f;
}

int64_t ToDamage(float damage) {
    if (std::isnan(damage)) return 0;
    // As a float this limit rounds up to 2147483648, so the comparison also catches the first
    // value that no longer fits; casting that one would be undefined.
    if (damage >= 2147483647.0f) return std::numeric_limits<int32_t>::max();
    if (damage <= -2147483648.0f) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(damage);
}

bool HitWith(engine::GameObject* target, float weapon_attack, bool critical) {
    if (!target || !target->CompareTag("Enemy")) return false;
    float damage = critical ? weapon_attack * 2 : weapon_attack;
    return BattleToEnemies::EnemyHit(target, ToDamage(damage));
}

bool Hit(engine::GameObject* target, float weapon_attack, float weapon_critical) {
    // Tested before the roll, so contact with other objects draws no random number.
    if (!target || !target->CompareTag("Enemy")) return false;
    return HitWith(target, weapon_attack, RollCritical(weapon_critical));
}

}  // namespace WeaponDamage

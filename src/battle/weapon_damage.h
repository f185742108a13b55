// The damage rule every soldier weapon uses: only objects tagged "Enemy" count, a critical roll
// doubles the damage, and the damage reaches the enemy or boss as a clamped whole number.
#pragma once

#include <cstdint>

namespace engine {
class GameObject;
}

namespace WeaponDamage {

// True when a draw of 0 to 100 falls below the chance the role screen shows (the record's
// `Critical` x 0.1 percent, i.e. the kept value x 10).
bool RollCritical(float weapon_critical);
// Truncates toward zero into 32 bits, clamping at its ends, then widens.
int64_t ToDamage(float damage);
// Applies the rule to one object; answers whether it was an enemy that took the damage.
bool Hit(engine::GameObject* target, float weapon_attack, float weapon_critical);
// The same with a critical roll made by the caller.
bool HitWith(engine::GameObject* target, float weapon_attack, bool critical);

}  // namespace WeaponDamage

/*
 * Spawns the burst effect, if one is set, at TargetPosition, whatever point the caller passes in.
 */
#include "enemies/boss116_weapon.h"

#include "engine/core/game_object.h"

void Boss116Weapon::ShowBurst(engine::Vector3) {
    if (!_boomb_effect) return;
    engine::GameObject* fx =
        engine::Instantiate(_boomb_effect, TargetPosition, engine::Quaternion());
    engine::Destroy(fx, 3);
}

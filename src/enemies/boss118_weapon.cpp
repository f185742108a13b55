/*
 * Points the bomb's visual at the target on launch, then gives the burst the rotation the visual
 * has by then, or none if there is no visual.
 */
#include "enemies/boss118_weapon.h"

#include "engine/core/game_object.h"

void Boss118Weapon::Launched() {
    if (engine::GameObject* fx = _skill_effect.Get()) fx->GetTransform()->LookAt(TargetPosition);
}

void Boss118Weapon::ShowBurst(engine::Vector3 at) {
    if (!_skill_boom_effect) return;
    engine::Quaternion turn =
        _skill_effect ? _skill_effect->GetTransform()->Rotation() : engine::Quaternion();
    engine::Destroy(engine::Instantiate(_skill_boom_effect, at, turn), 3);
}

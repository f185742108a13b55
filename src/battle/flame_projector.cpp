/*
 * Turns a burning flame into periodic cone damage. SetWeaponData fills in the interval, damage and
 * critical chance, Fire and StopFire switch the burn, and Update runs SecrCheckEnemy once the
 * interval has passed.
 */
#include "battle/flame_projector.h"

#include "battle/draw_sector_solid.h"
#include "battle/target_search.h"
#include "battle/weapon_damage.h"
#include "engine/input/input.h"
#include "engine/time/time.h"

void FlameProjector::SetWeaponData(DataStruct::WeaponStruct _data) {
    _struct_data = _data;
    DamageFrequency = _data.Attack_Rate;
    DamageValue = static_cast<float>(_data.Attack);
    // Percent to fraction: a Critical of 25 becomes 0.25.
    _weapon_critical = _data.Critical * 0.01f;
}

void FlameProjector::Fire() {
    if (DamageRange <= 0) return;
    if (MuzzleParticle) MuzzleParticle->SetActive(true);
    is_damage = true;
}

void FlameProjector::StopFire() {
    if (MuzzleParticle) MuzzleParticle->SetActive(false);
    is_damage = false;
}

void FlameProjector::Update() {
    engine::Transform* center = _starTra ? _starTra.Get() : GetTransform();
    const float now = engine::Time::GameTime();
    // hitTage is kept across StopFire, so relighting gives no early tick: with an interval of 0.5
    // and the last tick at 10.0, a flame relit at 10.2 waits until 10.5.
    if (is_damage && now - hitTage >= DamageFrequency) {
        SecrCheckEnemy(center);
        hitTage = now;
    }
    if (engine::Input::GetKeyDown(engine::KeyCode::A))
        DrawSectorSolid::ToDrawSectorSolid(center, center->LocalPosition(), DamageAngle,
                                           DamageRange);
    if (engine::Input::GetKeyDown(engine::KeyCode::D))
        DrawSectorSolid::ToDrawRectangle(center, center->LocalPosition(), DamageRange, DamageWidth);
}

void FlameProjector::SecrCheckEnemy(engine::Transform* center) {
    if (!center) return;
    const engine::Vector3 apex = center->Position();
    const engine::Vector3 axis = center->Forward();
    for (engine::GameObject* g : TargetSearch::EnemiesInSphere(apex, DamageRange)) {
        const engine::Vector3 to = g->GetTransform()->Position() - apex;
        // An enemy exactly at the apex has no direction, so it counts as straight ahead.
        const float angle = to.SqrMagnitude() == 0 ? 0.0f : engine::Vector3::Angle(to, axis);
        // Half the angle lies on each side of the axis: 45 reaches just under 22.5 degrees.
        if (angle < DamageAngle * 0.5f) WeaponDamage::Hit(g, DamageValue, _weapon_critical);
    }
}

/*
 * Flies a bullet along its own forward axis and destroys its object once the summed steps reach
 * the range, with a one-second hit effect for the kinds that show one.
 */
#include "battle/straight_bullet.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/time/time.h"

void StraightBullet::TakeWeaponData(const DataStruct::WeaponStruct& _data) {
    _struct_data = _data;
    _attack_range = _data.Range;
    _weapon_attack = static_cast<float>(_data.Attack);
    // A record value of 250 is kept as 2.5; RollCritical multiplies that by 10, which gives 25
    // percent.
    _weapon_critical = _data.Critical * 0.01f;
}

void StraightBullet::Update() {
    float step = _speed * engine::Time::DeltaTime();
    engine::Transform* t = GetTransform();
    t->SetPosition(t->Position() + t->Forward() * step);
    FlyDistance += step;
    // Tested after the move, so the last frame can carry the bullet past its range by less than
    // one step.
    if (FlyDistance >= _attack_range) engine::Destroy(GetGameObject());
}

bool StraightBullet::IsEnemy(engine::Collider* other) {
    return other && other->GetGameObject() && other->GetGameObject()->CompareTag("Enemy");
}

void HitEffectBullet::Start() {
    _hit_enemy = engine::Resources::LoadPrefab("Prefab/WeaponEffect/hit_Enemy");
}

void HitEffectBullet::ShowHit() {
    if (!_hit_enemy) return;
    engine::GameObject* fx =
        engine::Instantiate(_hit_enemy, GetTransform()->Position(), engine::Quaternion::Identity());
    if (fx) engine::Destroy(fx, 1.0f);
}

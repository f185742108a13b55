/*
 * Carries a rocket from launch to blast. Update moves it and adds up the distance flown, and both
 * a used-up range and a touched enemy lead to BazookaBoom. That method sets exploded_, which
 * Update and OnTriggerEnter check first, so flight and touch count for nothing after the blast.
 */
#include "battle/bazooka_weapon.h"

#include "battle/neighbour_calls.h"
#include "battle/sound_ids.h"
#include "battle/target_search.h"
#include "battle/weapon_damage.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/time/time.h"

// _speed is not part of the data and stays as it is, so a launcher can set it before or after this
// call.
void BazookaWeapon::SetWeaponData(DataStruct::WeaponStruct _data) {
    _struct_data = _data;
    _attack_range = _data.Range;
    _weapon_boom = _data.Blast;
    _weapon_attack = static_cast<float>(_data.Attack);
    // Critical is divided by a hundred here: 25 becomes 0.25.
    _weapon_critical = _data.Critical * 0.01f;
}

void BazookaWeapon::Update() {
    if (exploded_) return;
    const float step = _speed * engine::Time::DeltaTime();
    engine::Transform* t = GetTransform();
    t->SetPosition(t->Position() + t->Forward() * step);
    FlyDistance += step;
    // The range is checked after the move, so the blast can lie up to one step beyond it: 0.7
    // units at speed 35 and a frame of 0.02 s.
    if (FlyDistance >= _attack_range) BazookaBoom();
}

void BazookaWeapon::OnTriggerEnter(engine::Collider* other) {
    if (exploded_ || !other || !other->GetGameObject() ||
        !other->GetGameObject()->CompareTag("Enemy"))
        return;
    BazookaBoom();
}

void BazookaWeapon::BazookaBoom() {
    // A rocket explodes once, whether its range ended or it touched an enemy.
    if (exploded_) return;
    exploded_ = true;
    NeighbourCalls::PlayEffectSound(static_cast<int>(SoundIds::RPG_boom), false);
    const engine::Vector3 at = GetTransform()->Position();
    if (_boom_effect) {
        if (engine::GameObject* fx =
                engine::Instantiate(_boom_effect, at, engine::Quaternion::Identity())) {
            fx->GetTransform()->SetLocalScale({_boom_scale, _boom_scale, _boom_scale});
            engine::Destroy(fx, 1.5f);
        }
    }
    for (engine::GameObject* g : TargetSearch::EnemiesInSphere(at, _weapon_boom))
        WeaponDamage::Hit(g, _weapon_attack, _weapon_critical);
    engine::Destroy(GetGameObject());
}

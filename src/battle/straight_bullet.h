// The straight bullets' shared flight: forward along the facing given at the volley at a fixed
// speed, destroyed once it has flown its range. Each kind acts on contact in its own way.
#pragma once

#include "data/weapon_struct.h"
#include "engine/core/behaviour.h"
#include "engine/resources/resources.h"

class StraightBullet : public engine::Behaviour {
  public:
    float _speed = 5;
    float _attack_range = 30;
    float FlyDistance = 0;
    float _weapon_attack = 1;
    float _weapon_critical = 0;
    DataStruct::WeaponStruct _struct_data;

  protected:
    StraightBullet(float speed, float range) : _speed(speed), _attack_range(range) {}
    // Copies the record and takes range, attack and critical value from it.
    void TakeWeaponData(const DataStruct::WeaponStruct& _data);
    void Update() override;
    // The object touched is an enemy target.
    static bool IsEnemy(engine::Collider* other);
};

// The hit effect of the projectiles that show one: made at the bullet, gone after 1 s.
class HitEffectBullet : public StraightBullet {
  public:
    engine::PrefabRef _hit_enemy;

  protected:
    using StraightBullet::StraightBullet;
    void Start() override;
    void ShowHit();
};

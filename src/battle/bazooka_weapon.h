// A rocket: flies straight along its facing and explodes once, on the first enemy it touches
// or where its range ends, damaging every enemy within its blast radius.
#pragma once

#include "data/weapon_struct.h"
#include "engine/core/behaviour.h"
#include "engine/resources/resources.h"

class BazookaWeapon : public engine::Behaviour {
  public:
    float _speed = 5;
    float _attack_range = 30;
    float FlyDistance = 0;
    float _weapon_attack = 1;
    float _weapon_critical = 0;
    float _weapon_boom = 5;
    engine::PrefabRef _boom_effect;
    float _boom_scale = 1;
    DataStruct::WeaponStruct _struct_data;

    void SetWeaponData(DataStruct::WeaponStruct _data);
    // The blast: sound, effect and damage round the rocket; then the rocket goes.
    void BazookaBoom();

    void OnTriggerEnter(engine::Collider* other) override;
    std::string ClassName() const override { return "BazookaWeapon"; }

  protected:
    void Update() override;

  private:
    bool exploded_ = false;
};

// A shotgun shot's pellets: the first enemy its particles strike takes the damage, and the
// whole shot object goes with that hit.
#pragma once

#include "data/weapon_struct.h"
#include "engine/core/behaviour.h"

class SGweapon : public engine::Behaviour {
  public:
    float _weapon_attack = 1;
    float _weapon_critical = 0;
    DataStruct::WeaponStruct _struct_data;

    void SetWeaponData(DataStruct::WeaponStruct _data);
    void OnParticleCollision(engine::GameObject* other) override;
    std::string ClassName() const override { return "SGweapon"; }

  private:
    bool hit_ = false;
};

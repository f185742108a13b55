// The flamethrower's projector: while the flame burns, every enemy inside a cone in front of
// the nozzle takes the weapon's damage once per tick.
#pragma once

#include "data/weapon_struct.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"

class FlameProjector : public engine::Behaviour {
  public:
    float DamageRange = 7.5f;
    float DamageAngle = 45;
    float DamageWidth = 3;
    engine::Ref<engine::GameObject> MuzzleParticle;
    engine::Ref<engine::Transform> _starTra;
    float DamageValue = 0;
    float DamageFrequency = 0;
    float _weapon_critical = 0;
    DataStruct::WeaponStruct _struct_data;
    float hitTage = 0;
    bool is_damage = false;

    void SetWeaponData(DataStruct::WeaponStruct _data);
    void Fire();
    void StopFire();
    // One damage tick of the cone whose apex and axis are the centre's position and forward.
    void SecrCheckEnemy(engine::Transform* center);

    std::string ClassName() const override { return "FlameProjector"; }

  protected:
    void Update() override;
};

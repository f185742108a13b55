// The dog robber's strike: lives 3 s where it was placed and, by its kind, pulses damage round
// itself or rains rockets from its launch area onto its aim area.
#pragma once

#include "battle/soldier_base.h"

class DogrobberWeapon : public SoldierBase {
  public:
    float _weapon_attack = 1;
    float _weapon_critical = 0;
    float _weapon_boom = 5;
    float _damage_cd = 0.5f;
    float _all_time = 3;
    float _now_time = 0;
    int _effect_type = 1;
    engine::PrefabRef _rpg_effect;
    engine::Ref<engine::GameObject> _rpg_start;
    engine::Ref<engine::GameObject> _rpg_end;

    // The strike takes its kind with its data; the base's one-argument form stays callable.
    using SoldierBase::SetWeaponData;
    void SetWeaponData(DataStruct::WeaponStruct _data, int _type);

    std::string ClassName() const override { return "DogrobberWeapon"; }

  protected:
    void Start() override;
    void Update() override;

  private:
    engine::Routine AttackTarget();
    engine::Routine AttackRPGTarget();
    bool ended_ = false;
};

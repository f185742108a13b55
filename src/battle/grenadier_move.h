// A grenade: lobbed along a 40-point curve over an apex 10 units above the midpoint, one point
// per frame, spinning as it flies; it explodes once at the curve's end, damaging every enemy
// within 5 units.
#pragma once

#include <vector>

#include "data/weapon_struct.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/resources/resources.h"

class GrenadierMove : public engine::Behaviour {
  public:
    engine::PrefabRef _boomb_effect;
    engine::Ref<engine::GameObject> _weapon;
    engine::Vector3 TargetPosition;
    engine::Vector3 RadianVector;
    float _weapon_attack = 1;
    float _weapon_critical = 0;
    DataStruct::WeaponStruct _struct_data;
    float _weapon_boom = 5;
    float _rotate_x = 0, _rotate_y = 0, _rotate_z = 0;
    bool is_adv = false;
    std::vector<engine::Vector3> Points;
    std::vector<engine::Vector3> Game_Trans;
    float Timer = 0;
    float Time1 = 0.01f;
    int i = 0;

    void SetWeaponData(DataStruct::WeaponStruct _data);
    void SetTargetAndMove(engine::Vector3 targetPosition);
    void GrenadierBoom();

    std::string ClassName() const override { return "GrenadierMove"; }

  protected:
    void Start() override;
    void Update() override;

  private:
    // The 40 samples k / 40 of the quadratic curve through the three control points.
    void ThirdOrder();
    bool exploded_ = false;
};

// On a lobby role model: names the role's weapon family, swaps the weapon mesh for the weapon
// level, and sets the look of weapon and body together.
#pragma once

#include <string>

#include "data/role_type.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"

class WeaonRefrence : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> weaponRefrenceObject;
    engine::Ref<engine::GameObject> rolemodelObject;
    DataStruct::RoleType curRoleType = DataStruct::RoleType::NONE;
    int weapon_level = 0;
    std::string weaponName = "NO";

    void initWeaponName();
    // The weapon mesh of the level; the dog robber's weapon is part of its body and stays.
    void updateCurRoleWeapon();
    void updateCurRoleMaterial(engine::MaterialRef m_material);
    void updateShader(float a, float b);

    std::string ClassName() const override { return "WeaonRefrence"; }

  private:
    engine::Renderer* WeaponRenderer() const;
    engine::Renderer* BodyRenderer() const;
};

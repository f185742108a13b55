// The catalogue of weapon meshes by name ("AR_3"), from which the role models take the mesh of
// their weapon level.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "battle/weapon_config_struct.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"

class WeaponMeshConfig : public engine::Behaviour {
  public:
    static engine::Ref<WeaponMeshConfig> _Instance;
    std::vector<WeaponConfigStruct::WeaponConfig> WeaponConfigs;
    std::map<std::string, engine::MeshRef> WeasponConfigDic;

    // Puts the mesh of that name on the object's mesh filter; a name the catalogue lacks is
    // logged and leaves the mesh as it is.
    void GetWeaponMesh(const std::string& WeaponName, engine::GameObject* weaponGO_in);

    std::string ClassName() const override { return "WeaponMeshConfig"; }

  protected:
    void Awake() override;
    void Start() override;
};

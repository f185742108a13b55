/*
 * Fills a name-to-mesh map from the configured list in Start and serves mesh requests from it
 * through the shared _Instance set in Awake, so requests rely on Start having run.
 */
#include "battle/weapon_mesh_config.h"

#include "engine/log/debug.h"
#include "engine/render/mesh_filter.h"

engine::Ref<WeaponMeshConfig> WeaponMeshConfig::_Instance;

void WeaponMeshConfig::Awake() {
    _Instance = engine::Ref<WeaponMeshConfig>(this);
}

void WeaponMeshConfig::Start() {
    // emplace keeps the first mesh when a name appears twice in the list.
    for (const auto& c : WeaponConfigs) WeasponConfigDic.emplace(c.WeaponLevel, c.WeaponMesh);
}

void WeaponMeshConfig::GetWeaponMesh(const std::string& WeaponName,
                                     engine::GameObject* weaponGO_in) {
    auto it = WeasponConfigDic.find(WeaponName);
    if (it == WeasponConfigDic.end()) {
        engine::Debug::LogError("WeaponMeshConfig: no weapon mesh " + WeaponName);
        return;
    }
    if (!weaponGO_in) return;
    if (auto* mf = weaponGO_in->GetComponent<engine::MeshFilter>()) mf->SetMesh(it->second);
}

/*
 * Dresses a role model: the role picks a name prefix, prefix and level together pick a mesh from
 * WeaponMeshConfig, and the renderers of weapon and body take the same material and shader values.
 * initWeaponName has to run before updateCurRoleWeapon, since the lookup uses the stored prefix.
 * The material and shader calls read only the role and the two object references, so they need no
 * prefix.
 */
#include "battle/weaon_refrence.h"

#include "battle/weapon_mesh_config.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/skinned_mesh_renderer.h"

using DataStruct::RoleType;

void WeaonRefrence::initWeaponName() {
    switch (curRoleType) {
        case RoleType::RIFLEMAN:
            weaponName = "AR_";
            break;
        case RoleType::SGMAN:
            weaponName = "SG_";
            break;
        case RoleType::MEDIC:
            weaponName = "ES_";
            break;
        case RoleType::GRENADIER:
            weaponName = "GR_";
            break;
        case RoleType::BAZOOKA:
            weaponName = "RPG_";
            break;
        case RoleType::FIREBAT:
            weaponName = "FT_";
            break;
        case RoleType::COMMANDER:
            weaponName = "HG_";
            break;
        case RoleType::SNIPER:
            weaponName = "RF_";
            break;
        default:  // the dog robber and roles outside the table keep the name
            break;
    }
}

void WeaonRefrence::updateCurRoleWeapon() {
    if (curRoleType == RoleType::DOGROBBER || !WeaponMeshConfig::_Instance) return;
    // Prefix "AR_" with level 3 asks for "AR_3". With the prefix still at its default the key
    // would be "NO3".
    WeaponMeshConfig::_Instance->GetWeaponMesh(weaponName + std::to_string(weapon_level),
                                               weaponRefrenceObject.Get());
}

engine::Renderer* WeaonRefrence::WeaponRenderer() const {
    if (!weaponRefrenceObject) return nullptr;
    // The dog robber's weapon is drawn by a skinned renderer, so the lookup has to ask for that
    // type.
    if (curRoleType == RoleType::DOGROBBER)
        return weaponRefrenceObject->GetComponent<engine::SkinnedMeshRenderer>();
    return weaponRefrenceObject->GetComponent<engine::MeshRenderer>();
}

engine::Renderer* WeaonRefrence::BodyRenderer() const {
    return rolemodelObject ? rolemodelObject->GetComponent<engine::SkinnedMeshRenderer>() : nullptr;
}

void WeaonRefrence::updateCurRoleMaterial(engine::MaterialRef m_material) {
    if (auto* w = WeaponRenderer()) w->SetMaterial(m_material);
    if (auto* body = BodyRenderer()) {
        body->SetMaterial(nullptr);
        body->SetMaterial(m_material);
    }
}

void WeaonRefrence::updateShader(float a, float b) {
    // Either entry can be null, when the object reference or its renderer is absent.
    for (engine::Renderer* r : {WeaponRenderer(), BodyRenderer()}) {
        if (!r) continue;
        if (auto m = r->GetMaterial()) {
            m->SetFloat("_White", a);
            m->SetFloat("_Translucent", b);
        }
    }
}

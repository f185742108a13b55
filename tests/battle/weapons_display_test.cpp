// The lobby role models' weapon display: family prefixes, the mesh by weapon level from the
// catalogue, and the look shared by weapon and body.
#include <gtest/gtest.h>

#include "battle/weaon_refrence.h"
#include "battle/weapon_mesh_config.h"
#include "engine/engine_all.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/skinned_mesh_renderer.h"

using DataStruct::RoleType;

namespace {

// These tests need an engine but no battle, so the fixture owns a bare one. SetUp fills the mesh
// catalogue, and Role builds a model with its parts wired by hand. A test first has the model work
// out its weapon name and then asks for the mesh, which is looked up by that name and the level.
class WeaponDisplayTest : public ::testing::Test {
  protected:
    // The engine is built with the fixture, before SetUp runs, because SetUp already creates
    // objects in it.
    WeaponDisplayTest() : engine_(Config()) {}
    static engine::EngineConfig Config() {
        engine::EngineConfig cfg;
        cfg.logEcho = false;
        return cfg;
    }
    void SetUp() override {
        engine::GameObject* cat = engine::GameObject::Create("WeaponMeshConfig");
        auto* config = cat->AddComponent<WeaponMeshConfig>();
        // The catalogue is sparse on purpose: the shotgun family has level 2 but not 9, which the
        // test of a missing mesh relies on.
        for (const char* name : {"AR_1", "AR_3", "SG_2", "HG_4"})
            config->WeaponConfigs.push_back({name, engine::Mesh::Create(name)});
        engine_.Step();
    }
    // A role model: a weapon (mesh or, for the dog robber, skinned) and a skinned body.
    WeaonRefrence* Role(RoleType type, int level) {
        engine::GameObject* model = engine::GameObject::Create("Role");
        engine::GameObject* weapon = engine::GameObject::Create("Weapon", model->GetTransform());
        // The mesh name "old" is a marker: finding it afterwards proves that the weapon was left
        // alone. The dog robber's weapon gets a filter as well, so MeshOf can read either kind.
        weapon->AddComponent<engine::MeshFilter>()->SetMesh(engine::Mesh::Create("old"));
        if (type == RoleType::DOGROBBER)
            weapon->AddComponent<engine::SkinnedMeshRenderer>()->SetMaterial(
                engine::Material::Create("Role/Look"));
        else
            weapon->AddComponent<engine::MeshRenderer>()->SetMaterial(
                engine::Material::Create("Role/Look"));
        engine::GameObject* body = engine::GameObject::Create("Body", model->GetTransform());
        body->AddComponent<engine::SkinnedMeshRenderer>()->SetMaterial(
            engine::Material::Create("Role/Look"));
        auto* w = model->AddComponent<WeaonRefrence>();
        w->weaponRefrenceObject = engine::Ref<engine::GameObject>(weapon);
        w->rolemodelObject = engine::Ref<engine::GameObject>(body);
        w->curRoleType = type;
        w->weapon_level = level;
        return w;
    }
    static std::string MeshOf(WeaonRefrence* w) {
        return w->weaponRefrenceObject->GetComponent<engine::MeshFilter>()->GetMesh()->Name();
    }
    engine::Engine engine_;
};

TEST_F(WeaponDisplayTest, EachRoleNamesItsWeaponFamily) {
    // The name ends where the level is to be added, as in "AR_" and 3 for "AR_3". The dog robber
    // and NONE share "NO", which stands for no family.
    const std::vector<std::pair<RoleType, std::string>> cases = {
        {RoleType::RIFLEMAN, "AR_"},  {RoleType::SGMAN, "SG_"},     {RoleType::MEDIC, "ES_"},
        {RoleType::GRENADIER, "GR_"}, {RoleType::BAZOOKA, "RPG_"},  {RoleType::FIREBAT, "FT_"},
        {RoleType::DOGROBBER, "NO"},  {RoleType::COMMANDER, "HG_"}, {RoleType::SNIPER, "RF_"},
        {RoleType::NONE, "NO"}};
    for (const auto& [type, prefix] : cases) {
        WeaonRefrence* w = Role(type, 1);
        w->initWeaponName();
        EXPECT_EQ(w->weaponName, prefix) << static_cast<int>(type);
    }
}

TEST_F(WeaponDisplayTest, ARiflemanAtLevelThreeGetsMeshAR3AndADogRobbersWeaponNeverChanges) {
    WeaonRefrence* ar = Role(RoleType::RIFLEMAN, 3);
    // Must come before the update, which joins this prefix to the level to find the mesh.
    ar->initWeaponName();
    ar->updateCurRoleWeapon();
    EXPECT_EQ(MeshOf(ar), "AR_3");
    WeaonRefrence* dog = Role(RoleType::DOGROBBER, 3);
    dog->initWeaponName();
    dog->updateCurRoleWeapon();
    EXPECT_EQ(MeshOf(dog), "old");
}

TEST_F(WeaponDisplayTest, AMeshTheCatalogueLacksIsLoggedAndLeavesTheWeapon) {
    WeaonRefrence* sg = Role(RoleType::SGMAN, 9);
    sg->initWeaponName();
    sg->updateCurRoleWeapon();
    EXPECT_EQ(MeshOf(sg), "old");
    bool logged = false;
    // The whole log is searched for an error naming the mesh, so other messages before or after it
    // do not matter.
    for (const auto& e : engine::Debug::Entries())
        logged |= e.level == engine::LogLevel::Error && e.text.find("SG_9") != std::string::npos;
    EXPECT_TRUE(logged);
}

TEST_F(WeaponDisplayTest, TheLookGoesOnWeaponAndBodyWithTheSkinnedWeaponOfTheDogRobber) {
    for (RoleType type : {RoleType::DOGROBBER, RoleType::COMMANDER}) {
        WeaonRefrence* w = Role(type, 4);
        auto look = engine::Material::Create("Role/Look", "look");
        // The material goes on first and the shader values second, so the values must show on the
        // new look when it is read back from each renderer.
        w->updateCurRoleMaterial(look);
        w->updateShader(0.25f, 0.75f);
        // The weapon's renderer differs by role. The cast gives both branches of the choice a
        // common type, the base Renderer.
        engine::Renderer* weapon =
            type == RoleType::DOGROBBER
                ? static_cast<engine::Renderer*>(
                      w->weaponRefrenceObject->GetComponent<engine::SkinnedMeshRenderer>())
                : w->weaponRefrenceObject->GetComponent<engine::MeshRenderer>();
        auto* body = w->rolemodelObject->GetComponent<engine::SkinnedMeshRenderer>();
        for (engine::Renderer* r : {weapon, static_cast<engine::Renderer*>(body)}) {
            auto m = r->GetMaterial();
            ASSERT_TRUE(m);
            // Exact comparison works here because 0.25 and 0.75 have exact binary forms.
            EXPECT_EQ(m->GetFloat("_White"), 0.25f);
            EXPECT_EQ(m->GetFloat("_Translucent"), 0.75f);
        }
    }
}

}  // namespace

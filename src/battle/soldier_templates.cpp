/*
 * Builds the battle's soldier objects, role models, bullets and effects in code and registers each
 * builder under a resource path. Register is the entry point: its builders share the helpers
 * Child, Burst and Effect, and other code gets the results by path. In a model the role component
 * is added first, because the weapon, markers and effects that follow are written into its fields.
 * Nearly all sizes and positions are read through BattleTuning, with the literal in the call as
 * the fallback.
 */
#include "battle/soldier_templates.h"

#include "battle/ar_soldier.h"
#include "battle/ar_weapon.h"
#include "battle/battle_tuning.h"
#include "battle/bazooka_soldier.h"
#include "battle/commander_soldier.h"
#include "battle/commander_weapon.h"
#include "battle/dogrobber_soldier.h"
#include "battle/enemies_calls.h"
#include "battle/firebat_soldier.h"
#include "battle/grenadier_soldier.h"
#include "battle/medic_soldier.h"
#include "battle/player_controll.h"
#include "battle/role_blood.h"
#include "battle/sg_soldier.h"
#include "battle/sniper_soldier.h"
#include "battle/sniper_weapon.h"
#include "battle/soldier.h"
#include "battle/soldier_move.h"
#include "battle/weapon_templates.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/resources/resources.h"

using engine::GameObject;
using engine::Transform;
using engine::Vector3;

namespace SoldierTemplates {

namespace {

// Places the new object relative to its parent, so a height of 2.2 is counted from the parent's
// origin. Objects start active; one that should stay hidden until needed must pass false.
GameObject* Child(const std::string& name, GameObject* parent, Vector3 at = {},
                  bool active = true) {
    GameObject* g = GameObject::Create(name, parent->GetTransform());
    g->GetTransform()->SetLocalPosition(at);
    if (!active) g->SetActive(false);
    return g;
}

// A short burst that plays only when asked.
engine::ParticleSystem* Burst(GameObject* g) {
    auto* ps = g->AddComponent<engine::ParticleSystem>();
    ps->playOnAwake = false;
    ps->loop = false;
    ps->duration = 0.2f;
    // With no steady emission, the particles come from the one burst at time 0 below: three of
    // them, unless tuned otherwise, living 0.3 seconds each.
    ps->emissionRate = 0;
    ps->startLifetime = 0.3f;
    ps->startSpeed = 1;
    ps->bursts = {{0, static_cast<int>(BattleTuning::Number("effects", "muzzleBurst", 3))}};
    return ps;
}

// The object starts inactive and its particles do not play by themselves, so showing the effect
// takes both activating the object and playing the system.
GameObject* Effect(const std::string& name, GameObject* parent, Vector3 at = {}) {
    GameObject* g = Child(name, parent, at, false);
    Burst(g);
    return g;
}

// The soldier object: formation follower, walker, controller, crate bonuses, body, voice.
GameObject* BuildSoldierObject(Transform* parent) {
    GameObject* go = GameObject::Create("Soldier", parent);
    go->SetTag("Player");
    go->AddComponent<Soldier>();
    auto* move = go->AddComponent<SoldierMove>();
    move->SetEndReachedDistance(BattleTuning::Number("soldier", "moverEndReached", 0.2f));
    move->SetRotationSpeed(BattleTuning::Number("soldier", "moverRotationSpeed", 720));
    auto* pc = go->AddComponent<PlayerControll>();
    BattleToEnemies::AddItemBoxRole(go);
    auto* body = go->AddComponent<engine::CapsuleCollider>();
    body->SetRadius(BattleTuning::Number("soldier", "colliderRadius", 0.5f));
    body->SetHeight(BattleTuning::Number("soldier", "colliderHeight", 2.0f));
    // Raising the centre by half the height stands the capsule on the object's origin: a height of
    // 2 puts the centre at 1 and the capsule from 0 to 2. Both lines read the same key with the
    // same fallback, so a tuned height keeps the feet on the ground.
    body->SetCenter({0, BattleTuning::Number("soldier", "colliderHeight", 2.0f) * 0.5f, 0});
    go->AddComponent<engine::AudioSource>();
    // Each soldier carries a listener that starts switched off, so a squad of several does not
    // begin with several listeners at once. One has to be enabled before sound is heard from a
    // soldier's place.
    go->AddComponent<engine::AudioListener>()->SetEnabled(false);
    pc->_no_attack_effect =
        engine::Ref<GameObject>(Child("NoAttackEffect", go, {0, 2.2f, 0}, false));
    pc->_ws_effect = engine::Ref<GameObject>(Child("WSEffect", go, {}, false));
    pc->_star_two = engine::Resources::LoadPrefab(kStarTwo);
    pc->_star_three = engine::Resources::LoadPrefab(kStarThree);
    return go;
}

// Adds the role component and gives it a muzzle. The bullet name is joined to kBullet and must
// match a path registered in Register; a null name leaves _Launch_Bullet untouched, for roles that
// are not given a straight bullet here.
template <class Role>
Role* AddRole(GameObject* go, const char* bullet) {
    auto* role = go->AddComponent<Role>();
    const Vector3 muzzle = BattleTuning::Vector("model", "launchPoint", {0, 1.2f, 0.8f});
    role->_Launch_point = engine::Ref<GameObject>(Child("LaunchPoint", go, muzzle));
    if (bullet) role->_Launch_Bullet = engine::Resources::LoadPrefab(std::string(kBullet) + bullet);
    return role;
}

SoldierBase* AddRoleOf(int k, GameObject* go) {
    switch (k) {
        case 1:
            return AddRole<ARSoldier>(go, "ARweapon");
        case 2:
            return AddRole<SGSoldier>(go, nullptr);
        case 3:
            return AddRole<MedicSoldier>(go, nullptr);
        case 4:
            return AddRole<GrenadierSoldier>(go, nullptr);
        case 5:
            return AddRole<BazookaSoldier>(go, nullptr);
        case 6:
            return AddRole<FirebatSoldier>(go, nullptr);
        case 7:
            return AddRole<DogrobberSoldier>(go, nullptr);
        case 8:
            return AddRole<CommanderSoldier>(go, "CommanderWeapon");
        // Register passes 1 to 9, so this is role 9. Another number would also become a sniper, so
        // a tenth role needs its own case as well as a longer loop in Register.
        default:
            return AddRole<SniperSoldier>(go, "SniperWeapon");
    }
}

// The health bar: a green fill over a red underlay, each a sprite whose material takes the
// fill ratio.
GameObject* BuildBloodBar(GameObject* model) {
    GameObject* bar =
        Child("Blood", model, {0, BattleTuning::Number("model", "bloodBarHeight", 2.6f), 0}, false);
    // The red underlay is created first and the green fill second. Both start with _BloodValue at
    // 1, a full bar, and the bar itself stays inactive until it is shown.
    for (const char* name : {"红底", "绿低"}) {
        GameObject* sprite = Child(name, bar);
        auto mat = engine::Material::Create("Unlit/Blood", name);
        mat->SetFloat("_Fade", 1);
        mat->SetFloat("_BloodValue", 1);
        sprite->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(mat);
    }
    return bar;
}

// A role's model: the role behaviour with its animator, the health bar, muzzle, effects,
// parachute, markers and weapon.
GameObject* BuildModel(int k, bool advanced, Transform* parent) {
    GameObject* go =
        GameObject::Create((advanced ? "AdvancedSoldier" : "Soldier") + std::to_string(k), parent);
    if (advanced) {
        // Name and scale are all that set an advanced model apart in this builder. The children
        // hang under the scaled object, so they grow with it: at 1.1 a muzzle at height 1.2 ends
        // up at 1.32.
        float s = BattleTuning::Number("model", "advancedScale", 1.1f);
        go->GetTransform()->SetLocalScale({s, s, s});
    }
    auto* animator = go->AddComponent<engine::Animator>();
    animator->SetController("Anim/Soldier");
    // The role has to exist before this point is passed: EquipRole takes it, and the assignments
    // further down fill its fields.
    SoldierBase* role = AddRoleOf(k, go);
    WeaponTemplates::EquipRole(role);
    auto* blood = go->AddComponent<RoleBlood>();
    blood->Blood_Obj = engine::Ref<GameObject>(BuildBloodBar(go));
    BattleToEnemies::AddRoleTip(go);

    // Reads the same key and fallback as AddRole, so the muzzle flash sits exactly where the
    // launch point is. Change both together.
    const Vector3 muzzle = BattleTuning::Vector("model", "launchPoint", {0, 1.2f, 0.8f});
    role->_Launch_effect =
        engine::Ref<engine::ParticleSystem>(Burst(Child("LaunchEffect", go, muzzle)));
    role->_buff_effect_HP = engine::Ref<GameObject>(Effect("BuffEffectHP", go));
    role->_buff_effect_HP_ADD = engine::Ref<GameObject>(Effect("BuffEffectHPAdd", go));
    role->_buff_effect_Attack = engine::Ref<GameObject>(Effect("BuffEffectAttack", go));
    role->_buff_effect_Attack_ADD = engine::Ref<GameObject>(Effect("BuffEffectAttackAdd", go));
    GameObject* chute = Child(
        "Parachute", go, {0, BattleTuning::Number("model", "parachuteHeight", 3.0f), 0}, false);
    chute->AddComponent<engine::Animator>()->SetController("Anim/Parachute");
    role->ParachuteObj = engine::Ref<GameObject>(chute);
    role->_move_tip = engine::Ref<GameObject>(Child("MoveTip", go, {}, false));
    role->_flag = engine::Ref<engine::ParticleSystem>(Burst(Child("Flag", go)));
    role->_help_effect = engine::Ref<GameObject>(Child("HelpEffect", go, {0, 3.0f, 0}, false));
    // Half the muzzle offset puts the weapon between the model's origin and the muzzle: {0, 1.2,
    // 0.8} gives {0, 0.6, 0.4}.
    role->_weapon_obj = engine::Ref<GameObject>(Child("Weapon", go, muzzle * 0.5f));
    role->CompoundEffect = engine::Resources::LoadPrefab(kCompound);
    return go;
}

// The collider is a trigger, so a bullet reports what it touches without pushing it. The kind
// serves both as object name and as tuning key.
template <class Bullet>
GameObject* BuildBullet(const char* kind, Transform* parent) {
    GameObject* go = GameObject::Create(kind, parent);
    auto* col = go->AddComponent<engine::SphereCollider>();
    col->SetIsTrigger(true);
    col->SetRadius(BattleTuning::Bullet(kind, "radius", 0.25f));
    auto* b = go->AddComponent<Bullet>();
    // The component's own default speed is the fallback, which is why the component is added
    // before the tuning is read.
    b->_speed = BattleTuning::Bullet(kind, "speed", b->_speed);
    return go;
}

GameObject* BuildEffect(const char* name, Transform* parent) {
    GameObject* go = GameObject::Create(name, parent);
    // Burst switches playOnAwake off, so it is switched on again afterwards; these effects play as
    // soon as an instance appears.
    Burst(go)->playOnAwake = true;
    return go;
}

}  // namespace

void Register() {
    using engine::Resources;
    Resources::RegisterPrefab(kSoldierObject, BuildSoldierObject);
    // The number is captured by value, because the builders outlive the loop variable. Number 3 is
    // registered twice, as kModel with "3" for the plain model and kAdvancedModel with "3" for the
    // advanced one.
    for (int k = 1; k <= 9; ++k) {
        Resources::RegisterPrefab(kModel + std::to_string(k),
                                  [k](Transform* p) { return BuildModel(k, false, p); });
        Resources::RegisterPrefab(kAdvancedModel + std::to_string(k),
                                  [k](Transform* p) { return BuildModel(k, true, p); });
    }
    // One of the two parts must be a std::string, as two character pointers cannot be added. The
    // three bullet names must equal those passed in AddRoleOf, or the roles would load a path that
    // has no builder.
    Resources::RegisterPrefab(std::string(kBullet) + "ARweapon",
                              [](Transform* p) { return BuildBullet<ARweapon>("ARweapon", p); });
    Resources::RegisterPrefab(std::string(kBullet) + "SniperWeapon", [](Transform* p) {
        return BuildBullet<SniperWeapon>("SniperWeapon", p);
    });
    Resources::RegisterPrefab(std::string(kBullet) + "CommanderWeapon", [](Transform* p) {
        return BuildBullet<CommanderWeapon>("CommanderWeapon", p);
    });
    WeaponTemplates::Register();
    Resources::RegisterPrefab(kHitEnemy, [](Transform* p) { return BuildEffect("hit_Enemy", p); });
    Resources::RegisterPrefab(kCompound,
                              [](Transform* p) { return BuildEffect("CompoundEffect", p); });
    Resources::RegisterPrefab(kStarTwo,
                              [](Transform* p) { return GameObject::Create("StarTwo", p); });
    Resources::RegisterPrefab(kStarThree,
                              [](Transform* p) { return GameObject::Create("StarThree", p); });
    Resources::RegisterPrefab(kStrengthen,
                              [](Transform* p) { return BuildEffect("StrengthenEffect", p); });
}

}  // namespace SoldierTemplates

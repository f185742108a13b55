/*
 * Builds the soldiers' shots, strikes and explosion effects in code and hands them to the role
 * models as prefabs. Register ties each resource name to a builder function; EquipRole later loads
 * those names into the launch fields of a model, so Register has to come first. Builders take most
 * of their figures from BattleTuning with a fallback beside each call, and the rocket, grenade and
 * strike builders load further registered names for their explosions and rockets. The flame is the
 * exception: EquipRole assembles it directly on the soldier's launch point.
 */
#include "battle/weapon_templates.h"

#include <string>

#include "battle/battle_tuning.h"
#include "battle/bazooka_soldier.h"
#include "battle/bazooka_weapon.h"
#include "battle/dogrobber_soldier.h"
#include "battle/dogrobber_weapon.h"
#include "battle/firebat_soldier.h"
#include "battle/flame_projector.h"
#include "battle/fx_line.h"
#include "battle/grenadier_move.h"
#include "battle/grenadier_soldier.h"
#include "battle/medic_soldier.h"
#include "battle/sg_soldier.h"
#include "battle/sg_weapon.h"
#include "engine/core/game_object.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/render/particle_system.h"
#include "engine/resources/resources.h"

using engine::GameObject;
using engine::Transform;
using engine::Vector3;

namespace WeaponTemplates {

namespace {

// Used as a bit index: 1 << 9 gives the collision mask 512, which holds this layer alone.
constexpr int kEnemyLayer = 9;

float Tune(const char* section, const char* key, float fallback) {
    return BattleTuning::Weapon(section, key, fallback);
}

// A shot object whose child "fx_Shotgun_bullet" sprays the pellets at once; pellets stop on
// the first enemy body they meet.
GameObject* BuildShotgunShot(Transform* parent) {
    GameObject* go = GameObject::Create("SGShot", parent);
    GameObject* fx = GameObject::Create("fx_Shotgun_bullet", go->GetTransform());
    auto* ps = fx->AddComponent<engine::ParticleSystem>();
    ps->loop = false;
    ps->duration = 0.1f;
    // No steady emission; the burst at time 0 releases the whole shot, 6 pellets by default.
    ps->emissionRate = 0;
    ps->bursts = {{0, static_cast<int>(Tune("shotgun", "pellets", 6))}};
    ps->startSpeed = Tune("shotgun", "pelletSpeed", 25);
    // With the fallback figures a pellet covers about 12.5 units, 25 a second for 0.5 s, so speed
    // and lifetime together set the reach of the shot.
    ps->startLifetime = Tune("shotgun", "pelletLifetime", 0.5f);
    ps->shapeAngle = Tune("shotgun", "pelletSpread", 4);
    ps->collisionEnabled = true;
    ps->collidesWith = 1 << kEnemyLayer;
    ps->collisionRadius = Tune("shotgun", "pelletRadius", 0.1f);
    fx->AddComponent<SGweapon>();
    return go;
}

GameObject* BuildRocket(const char* name, const char* section, float speed, Transform* parent) {
    GameObject* go = GameObject::Create(name, parent);
    auto* col = go->AddComponent<engine::SphereCollider>();
    col->SetIsTrigger(true);
    // The section's own "rocketRadius" wins, then the shared "radius" of the "rocket" section,
    // then 0.3. A strike rocket without its own entry therefore follows the ordinary rocket's
    // size.
    col->SetRadius(Tune(section, "rocketRadius", Tune("rocket", "radius", 0.3f)));
    auto* w = go->AddComponent<BazookaWeapon>();
    w->_speed = speed;
    w->_boom_effect = engine::Resources::LoadPrefab(kRocketBoom);
    w->_boom_scale = Tune("rocket", "boomScale", 1);
    return go;
}

GameObject* BuildGrenade(Transform* parent) {
    GameObject* go = GameObject::Create("Grenade", parent);
    auto* move = go->AddComponent<GrenadierMove>();
    move->_weapon = engine::Ref<GameObject>(GameObject::Create("GrenadeModel", go->GetTransform()));
    move->_boomb_effect = engine::Resources::LoadPrefab(kGrenadeBoom);
    // Tuning values are floats, so the switch is stored as a number: 0 is off, any other value is
    // on.
    move->is_adv = Tune("grenade", "advanced", 0) != 0;
    return go;
}

// The arc: a hidden two-point line whose copies each volley shows.
GameObject* BuildArc(Transform* parent) {
    GameObject* go = GameObject::Create("ElectricArc", parent);
    auto* line = go->AddComponent<engine::LineRenderer>();
    // Two points make one segment, a start and an end.
    line->SetPositionCount(2);
    const float w = Tune("arc", "width", 0.2f);
    line->SetStartWidth(w);
    line->SetEndWidth(w);
    line->SetSharedMaterial(engine::Material::Create("Unlit/Line", "ElectricArc"));
    auto* fx = go->AddComponent<FXLine>();
    // The tuned float is cut to a whole number, so 3.9 would run as 3.
    fx->uvSpeed = static_cast<int>(Tune("arc", "uvSpeed", 3));
    go->SetActive(false);
    return go;
}

// A strike of rank slot 1 to 4: slots 2 and 3 rain rockets from a launch area above and behind
// onto the strike's own place; 1 and 4 pulse.
GameObject* BuildStrike(int slot, Transform* parent) {
    GameObject* go = GameObject::Create("DogrobberStrike" + std::to_string(slot), parent);
    auto* w = go->AddComponent<DogrobberWeapon>();
    // Only these two slots get launch and end points and a rocket prefab; on slots 1 and 4 those
    // fields keep their defaults.
    if (slot == 2 || slot == 3) {
        GameObject* start = GameObject::Create("RpgStart", go->GetTransform());
        // A local offset from the strike, by default 15 units back on x and z and 20 up, so the
        // launch area moves and turns with the strike.
        start->GetTransform()->SetLocalPosition({Tune("strike", "launchX", -15),
                                                 Tune("strike", "launchY", 20),
                                                 Tune("strike", "launchZ", -15)});
        // Left without an offset, so the rockets' end point is the strike's own origin.
        GameObject* end = GameObject::Create("RpgEnd", go->GetTransform());
        w->_rpg_start = engine::Ref<GameObject>(start);
        w->_rpg_end = engine::Ref<GameObject>(end);
        w->_rpg_effect = engine::Resources::LoadPrefab(kStrikeRocket);
    }
    return go;
}

GameObject* BuildBoom(const char* name, Transform* parent) {
    GameObject* go = GameObject::Create(name, parent);
    auto* ps = go->AddComponent<engine::ParticleSystem>();
    ps->loop = false;
    ps->duration = 0.3f;
    ps->emissionRate = 0;
    ps->startLifetime = 0.8f;
    ps->startSpeed = 3;
    // All particles come from one burst, 12 by default. At speed 3 for 0.8 s each drifts about 2.4
    // units.
    ps->bursts = {{0, static_cast<int>(Tune("effects", "boomBurst", 12))}};
    return go;
}

}  // namespace

void Register() {
    using engine::Resources;
    Resources::RegisterPrefab(kShotgunShot, BuildShotgunShot);
    // The speed is read inside the lambda, so tuning is consulted when the rocket is built and not
    // at registration.
    Resources::RegisterPrefab(kRocket, [](Transform* p) {
        return BuildRocket("BazookaWeapon", "rocket", Tune("rocket", "speed", 20), p);
    });
    // Shares the rocket builder but flies at a fixed 35 and reads its radius from the "strike"
    // section first.
    Resources::RegisterPrefab(kStrikeRocket, [](Transform* p) {
        return BuildRocket("DogrobberRocket", "strike", 35, p);
    });
    Resources::RegisterPrefab(kGrenade, BuildGrenade);
    Resources::RegisterPrefab(kArc, BuildArc);
    // Registers four names, kStrike followed by 1 to 4, which EquipRole loads by the same
    // spelling. The slot is captured by value because the loop variable is gone once a builder
    // runs later.
    for (int slot = 1; slot <= 4; ++slot)
        Resources::RegisterPrefab(std::string(kStrike) + std::to_string(slot),
                                  [slot](Transform* p) { return BuildStrike(slot, p); });
    Resources::RegisterPrefab(kRocketBoom, [](Transform* p) { return BuildBoom("RPG_boom", p); });
    Resources::RegisterPrefab(kGrenadeBoom,
                              [](Transform* p) { return BuildBoom("Grenade_boom", p); });
}

// Finds the role by the model's class and fills in that class's launch fields; the first matching
// cast wins. A null model or a class outside the chain fails every cast and is left unchanged.
void EquipRole(SoldierBase* model) {
    using engine::Resources;
    if (auto* sg = dynamic_cast<SGSoldier*>(model)) {
        sg->_Launch_Bullet = Resources::LoadPrefab(kShotgunShot);
    } else if (auto* rpg = dynamic_cast<BazookaSoldier*>(model)) {
        rpg->_Launch_Bullet = Resources::LoadPrefab(kRocket);
    } else if (auto* gr = dynamic_cast<GrenadierSoldier*>(model)) {
        gr->_Launch_Bullet = Resources::LoadPrefab(kGrenade);
    } else if (auto* es = dynamic_cast<MedicSoldier*>(model)) {
        es->_Launch_Bullet = Resources::LoadPrefab(kArc);
    } else if (auto* fb = dynamic_cast<FirebatSoldier*>(model)) {
        // The projector and its flame both hang on the launch point, so without one there is
        // nothing to equip.
        if (!fb->_Launch_point) return;
        // Added to the live launch point and not loaded from a prefab, so each further call on the
        // same model would add another projector and flame.
        auto* flame = fb->_Launch_point->AddComponent<FlameProjector>();
        flame->DamageRange = Tune("flame", "damageRange", 7.5f);
        flame->DamageAngle = Tune("flame", "damageAngle", 45);
        flame->DamageWidth = Tune("flame", "damageWidth", 3);
        flame->_starTra = engine::Ref<Transform>(fb->_Launch_point->GetTransform());
        GameObject* fire = GameObject::Create("Flame", fb->_Launch_point->GetTransform());
        // The particle shape gets half the damage angle: 45 degrees gives 22.5. Taking it from
        // DamageAngle keeps the visible flame in step with the tuned damage cone.
        fire->AddComponent<engine::ParticleSystem>()->shapeAngle = flame->DamageAngle * 0.5f;
        // Starts hidden; the projector receives the object as MuzzleParticle.
        fire->SetActive(false);
        flame->MuzzleParticle = engine::Ref<GameObject>(fire);
    } else if (auto* dog = dynamic_cast<DogrobberSoldier*>(model)) {
        dog->_Launch_Bullet = Resources::LoadPrefab(std::string(kStrike) + "1");
        dog->_Launch_Bullet_2 = Resources::LoadPrefab(std::string(kStrike) + "2");
        dog->_Launch_Bullet_3 = Resources::LoadPrefab(std::string(kStrike) + "3");
        dog->_Launch_Bullet_4 = Resources::LoadPrefab(std::string(kStrike) + "4");
        // The current launch object starts as the slot 1 strike, so this has to follow the load of
        // _Launch_Bullet.
        dog->_launch_obj = dog->_Launch_Bullet;
    }
}

}  // namespace WeaponTemplates

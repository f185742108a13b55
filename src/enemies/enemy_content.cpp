/*
 * Builds the templates of monsters, bosses, shots, damage zones, crates and effects in code and
 * registers them under resource paths. RegisterEnemyContent is the entry: it registers the
 * animation hooks, reads the tuning through Settings and hands a builder to each path. A builder
 * creates the object, adds components in a deliberate order and fills their references, with Load
 * for separate templates and Child or Particle for parts of the object itself. The
 * ApplySceneSettings overloads fill empty manager slots from such paths, so registration should
 * come first. The cached settings and the last registered folder persist between calls.
 */
#include "enemies/enemy_content.h"

#include <string>

#include "enemies/attack_event.h"
#include "enemies/boss10.h"
#include "enemies/boss116.h"
#include "enemies/boss116_skill1.h"
#include "enemies/boss116_weapon.h"
#include "enemies/boss117.h"
#include "enemies/boss118.h"
#include "enemies/boss118_weapon.h"
#include "enemies/boss119.h"
#include "enemies/boss119_attack_event.h"
#include "enemies/boss120.h"
#include "enemies/boss120_attack_event.h"
#include "enemies/boss121.h"
#include "enemies/boss121_attack_event.h"
#include "enemies/boss122.h"
#include "enemies/boss123.h"
#include "enemies/boss124.h"
#include "enemies/boss6.h"
#include "enemies/boss7.h"
#include "enemies/boss8.h"
#include "enemies/boss9.h"
#include "enemies/boss_animator_controller.h"
#include "enemies/boss_blood.h"
#include "enemies/boss_boom_weapon.h"
#include "enemies/boss_common.h"
#include "enemies/boss_controll.h"
#include "enemies/boss_jump.h"
#include "enemies/boss_venom_weapon.h"
#include "enemies/effect_lifetime.h"
#include "enemies/enemy_controll.h"
#include "enemies/enemy_manager.h"
#include "enemies/item_box.h"
#include "enemies/item_box_manager.h"
#include "enemies/trail_damage_check_catch.h"
#include "engine/anim/animator.h"
#include "engine/anim/crowd_animation_player.h"
#include "engine/anim/state_hook_registry.h"
#include "engine/audio/audio_source.h"
#include "engine/json/json.h"
#include "engine/log/debug.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/platform/application.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"

using engine::GameObject;
using engine::Transform;
using engine::Vector3;
using Json = engine::json::Json;

namespace {
constexpr int kEnemyLayer = 9;
constexpr const char* kSettings = "Prefab/EnemyTemplates";

// The tuning of the templates; read once per process, as the templates are registered once.
// The template settings of the running engine's assets, read again when the assets folder
// changes (tests run engines on different asset folders in one process).
const Json& Settings() {
    // Callers receive a reference to this one object. Its content is replaced when the assets
    // folder changes, so a section taken from it must not be kept across such a change.
    static std::string from;
    static Json settings;
    // Null marks settings that were never loaded. A missing file leaves an empty object instead,
    // so its error is logged once per folder and later calls fall through to the defaults.
    if (from != engine::Application::DataPath() || settings.is_null()) {
        from = engine::Application::DataPath();
        auto text = engine::Resources::LoadText(kSettings);
        if (!text) {
            engine::Debug::LogError(std::string(kSettings) + ": template settings not found");
            settings = Json::object();
        } else {
            settings = engine::json::Parse(*text);
        }
    }
    return settings;
}

// A missing key and a value of the wrong type are treated alike: both give the fallback, with no
// message.
float Num(const Json& j, const char* key, float fallback) {
    auto it = j.find(key);
    return it != j.end() && it->is_number() ? it->get<float>() : fallback;
}

const Json& Section(const Json& j, const char* key) {
    // Static because the function returns a reference; a local object would be gone by the time
    // the caller used it. For the same reason j must outlive the result, which holds for the
    // static Settings.
    static const Json empty = Json::object();
    auto it = j.find(key);
    return it != j.end() && it->is_object() ? *it : empty;
}

engine::PrefabRef Load(const char* path) {
    return engine::Resources::LoadPrefab(path);
}

GameObject* Child(const char* name, Transform* parent, bool active = true, Vector3 at = Vector3()) {
    GameObject* g = GameObject::Create(name, parent);
    // The position is relative to the parent.
    g->GetTransform()->SetLocalPosition(at);
    if (!active) g->SetActive(false);
    return g;
}

void RegisterEffect(const std::string& path, float life) {
    // Takes what follows the last slash: "Prefab/Effect/Boss_SkillMark" gives "Boss_SkillMark".
    // Without a slash, npos + 1 wraps to 0 and the whole path becomes the name.
    std::string name = path.substr(path.find_last_of('/') + 1);
    // Name and life are captured by value, as the strings and loop variables they come from do not
    // outlive the registration.
    engine::Resources::RegisterPrefab(path, [name, life](Transform* parent) {
        GameObject* g = GameObject::Create(name, parent);
        g->AddComponent<engine::MeshRenderer>();
        g->AddComponent<EffectLifetime>()->life = life;
        return g;
    });
}

// The body every enemy and boss has: tag, layer, capsule, navigation agent, sound, renderer.
void Body(GameObject* g, const Json& t) {
    g->SetTag("Enemy");
    g->SetLayer(kEnemyLayer);
    float radius = Num(t, "radius", 0.5f), height = Num(t, "height", 2);
    auto* cap = g->AddComponent<engine::CapsuleCollider>();
    cap->SetRadius(radius);
    cap->SetHeight(height);
    // Centred at half the height so that the capsule stands on the object's origin: a height of 2
    // puts the centre at 1.
    cap->SetCenter(Vector3(0, height * 0.5f, 0));
    auto* agent = g->AddComponent<engine::NavMeshAgent>();
    // Without a setting of its own, the agent takes the capsule's radius, so changing "radius"
    // alone keeps the two equal.
    agent->SetRadius(Num(t, "agentRadius", radius));
    agent->SetAngularSpeed(Num(t, "angularSpeed", 360));
    agent->SetAcceleration(Num(t, "acceleration", 20));
    g->AddComponent<engine::AudioSource>();
    g->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(
        engine::Material::Create("Enemy/Body", g->Name()));
}

void RegisterMonster(int key) {
    std::string path = "Prefab/Monster/Monster_" + std::to_string(key);
    engine::Resources::RegisterPrefab(path, [key](Transform* parent) {
        GameObject* g = GameObject::Create("Monster_" + std::to_string(key), parent);
        // Read inside the builder, so the values are those of the settings at the time the builder
        // runs.
        Body(g, Section(Settings(), "monster"));
        auto* body = g->AddComponent<engine::Rigidbody>();
        // Gravity is off because the navigation agent moves the monster; the rigidbody must not
        // pull it down as well.
        body->SetUseGravity(false);
        g->AddComponent<engine::CrowdAnimationPlayer>()->SetClips("Anim/Monster_" +
                                                                  std::to_string(key));
        auto* e = g->AddComponent<EnemyControll>();
        e->_death_boom_effect = Load("Prefab/Effect/Enemy_DeathBoom");
        e->_hit_enemy = Load("Prefab/Effect/Enemy_Blood");
        return g;
    });
}

// Maps the class name from the settings to a component. A new boss class needs a line here, since
// an unknown or misspelt name falls through to BossCommon without a message. BossControll cannot
// be returned from here because it is not a BossBaseClass; RegisterBoss handles it beforehand.
BossBaseClass* AddBossClass(GameObject* g, const std::string& cls) {
    if (cls == "Boss6") return g->AddComponent<Boss6>();
    if (cls == "Boss7") return g->AddComponent<Boss7>();
    if (cls == "Boss8") return g->AddComponent<Boss8>();
    if (cls == "Boss9") return g->AddComponent<Boss9>();
    if (cls == "Boss10") return g->AddComponent<Boss10>();
    if (cls == "Boss116") return g->AddComponent<Boss116>();
    if (cls == "Boss117") return g->AddComponent<Boss117>();
    if (cls == "Boss118") return g->AddComponent<Boss118>();
    if (cls == "Boss119") return g->AddComponent<Boss119>();
    if (cls == "Boss120") return g->AddComponent<Boss120>();
    if (cls == "Boss121") return g->AddComponent<Boss121>();
    if (cls == "Boss122") return g->AddComponent<Boss122>();
    if (cls == "Boss123") return g->AddComponent<Boss123>();
    if (cls == "Boss124") return g->AddComponent<Boss124>();
    return g->AddComponent<BossCommon>();
}

// A child effect that plays only when the boss asks for it.
engine::ParticleSystem* Particle(const char* name, Transform* parent, Vector3 at = Vector3()) {
    auto* ps = Child(name, parent, true, at)->AddComponent<engine::ParticleSystem>();
    // The child object itself is active, so it is this flag that keeps the effect from playing as
    // soon as the boss appears.
    ps->playOnAwake = false;
    ps->loop = false;
    ps->duration = 0.5f;
    // With no steady rate, the particles come from the single burst entry below.
    ps->emissionRate = 0;
    ps->startLifetime = 0.5f;
    ps->bursts = {{0, 8}};
    return ps;
}

// The effects, shots and marks of bosses 116 to 119 on their templates.
void DressLaterBoss(BossBaseClass* boss, GameObject* g, float height) {
    Transform* root = g->GetTransform();
    // At most one branch runs, and a boss of another class leaves with nothing added. Parts made
    // with Child or Particle belong to this boss and move with it, while Load hands over a
    // template for the boss to instantiate. The children created inactive stay hidden until
    // something activates them.
    if (auto* b = dynamic_cast<Boss116*>(boss)) {
        b->_skill_1_effect = Child("SweepEffect", root, false);
        b->_skill_1_range_effect = Child("SweepRange", root, false);
        b->_skill_2_weapon = Load("Prefab/Boss/Boss116Shell");
        // One unit ahead at the height of the body: a height of 3 gives (0, 3, 1) in the boss's
        // own space.
        b->_skill_2_point = Child("SkillPoint", root, true, Vector3(0, height, 1));
        b->_skill_2_range_effect = Load("Prefab/Effect/Boss116_ShellMark");
        b->_skill_2_xl_effect = Child("ThrowWindUp", root, false);
        b->_attack_effect = Particle("AttackEffect", root, Vector3(0, 1, 1.5f));
    } else if (auto* b117 = dynamic_cast<Boss117*>(boss)) {
        b117->_attack_effect = Particle("AttackEffect", root, Vector3(0, 1, 1.5f));
        b117->_buff_effect = Child("RageEffect", root, false);
    } else if (auto* b118 = dynamic_cast<Boss118*>(boss)) {
        b118->_skill_obj = Load("Prefab/Boss/Boss118Bomb");
        b118->_skill_point = Child("SkillPoint", root, true, Vector3(0, height, 1));
        b118->_skill_range_effect = Load("Prefab/Effect/Boss118_BombMark");
        b118->_out_run_effect = Child("RunEffect", root, false);
    } else if (auto* b119 = dynamic_cast<Boss119*>(boss)) {
        b119->_now_mesh = g->GetComponent<engine::MeshRenderer>();
        // Copies the base class's material, so RegisterBoss has to assign _boss_mater before it
        // calls this function.
        b119->_normal_mesh = boss->_boss_mater;
        b119->_invisible_mesh = engine::Material::Create("Boss/Invisible", "Boss119Invisible");
        b119->_attack_effect = Particle("AttackEffect", root, Vector3(0, 1, 1.5f));
        b119->_skill_1_effect = Load("Prefab/Effect/Boss119_Vanish");
        b119->_skill_2_effect_1 = Particle("WideCutLeft", root, Vector3(-1, 1, 2));
        b119->_skill_2_effect_2 = Particle("WideCutRight", root, Vector3(1, 1, 2));
        b119->_skill_2_effect_10 = Particle("NarrowCut", root, Vector3(0, 1, 2));
        b119->_skill_2_bs = Child("StalkMarker", root, false);
        b119->_skill_2_range_effect_10 = Child("NarrowCutRange", root, false);
        b119->_skill_2_range_effect_60 = Child("WideCutRange", root, false);
        b119->_skill_3_effect = Load("Prefab/Effect/Boss119_Split");
    } else if (auto* b120 = dynamic_cast<Boss120*>(boss)) {
        b120->_skill_1_range_effect = Load("Prefab/Effect/Boss120_DiveMark");
        b120->_skill_1_boom_effect = Load("Prefab/Effect/Boss120_DiveBurst");
        b120->_skill_2_effect_run = Child("ChargeEffect", root, false);
        b120->_skill_2_effect_attack = Load("Prefab/Effect/Boss120_Trample");
        b120->_skill_2_range_effect = Child("ChargeRange", root, false);
        b120->_attack_1_effect = Particle("AttackEffect1", root, Vector3(-0.5f, 1, 1.5f));
        b120->_attack_2_effect = Particle("AttackEffect2", root, Vector3(0.5f, 1, 1.5f));
    } else if (auto* b121 = dynamic_cast<Boss121*>(boss)) {
        b121->_attack_effect = Particle("AttackEffect", root, Vector3(0, 1, 1.5f));
        b121->_skill_1_effect = Child("ShieldEffect", root, false);
        b121->_skill_2_cube = Load("Prefab/Boss/Boss121Wall");
        b121->_skill_3_effect = Particle("LungeStrikeEffect", root, Vector3(0, 0.5f, 0));
    }
}

// The older controller carries every part of the five skills; which one acts is the record's
// key. Its shot is the venom bomb on the template of kind 109, else the bomb.
void DressOlderBoss(BossControll* boss, GameObject* g, int key, float height) {
    Transform* root = g->GetTransform();
    // Relies on the renderer that Body added, so Body must have run on g first.
    boss->_boss_mater = g->GetComponent<engine::MeshRenderer>()->GetMaterial();
    boss->_skill_effect = Child("SkillEffect", root, false);
    boss->_skill_effect_mark = Load("Prefab/Effect/Boss_SummonMark");
    boss->_skill_obj = Load(key == 109 ? "Prefab/Boss/VenomBomb" : "Prefab/Boss/Bomb");
    boss->_skill_point = Child("SkillPoint", root, true, Vector3(0, height, 1));
    boss->_skill_point_effect = Load("Prefab/Effect/Boss_SkillMark");
}

// Works on the name and not on the type because the answer is needed before the boss component
// exists. A further class derived from AnimatedSkillBoss that needs the clip receiver has to be
// listed here too.
bool IsAnimatedSkillBoss(const std::string& cls) {
    return cls == "Boss122" || cls == "Boss123" || cls == "Boss124";
}

// The effect objects and shot templates of the bosses whose clips strike.
void AnimatedSkillParts(BossBaseClass* boss, Transform* root, float height) {
    // Bosses outside this family leave here unchanged, which lets RegisterBoss call the function
    // for any BossBaseClass.
    auto* animated = dynamic_cast<AnimatedSkillBoss*>(boss);
    if (!animated) return;
    // These fields hold the game object, not the particle system, hence the extra GetGameObject
    // call.
    animated->_attack_effect = Particle("AttackEffect", root)->GetGameObject();
    if (auto* b = dynamic_cast<Boss122*>(boss)) {
        b->_skill_1_effect = Particle("Skill1Effect", root)->GetGameObject();
        b->_skill_2_effect = Particle("Skill2Effect", root)->GetGameObject();
        b->_flame_obj = Load("Prefab/Boss/Boss122_Flame");
    }
    if (auto* b = dynamic_cast<Boss123*>(boss)) {
        b->_skill_1_effect = Particle("Skill1Effect", root)->GetGameObject();
        b->_skill_2_effect = Particle("Skill2Effect", root)->GetGameObject();
        b->_skill_3_effect = Particle("Skill3Effect", root)->GetGameObject();
    }
    if (auto* b = dynamic_cast<Boss124*>(boss)) {
        b->_skill_1_point = Particle("SkillPoint", root, Vector3(0, height, 1))->GetGameObject();
        b->_skill_1_effect = Load("Prefab/Boss/Boss124_Shell");
        b->_skill_1_weapon = Load("Prefab/Boss/Boss124_Impact");
        b->_skill_2_effect = Particle("Skill2Effect", root)->GetGameObject();
        b->_skill_3_effect = Load("Prefab/Effect/Boss_SummonMark");
    }
}

// A lingering damage zone a boss leaves: its visual and its damage.
void RegisterDamageZone(const char* path, const char* name) {
    // The builder captures the bare pointer, not a copy of the text, so name must stay valid for
    // as long as the builder can run. String literals, as passed below, meet this.
    engine::Resources::RegisterPrefab(path, [name](Transform* parent) {
        GameObject* g = GameObject::Create(name, parent);
        g->AddComponent<engine::MeshRenderer>();
        g->AddComponent<TrailDamageCheckCatch>();
        return g;
    });
}

// The order inside the builder matters. Body comes first, because later steps fetch its renderer;
// helper components such as BossBlood and BossJump are added before the boss class; and the boss's
// material is set before the dressing functions, one of which copies it.
void RegisterBoss(int key, std::string cls) {
    std::string path = "Prefab/Boss/Boss_" + std::to_string(key);
    engine::Resources::RegisterPrefab(path, [key, cls](Transform* parent) {
        GameObject* g = GameObject::Create("Boss_" + std::to_string(key), parent);
        const Json& t = Section(Settings(), "boss");
        Body(g, t);
        g->AddComponent<engine::Animator>()->SetController("Anim/Boss_" + std::to_string(key));
        float height = Num(t, "height", 3);
        // The bar floats 0.8 above the body: a height of 3 puts it at 3.8.
        GameObject* bar = Child("BloodBar", g->GetTransform(), true, Vector3(0, height + 0.8f, 0));
        GameObject* red = Child("红底", bar->GetTransform());
        red->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(
            engine::Material::Create("Boss/Blood", "BossBlood"));
        g->AddComponent<BossBlood>()->Blood_Obj = bar;
        // The clip events' receiver wakes before the boss class that fetches it.
        if (IsAnimatedSkillBoss(cls)) g->AddComponent<BossAnimatorController>();
        // The older controller gets the leap whatever its key, since one class holds all five
        // skills and chooses among them later.
        if (cls == "Boss7" || cls == "BossControll") {
            auto* jump = g->AddComponent<BossJump>();
            jump->_jump_obj = Load("Prefab/Effect/Boss_JumpStart");
            jump->_down_obj = Load("Prefab/Effect/Boss_JumpDown");
        }
        // Returns early because the steps below need a BossBaseClass, which this controller is
        // not.
        if (cls == "BossControll") {
            DressOlderBoss(g->AddComponent<BossControll>(), g, key, height);
            return g;
        }
        BossBaseClass* boss = AddBossClass(g, cls);
        boss->_boss_mater = g->GetComponent<engine::MeshRenderer>()->GetMaterial();
        if (auto* b6 = dynamic_cast<Boss6*>(boss))
            b6->_skill_effect = Child("SkillEffect", g->GetTransform(), false);
        // The cast to the shared base catches the throwing bosses together; the inner cast then
        // separates Boss8, which gets the plain bomb, from the rest, which get the venom bomb.
        if (auto* thrower = dynamic_cast<BossSkillThrower*>(boss)) {
            thrower->_skill_obj =
                Load(dynamic_cast<Boss8*>(boss) ? "Prefab/Boss/Bomb" : "Prefab/Boss/VenomBomb");
            thrower->_skill_point =
                Child("SkillPoint", g->GetTransform(), true, Vector3(0, height, 1));
            thrower->_skill_point_effect = Load("Prefab/Effect/Boss_SkillMark");
        }
        if (auto* b10 = dynamic_cast<Boss10*>(boss)) {
            b10->_skill_effect = Child("SkillEffect", g->GetTransform(), false);
            b10->_skill_effect_mark = Load("Prefab/Effect/Boss_SummonMark");
        }
        // Both calls test the type themselves, so a boss that neither knows passes through
        // unchanged.
        DressLaterBoss(boss, g, height);
        AnimatedSkillParts(boss, g->GetTransform(), height);
        return g;
    });
}

// Weapon must be a component with a _boomb_effect field; Boss118Weapon is filled through other
// fields and so has its own registration below. Both name and burst are kept as bare pointers, so
// they have to be literals or live equally long.
template <class Weapon>
void RegisterShot(const char* path, const char* name, const char* burst) {
    engine::Resources::RegisterPrefab(path, [name, burst](Transform* parent) {
        GameObject* g = GameObject::Create(name, parent);
        g->AddComponent<engine::MeshRenderer>();
        g->AddComponent<Weapon>()->_boomb_effect = Load(burst);
        return g;
    });
}

void RegisterCrate(int type) {
    std::string path = "Prefab/ItemBox/ItemBox_" + std::to_string(type);
    engine::Resources::RegisterPrefab(path, [type](Transform* parent) {
        const Json& t = Section(Settings(), "crates");
        GameObject* g = GameObject::Create("ItemBox_" + std::to_string(type), parent);
        g->AddComponent<engine::Animator>()->SetController("Anim/ItemBox");
        auto* box = g->AddComponent<ItemBox>();
        box->_type = static_cast<ItemBoxType>(type);
        // The settings key is the type number as text: type 3 reads "3" in "addPro" and falls back
        // to 0.25.
        box->_add_pro = Num(Section(t, "addPro"), std::to_string(type).c_str(), 0.25f);
        box->_wait_time = Num(t, "waitTime", 1.5f);
        box->_box_range = Num(t, "boxRange", 5);
        box->_box_show_time = Num(t, "showTime", 60);
        // Reads back the animator added above, so that component has to come first.
        box->_jump_obj = g->GetComponent<engine::Animator>();
        Transform* root = g->GetTransform();
        // Fill is created active but stays invisible as long as its parent ring is inactive, so
        // showing the ring shows both.
        GameObject* ring = Child("Ring", root, false);
        GameObject* fill = Child("Fill", ring->GetTransform());
        fill->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(
            engine::Material::Create("ItemBox/Ring", "ItemBoxRing"));
        box->_pro_obj = ring;
        box->_pro_mater = fill;
        box->_range_obj = Child("Range", root, false);
        box->_item_obj = Child("Item", root, false, Vector3(0, 1.5f, 0));
        box->_open_effect = Child("OpenEffect", root, false);
        GameObject* body = Child("Body", root);
        body->AddComponent<engine::MeshRenderer>();
        // The body is a child of its own so that it can be hidden without switching off the crate
        // and its script.
        box->_hide_box = body;
        return g;
    });
}
}  // namespace

void EnemyContent::RegisterEnemyContent() {
    // Once per assets folder: which bosses exist is read from the assets.
    static std::string doneFor;
    // Makes repeated calls with the same folder do nothing. A changed folder runs the whole
    // registration again, because the boss and effect lists come from its settings.
    if (doneFor == engine::Application::DataPath()) return;
    doneFor = engine::Application::DataPath();
    // The text is the key by which a hook is looked up, so renaming it here means renaming it
    // wherever that key is used.
    engine::StateHookRegistry::Register<AttackEvent>("AttackEvent");
    engine::StateHookRegistry::Register<Boss116Skill1>("Boss116Skill1");
    engine::StateHookRegistry::Register<Boss119AttackEvent>("Boss119AttackEvent");
    engine::StateHookRegistry::Register<Boss120AttackEvent>("Boss120AttackEvent");
    engine::StateHookRegistry::Register<Boss121AttackEvent>("Boss121AttackEvent");
    // Here the key is the full resource path, and an entry without "life" gets 0, which leaves
    // removal to the owner.
    for (const auto& [path, e] : Section(Settings(), "effects").items())
        RegisterEffect(path, Num(e, "life", 0));
    // Monster keys are fixed at 1 to 8, unlike the boss keys, which come from the settings.
    for (int key = 1; key <= 8; ++key) RegisterMonster(key);
    for (const auto& [key, b] : Section(Settings(), "bosses").items()) {
        auto it = b.find("class");
        // The key must begin with a number: "106" registers Prefab/Boss/Boss_106, while text with
        // no leading number makes std::stoi throw. An entry without a class name becomes a
        // BossCommon.
        RegisterBoss(std::stoi(key),
                     it != b.end() && it->is_string() ? it->get<std::string>() : "BossCommon");
    }
    RegisterShot<BossBoomWeapon>("Prefab/Boss/Bomb", "Bomb", "Prefab/Effect/Boss_BombBurst");
    RegisterShot<BossVenomWeapon>("Prefab/Boss/VenomBomb", "VenomBomb",
                                  "Prefab/Effect/Boss_VenomBurst");
    RegisterDamageZone("Prefab/Boss/Boss122_Flame", "Boss122_Flame");
    RegisterDamageZone("Prefab/Boss/Boss124_Impact", "Boss124_Impact");
    // Carries a visual and no weapon component, so it neither moves nor does damage by itself.
    engine::Resources::RegisterPrefab("Prefab/Boss/Boss124_Shell", [](Transform* parent) {
        GameObject* g = GameObject::Create("Boss124_Shell", parent);
        g->AddComponent<engine::MeshRenderer>();
        return g;
    });
    RegisterShot<Boss116Weapon>("Prefab/Boss/Boss116Shell", "Boss116Shell",
                                "Prefab/Effect/Boss116_ShellBurst");
    engine::Resources::RegisterPrefab("Prefab/Boss/Boss118Bomb", [](Transform* parent) {
        GameObject* g = GameObject::Create("Boss118Bomb", parent);
        auto* w = g->AddComponent<Boss118Weapon>();
        // The visual is a separate child, so the weapon can act on it through _skill_effect
        // without touching its own object.
        GameObject* look = Child("BombVisual", g->GetTransform());
        look->AddComponent<engine::MeshRenderer>();
        w->_skill_effect = look;
        w->_skill_boom_effect = Load("Prefab/Effect/Boss118_BombBurst");
        return g;
    });
    // Boss 121's wall: a box on the building layer that stands in the soldiers' way.
    engine::Resources::RegisterPrefab("Prefab/Boss/Boss121Wall", [](Transform* parent) {
        const Json& t = Section(Settings(), "boss121Wall");
        GameObject* g = GameObject::Create("Boss121Wall", parent);
        g->SetLayer(8);
        auto* box = g->AddComponent<engine::BoxCollider>();
        const float w = Num(t, "width", 6), h = Num(t, "height", 3), d = Num(t, "depth", 1);
        box->SetSize(Vector3(w, h, d));
        // Raised by half the height so that the wall's base sits at its origin: a height of 3
        // gives a centre of 1.5.
        box->SetCenter(Vector3(0, h * 0.5f, 0));
        g->AddComponent<engine::MeshRenderer>();
        return g;
    });
    // Keep this range in step with the loop in ApplySceneSettings for ItemBoxManager, which looks
    // up the same five paths.
    for (int type = 1; type <= 5; ++type) RegisterCrate(type);
}

void EnemyContent::ApplySceneSettings(EnemyManager& m) {
    // A slot that is already assigned wins; the default is loaded only for an empty one, so
    // calling this again changes nothing that was set.
    if (!m.FullScreenBoomParticle) m.FullScreenBoomParticle = Load("Prefab/Effect/FullScreenBoom");
    if (!m.FullScreenSlowDownParticle)
        m.FullScreenSlowDownParticle = Load("Prefab/Effect/FullScreenSlowDown");
    if (!m.SlowDownParticle) m.SlowDownParticle = Load("Prefab/Effect/PropSlow");
}

void EnemyContent::ApplySceneSettings(ItemBoxManager& m) {
    // The defaults go in only when the list is wholly empty; a list with even one entry is left as
    // it is. A crate whose template cannot be loaded is skipped, so no empty template enters the
    // list.
    if (m._obj_list.empty())
        for (int type = 1; type <= 5; ++type)
            if (auto p = Load(("Prefab/ItemBox/ItemBox_" + std::to_string(type)).c_str()))
                m._obj_list.push_back({static_cast<ItemBoxType>(type), p});
    if (!m._open_item_gun) m._open_item_gun = Load("Prefab/Effect/Flare");
}

// A battle field for enemy tests: the shipped tables, a flat map with one building baked into
// the navigation mesh, ground for the props' ray, a camera above the field, the enemy
// container, the enemy side's managers and a stand-in squad of real soldier controllers on
// plain bodies (the squad's own templates are not needed to be bitten, shot at or buffed).
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "battle/player_controll.h"
#include "battle/soldier.h"
#include "battle/soldier_base.h"
#include "battle/soldier_mgr.h"
#include "battle/stage_data_manage.h"
#include "data/player_data_manage.h"
#include "data/read_monster_data.h"
#include "enemies/boss_base_class.h"
#include "enemies/enemy_content.h"
#include "enemies/enemy_controll.h"
#include "enemies/enemy_manager.h"
#include "enemies/enemy_outside_calls.h"
#include "enemies/enemy_spwan_manager.h"
#include "enemies/item_box_manager.h"
#include "enemies/item_box_role.h"
#include "enemies/spawn_distance_detection.h"
#include "engine/engine_all.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "scenes/game_registry.h"
#include "scenes/persistent_root.h"
#include "support/data_world.h"

namespace enemy_test {

namespace fs = std::filesystem;
using engine::GameObject;
using engine::Vector3;

// A role that only keeps its state: what enemies and bosses read of a soldier.
class TestRole : public SoldierBase {
  public:
    void SetSoldierAnimator(SoldierState s) override { _soldier_state = s; }
};

// Keeps a stand-in soldier's hit points up, whatever its stats are recomputed to.
class KeepAlive : public engine::Behaviour {
  public:
    float hp = 1e9f;

  protected:
    void LateUpdate() override {
        if (auto* pc = GetComponent<PlayerControll>(); pc && pc->_hp > 0 && pc->_hp < hp)
            pc->_hp = pc->Max_HP = hp;
    }
};

struct FieldOptions {
    bool building = true;
    // Spawn points on rings around the origin, every 30 degrees.
    std::vector<float> rings = {15, 30, 60, 75};
};

class EnemyWorld : public testing_support::GameWorld {
  public:
    EnemyWorld() : GameWorld("enemies") {}

    // Engine, services and stage run; then the field.
    void Launch(FieldOptions opt = {}, uint64_t seed = 7) {
        engine::EngineConfig cfg;
        cfg.logEcho = false;
        cfg.seed = seed;
        Start(cfg);
        RegisterGame();
        CreatePersistentRoot();
        StageDataManage::CreatePersistent();
        E().Step();
        PlayerDataManage::_instance->SetGuideStep(2);
        BuildField(opt);
        E().Step();
    }

    void BuildField(const FieldOptions& opt) {
        engine::NavMeshSource src;
        src.SetGroundRectangle(Vector3(), 240, 240);
        if (opt.building) src.AddObstacle(kBuilding, kBuildingSize);
        auto baked = engine::NavMesh::Bake(src);
        ASSERT_TRUE(baked) << baked.error;

        GameObject* ground = GameObject::Create("Ground");
        ground->SetLayer(14);
        auto* gc = ground->AddComponent<engine::BoxCollider>();
        gc->SetSize(Vector3(240, 1, 240));
        gc->SetCenter(Vector3(0, -0.5f, 0));
        if (opt.building) {
            GameObject* b = GameObject::Create("Building");
            b->SetLayer(8);
            b->GetTransform()->SetPosition(kBuilding);
            b->AddComponent<engine::BoxCollider>()->SetSize(kBuildingSize);
        }
        GameObject* cam = GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->AddComponent<engine::Camera>();
        cam->GetTransform()->SetPosition(Vector3(0, 30, -20));
        cam->GetTransform()->LookAt(Vector3(0, 0, 0));
        container = GameObject::Create("Enemy");
        GameObject::Create("BulletNode");

        GameObject* squadObj = GameObject::Create("SoldierMgr");
        squad = squadObj->AddComponent<SoldierMgr>();
        squad->StopCoroutine("InitPlayerObj");  // the stand-in squad is built by hand
        squad->_soliderGameObject = StandInSoldier();
        captain = AddSoldier(Vector3(0, 0, 0), true);

        enemyManager = GameObject::Create("EnemyManager")->AddComponent<EnemyManager>();
        enemyManager->PlayerCaptain = captain->GetGameObject();
        boxes = GameObject::Create("ItemBoxManager")->AddComponent<ItemBoxManager>();

        GameObject* sp = GameObject::Create("EnemySpwanManager");
        for (float r : opt.rings)
            for (int a = 0; a < 360; a += 30) {
                float rad = static_cast<float>(a) * engine::Mathf::Deg2Rad;
                GameObject* p = GameObject::Create("Point", sp->GetTransform());
                p->GetTransform()->SetPosition(Vector3(r * std::cos(rad), 0, r * std::sin(rad)));
                p->AddComponent<SpawnDistanceDetection>();
            }
        spawner = sp->AddComponent<EnemySpwanManager>();
        spawner->ParentTrans = container->GetTransform();
    }

    // A squad member at `at`: the soldier's holder, its body with a real controller and crate
    // bonuses, and a role model child that keeps the soldier's state.
    PlayerControll* AddSoldier(Vector3 at, bool isCaptain = false, float hp = 1e9f) {
        GameObject* holder = GameObject::Create("SoldierHolder");
        GameObject* body = GameObject::Create("Soldier", holder->GetTransform());
        body->GetTransform()->SetPosition(at);
        body->SetTag(isCaptain ? "Captain" : "Player");
        body->AddComponent<engine::CapsuleCollider>()->SetCenter(Vector3(0, 1, 0));
        auto* soldier = body->AddComponent<Soldier>();
        soldier->_isCaptain = isCaptain;
        auto* pc = body->AddComponent<PlayerControll>();
        pc->_role_type = DataStruct::RoleType::RIFLEMAN;
        body->AddComponent<ItemBoxRole>();
        GameObject* model = GameObject::Create("Model", body->GetTransform());
        auto* role = model->AddComponent<TestRole>();
        role->_soldier_state = SoldierState::IDLE;
        pc->_soldier_base = role;
        pc->_item_box_role = body->GetComponent<ItemBoxRole>();
        if (isCaptain) squad->_captain = soldier;
        squad->_soldiers.emplace_back(soldier);
        // The controller takes its stats when it starts; the test's hit points come after.
        E().Step();
        pc->_hp = pc->Max_HP = hp;
        if (hp >= 1e6f) body->AddComponent<KeepAlive>()->hp = hp;
        return pc;
    }

    // The squad's soldier template for soldiers who parachute in: a controller on a body and a
    // role model that keeps its state.
    static engine::PrefabRef StandInSoldier() {
        static engine::PrefabRef model =
            engine::Resources::MakePrefab("TestRoleModel", [](engine::Transform* parent) {
                GameObject* m = GameObject::Create("Model", parent);
                m->AddComponent<TestRole>()->_soldier_state = SoldierState::IDLE;
                return m;
            });
        static engine::PrefabRef body =
            engine::Resources::MakePrefab("TestSoldier", [](engine::Transform* parent) {
                GameObject* b = GameObject::Create("Soldier", parent);
                b->SetTag("Player");
                b->AddComponent<engine::CapsuleCollider>()->SetCenter(Vector3(0, 1, 0));
                b->AddComponent<Soldier>();
                auto* pc = b->AddComponent<PlayerControll>();
                pc->_role_type = DataStruct::RoleType::RIFLEMAN;
                pc->_player_obj = model;
                pc->_item_box_role = b->AddComponent<ItemBoxRole>();
                return b;
            });
        return body;
    }

    // Fixed hit points that the test watches (no more keeping alive).
    static void SetHp(PlayerControll* pc, float hp) {
        if (auto* k = pc->GetComponent<KeepAlive>()) k->SetEnabled(false);
        pc->_hp = pc->Max_HP = hp;
    }

    // An ordinary stage prepared by the stage run, as the battle scene's squad would start it.
    void StartOrdinary(int stageId) {
        StageDataManage& s = Stage();
        s._stage_type = 0;
        s._stage_now_id = stageId;
        s.InitStage();
    }

    void Step(int frames = 1, float dt = kDt) { E().RunFrames(frames, dt); }
    void StepSeconds(float seconds, float dt = kDt) {
        Step(static_cast<int>(seconds / dt + 0.5f), dt);
    }
    bool RunUntil(const std::function<bool()>& c, float seconds, float dt = kDt) {
        return E().RunUntil(c, static_cast<int>(seconds / dt) + 1, dt);
    }

    StageDataManage& Stage() { return *StageDataManage::_instance; }

    std::vector<EnemyControll*> LiveEnemies() const {
        std::vector<EnemyControll*> out;
        for (engine::Transform* t : container->GetTransform()->Children())
            if (auto* e = t->GetComponent<EnemyControll>(); e && !e->is_death) out.push_back(e);
        return out;
    }
    std::vector<BossBaseClass*> LiveBosses() const {
        std::vector<BossBaseClass*> out;
        for (engine::Transform* t : container->GetTransform()->Children())
            if (auto* b = t->GetComponent<BossBaseClass>(); b && !b->is_death) out.push_back(b);
        return out;
    }
    void KillAll() {
        for (EnemyControll* e : LiveEnemies()) e->EnemyHit(e->enemy_hp);
        for (BossBaseClass* b : LiveBosses()) b->EnemyHit(b->enemy_hp);
    }

    // A monster or boss made from its template at `at` and set up for `level`.
    EnemyControll* MakeEnemy(int id, Vector3 at, int level = 0) {
        auto m = ReadMonsterData::_instance->GetStaticDataByID(id);
        GameObject* g = engine::Instantiate(
            engine::Resources::LoadPrefab("Prefab/Monster/Monster_" + std::to_string(m.Key)), at,
            engine::Quaternion(), container->GetTransform());
        auto* e = g->GetComponent<EnemyControll>();
        e->SetData(id, level);
        spawner->CurrentSceneEnemy.emplace_back(g);
        return e;
    }
    template <class B = BossBaseClass>
    B* MakeBoss(int id, Vector3 at, int level = 0) {
        auto m = ReadMonsterData::_instance->GetStaticDataByID(id);
        GameObject* g = spawner->CreatBossZombiesByPoint(m.Key, at, id);
        (void)level;
        return g ? g->GetComponent<B>() : nullptr;
    }

    static constexpr float kDt = 0.05f;
    static constexpr Vector3 kBuilding{0, 1.5f, 20};
    static constexpr Vector3 kBuildingSize{30, 3, 4};

    GameObject* container = nullptr;
    SoldierMgr* squad = nullptr;
    PlayerControll* captain = nullptr;
    EnemyManager* enemyManager = nullptr;
    ItemBoxManager* boxes = nullptr;
    EnemySpwanManager* spawner = nullptr;
};

}  // namespace enemy_test

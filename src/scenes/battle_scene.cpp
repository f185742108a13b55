/*
 * Builds the objects of a battle scene in code from a BattleMap and registers one such builder for
 * each map number. Objects made early are handed to later ones: the enemy parent to the spawner,
 * the building materials to the camera's house detection, the follow camera to the joystick. The
 * order of the blocks therefore matters. Registering loads no map; that happens in the registered
 * function when the scene is built.
 */
#include "scenes/battle_scene.h"

#include "battle/alp_controll.h"
#include "battle/battle_map.h"
#include "battle/ray_cast_detection_house.h"
#include "battle/soldier_mgr.h"
#include "battle/soldier_templates.h"
#include "battle/stage_data_manage.h"
#include "enemies/enemy_content.h"
#include "enemies/enemy_manager.h"
#include "enemies/enemy_spwan_manager.h"
#include "enemies/item_box_manager.h"
#include "enemies/spawn_distance_detection.h"
#include "engine/core/game_object.h"
#include "engine/input/follow_camera.h"
#include "engine/input/joystick.h"
#include "engine/log/debug.h"
#include "engine/nav/nav_mesh.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/resources/resources.h"
#include "engine/scene/scene_manager.h"

using engine::GameObject;

namespace {
// The map numbers the stage tables use are small; each scene reads its map asset as it loads.
constexpr int kMaxMapNumber = 20;
}  // namespace

void BuildBattleScene(const BattleMap& map) {
    // Made only when no instance is set, so one that already exists is kept together with its
    // state.
    if (!StageDataManage::_instance) StageDataManage::CreatePersistent();

    GameObject* ground = GameObject::Create("Ground");
    ground->SetLayer(BattleMap::kGroundLayer);
    ground->GetTransform()->SetPosition(map.groundCenter);
    auto* gc = ground->AddComponent<engine::BoxCollider>();
    gc->SetSize({map.groundSizeX, 1, map.groundSizeZ});
    // The box is 1 high, so centring it at -0.5 puts its top face exactly at the height of
    // groundCenter: with a centre at y = 0 it reaches from -1 to 0.
    gc->SetCenter({0, -0.5f, 0});

    // Buildings: the see-through component on the building, its collider on a child, layer 8.
    auto normal = engine::Material::Create("Standard", "Building");
    auto seeThrough = engine::Material::Create("Transparent", "BuildingSeeThrough");
    GameObject* houses = GameObject::Create("Buildings");
    for (const auto& b : map.buildings) {
        GameObject* house = GameObject::Create(b.name, houses->GetTransform());
        house->SetLayer(BattleMap::kBuildingLayer);
        house->GetTransform()->SetPositionAndRotation(b.center,
                                                      engine::Quaternion::Euler(0, b.rotationY, 0));
        house->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(normal);
        house->AddComponent<AlpControll>();
        GameObject* body = GameObject::Create("Collider", house->GetTransform());
        // The layer is set on the child as well, because the child is what holds the collider.
        body->SetLayer(BattleMap::kBuildingLayer);
        // A zero local position keeps the collider centred on the building, so it follows the
        // building's place and rotation.
        body->GetTransform()->SetLocalPosition({});
        body->AddComponent<engine::BoxCollider>()->SetSize(b.size);
    }

    GameObject* birth = GameObject::Create("BirthPointParent");
    // The names count from 0 in the map's order: BirthPoint0, BirthPoint1 and so on.
    for (size_t i = 0; i < map.birthPoints.size(); ++i)
        GameObject::Create("BirthPoint" + std::to_string(i), birth->GetTransform())
            ->GetTransform()
            ->SetPosition(map.birthPoints[i]);

    // Created before the spawner, which takes this transform as its ParentTrans.
    GameObject* enemies = GameObject::Create("Enemy");
    GameObject::Create("BulletNode");

    GameObject* spawnerObj = GameObject::Create("EnemySpwanManager");
    auto* spawner = spawnerObj->AddComponent<EnemySpwanManager>();
    spawner->ParentTrans = engine::Ref<engine::Transform>(enemies->GetTransform());
    spawner->stage_mater = engine::Material::Create("Stage/Ground", "StageGround");
    for (size_t i = 0; i < map.spawnPoints.size(); ++i) {
        GameObject* p =
            GameObject::Create("SpawnPoint" + std::to_string(i), spawnerObj->GetTransform());
        p->GetTransform()->SetPosition(map.spawnPoints[i]);
        // Each spawn point is a child of the spawner and carries its own distance detection.
        p->AddComponent<SpawnDistanceDetection>();
    }
    EnemyContent::ApplySceneSettings(
        *GameObject::Create("EnemyManager")->AddComponent<EnemyManager>());
    EnemyContent::ApplySceneSettings(
        *GameObject::Create("ItemBoxManager")->AddComponent<ItemBoxManager>());

    // The battle camera follows the captain at the offset the stage's angle sets.
    GameObject* camObj = GameObject::Create("Main Camera");
    camObj->SetTag("MainCamera");
    // The start position equals the follow offset set below, 30 up and 20 back, so the camera
    // already stands right for a target at the origin. Change the two together.
    camObj->GetTransform()->SetPosition({0, 30, -20});
    camObj->AddComponent<engine::Camera>()->SetFieldOfView(map.fieldOfView);
    auto* follow = camObj->AddComponent<engine::FollowCamera>();
    follow->SetOffset({0, 30, -20});
    auto* house = camObj->AddComponent<RayCastDetectionHouse>();
    // Both lists hold one entry, matching the single material each building's renderer was given.
    house->oldMat = {normal};
    house->newMat = {seeThrough};

    GameObject* stickObj = GameObject::Create("Joystick");
    stickObj->AddComponent<engine::Joystick>()->SetCamera(follow);

    GameObject* squad = GameObject::Create("SoldierMgr");
    auto* mgr = squad->AddComponent<SoldierMgr>();
    // Both templates are looked up by key. RegisterBattleContent registers the soldier templates
    // before the battle scenes, so the keys are known by the time a scene is built.
    mgr->_soliderGameObject = engine::Resources::LoadPrefab(SoldierTemplates::kSoldierObject);
    mgr->StrengthenParticle = engine::Resources::LoadPrefab(SoldierTemplates::kStrengthen);

    // The battle screen, the coin sparkles and the coin template, when registered.
    for (const char* screen : {"UI/GamingUI", "Prefabs/ParticleManager", "Prefabs/CommonResources"})
        if (auto prefab = engine::Resources::LoadPrefab(screen)) engine::Instantiate(prefab);
    // The result screens, when their templates are registered.
    for (const char* screen :
         {"UI/SettlementUIControl", "UI/SuperSettlement", "UI/ChallengeSettlement"})
        if (auto prefab = engine::Resources::LoadPrefab(screen))
            engine::Instantiate(prefab)->SetName(std::string(screen).substr(3));

    // The mesh is baked from the map's data, not from the objects made above. An obstacle added
    // here only as an object would not be part of it unless NavSource gives it too.
    engine::NavMesh::Bake(map.NavSource());
}

void RegisterBattleScenes() {
    // Both ends count, so maps 1 to 20 get a scene whether or not their asset exists. Entering one
    // whose map does not load logs an error and builds nothing.
    for (int n = 1; n <= kMaxMapNumber; ++n) {
        // The number is captured by value, because the function runs long after the loop has
        // ended.
        engine::SceneManager::RegisterScene(BattleMap::SceneName(n), [n] {
            if (auto map = BattleMap::Load(n))
                BuildBattleScene(*map);
            else
                engine::Debug::LogError("no battle map " + std::to_string(n));
        });
    }
}

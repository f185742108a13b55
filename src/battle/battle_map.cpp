#include "battle/battle_map.h"

#include "battle/alp_controll.h"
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
#include "engine/json/json.h"
#include "engine/log/debug.h"
#include "engine/nav/nav_mesh.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/resources/resources.h"

using engine::GameObject;
using engine::Vector3;
using engine::json::Json;

namespace {

Vector3 Vec(const Json& j, const char* what) {
    if (!j.is_array() || j.size() != 3)
        throw engine::json::JsonError(what, "a list of three numbers");
    return {j[0].get<float>(), j[1].get<float>(), j[2].get<float>()};
}

std::vector<Vector3> Points(const Json& doc, const char* key) {
    std::vector<Vector3> out;
    if (!doc.contains(key)) return out;
    for (size_t i = 0; i < doc[key].size(); ++i)
        out.push_back(Vec(doc[key][i], (std::string(key) + "[" + std::to_string(i) + "]").c_str()));
    return out;
}

}  // namespace

std::string BattleMap::SceneName(int number) {
    return kScenePrefix + std::to_string(number);
}

std::optional<BattleMap> BattleMap::Load(int number) {
    const std::string path = "Maps/" + std::to_string(number);
    auto text = engine::Resources::LoadText(path);
    if (!text) return std::nullopt;
    try {
        Json doc = engine::json::Parse(*text);
        BattleMap m;
        m.number = number;
        const Json& ground = doc.at("ground");
        m.groundCenter = Vec(ground.at("center"), "ground.center");
        m.groundSizeX = ground.at("size").at(0).get<float>();
        m.groundSizeZ = ground.at("size").at(1).get<float>();
        if (doc.contains("buildings"))
            for (const Json& b : doc["buildings"]) {
                Building bd;
                bd.name = b.value("name", "Building");
                bd.center = Vec(b.at("center"), "buildings.center");
                bd.size = Vec(b.at("size"), "buildings.size");
                bd.rotationY = b.value("rotationY", 0.0f);
                m.buildings.push_back(bd);
            }
        m.birthPoints = Points(doc, "birthPoints");
        m.spawnPoints = Points(doc, "spawnPoints");
        if (doc.contains("navigation")) {
            const Json& n = doc["navigation"];
            m.navigation.cellSize = n.value("cellSize", m.navigation.cellSize);
            m.navigation.cellHeight = n.value("cellHeight", m.navigation.cellHeight);
            m.navigation.agentRadius = n.value("agentRadius", m.navigation.agentRadius);
        }
        if (doc.contains("camera"))
            m.fieldOfView = doc["camera"].value("fieldOfView", m.fieldOfView);
        return m;
    } catch (const std::exception& e) {
        engine::Debug::LogError(path + ": " + e.what());
        return std::nullopt;
    }
}

engine::NavMeshSource BattleMap::NavSource() const {
    engine::NavMeshSource src;
    src.SetGroundRectangle(groundCenter, groundSizeX, groundSizeZ);
    for (const auto& b : buildings) src.AddObstacle(b.center, b.size, b.rotationY);
    src.settings = navigation;
    return src;
}

void BattleMap::BuildScene() const {
    if (!StageDataManage::_instance) StageDataManage::CreatePersistent();

    GameObject* ground = GameObject::Create("Ground");
    ground->SetLayer(kGroundLayer);
    ground->GetTransform()->SetPosition(groundCenter);
    auto* gc = ground->AddComponent<engine::BoxCollider>();
    gc->SetSize({groundSizeX, 1, groundSizeZ});
    gc->SetCenter({0, -0.5f, 0});

    // Buildings: the see-through component on the building, its collider on a child, layer 8.
    auto normal = engine::Material::Create("Standard", "Building");
    auto seeThrough = engine::Material::Create("Transparent", "BuildingSeeThrough");
    GameObject* houses = GameObject::Create("Buildings");
    for (const auto& b : buildings) {
        GameObject* house = GameObject::Create(b.name, houses->GetTransform());
        house->SetLayer(kBuildingLayer);
        house->GetTransform()->SetPositionAndRotation(b.center,
                                                      engine::Quaternion::Euler(0, b.rotationY, 0));
        house->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(normal);
        house->AddComponent<AlpControll>();
        GameObject* body = GameObject::Create("Collider", house->GetTransform());
        body->SetLayer(kBuildingLayer);
        body->GetTransform()->SetLocalPosition({});
        body->AddComponent<engine::BoxCollider>()->SetSize(b.size);
    }

    GameObject* birth = GameObject::Create("BirthPointParent");
    for (size_t i = 0; i < birthPoints.size(); ++i)
        GameObject::Create("BirthPoint" + std::to_string(i), birth->GetTransform())
            ->GetTransform()
            ->SetPosition(birthPoints[i]);

    GameObject* enemies = GameObject::Create("Enemy");
    GameObject::Create("BulletNode");

    GameObject* spawnerObj = GameObject::Create("EnemySpwanManager");
    auto* spawner = spawnerObj->AddComponent<EnemySpwanManager>();
    spawner->ParentTrans = engine::Ref<engine::Transform>(enemies->GetTransform());
    spawner->stage_mater = engine::Material::Create("Stage/Ground", "StageGround");
    for (size_t i = 0; i < spawnPoints.size(); ++i) {
        GameObject* p =
            GameObject::Create("SpawnPoint" + std::to_string(i), spawnerObj->GetTransform());
        p->GetTransform()->SetPosition(spawnPoints[i]);
        p->AddComponent<SpawnDistanceDetection>();
    }
    EnemyContent::ApplySceneSettings(
        *GameObject::Create("EnemyManager")->AddComponent<EnemyManager>());
    EnemyContent::ApplySceneSettings(
        *GameObject::Create("ItemBoxManager")->AddComponent<ItemBoxManager>());

    // The battle camera follows the captain at the offset the stage's angle sets.
    GameObject* camObj = GameObject::Create("Main Camera");
    camObj->SetTag("MainCamera");
    camObj->GetTransform()->SetPosition({0, 30, -20});
    camObj->AddComponent<engine::Camera>()->SetFieldOfView(fieldOfView);
    auto* follow = camObj->AddComponent<engine::FollowCamera>();
    follow->SetOffset({0, 30, -20});
    auto* house = camObj->AddComponent<RayCastDetectionHouse>();
    house->oldMat = {normal};
    house->newMat = {seeThrough};

    GameObject* stickObj = GameObject::Create("Joystick");
    stickObj->AddComponent<engine::Joystick>()->SetCamera(follow);

    GameObject* squad = GameObject::Create("SoldierMgr");
    auto* mgr = squad->AddComponent<SoldierMgr>();
    mgr->_soliderGameObject = engine::Resources::LoadPrefab(SoldierTemplates::kSoldierObject);
    mgr->StrengthenParticle = engine::Resources::LoadPrefab(SoldierTemplates::kStrengthen);

    // The battle screen, the coin sparkles and the coin template, when registered.
    for (const char* screen : {"UI/GamingUI", "Prefabs/ParticleManager", "Prefabs/CommonResources"})
        if (auto prefab = engine::Resources::LoadPrefab(screen)) engine::Instantiate(prefab);
    // The result screen, when its template is registered.
    if (auto prefab = engine::Resources::LoadPrefab("UI/SettlementUIControl"))
        engine::Instantiate(prefab)->SetName("SettlementUIControl");

    engine::NavMesh::Bake(NavSource());
}

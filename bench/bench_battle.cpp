// One battle frame as the player feels it: the real battle scene of stage 1, a squad of nine
// shooting, and 50, 200 or 500 enemies of the wave templates chasing and biting it. Enemies
// and soldiers are kept alive so the crowd stays the size measured; each iteration is one
// 60 Hz frame of the whole engine.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <vector>

#include "battle/battle_map.h"
#include "battle/player_controll.h"
#include "battle/soldier.h"
#include "battle/soldier_mgr.h"
#include "battle/stage_data_manage.h"
#include "data/player_data_manage.h"
#include "data/read_stage_data.h"
#include "data/rsa_encryption.h"
#include "enemies/enemy_controll.h"
#include "enemies/enemy_spwan_manager.h"
#include "engine/engine_all.h"
#include "lobby/roles_data_manage.h"
#include "scenes/game_registry.h"
#include "scenes/game_services.h"

namespace {

namespace fs = std::filesystem;
using engine::Vector3;

constexpr int64_t kHp = 1'000'000'000'000LL;

struct Battle {
    fs::path data;
    std::unique_ptr<engine::Engine> engine;
    std::vector<EnemyControll*> enemies;
    ~Battle() {
        engine.reset();
        std::error_code ec;
        fs::remove_all(data, ec);
    }
};

std::unique_ptr<Battle> MakeBattle(int enemies) {
    auto b = std::make_unique<Battle>();
    b->data = fs::temp_directory_path() / ("squad-bench-battle-" + std::to_string(::getpid()));
    fs::remove_all(b->data);
    fs::create_directories(b->data);
    RSAEncryption::UseShippedKey();
    engine::EngineConfig cfg;
    cfg.logEcho = false;
    cfg.seed = 5;
    cfg.persistentDataPath = b->data.string();
    b->engine = std::make_unique<engine::Engine>(cfg);
    RegisterGame();
    GameServices::CreateRoot();
    StageDataManage::CreatePersistent();
    b->engine->Step();
    PlayerDataManage::_instance->SetGuideStep(2);
    for (const auto& [type, rec] : RolesDataManage::_instance->_rolesList)
        if (rec->level == 0) RolesDataManage::_instance->UpLevelUnlockRole(type);
    StageDataManage::_instance->_stage_type = 0;
    StageDataManage::_instance->_stage_now_id = 1001;
    int map = ReadStageData::_instance->GetStructData(1001)->Type;
    engine::SceneManager::LoadScene(BattleMap::SceneName(map));
    b->engine->RunUntil(
        [] { return SoldierMgr::_Instance && SoldierMgr::_Instance->_soldiers.size() >= 9; }, 600);
    b->engine->RunFrames(5);
    // The opening enemies go; the measured crowd comes in a ring around the squad.
    for (engine::Transform* t : engine::GameObject::Find("Enemy")->GetTransform()->Children())
        engine::Destroy(t->GetGameObject());
    b->engine->Step();
    EnemySpwanManager& spawner = *EnemySpwanManager::_instance;
    spawner.CurrentSceneEnemy.clear();
    Vector3 centre = SoldierMgr::_Instance->_captain->GetTransform()->Position();
    const int kinds[] = {1001, 1002, 1003, 1004};
    for (int i = 0; i < enemies; ++i) {
        float a = static_cast<float>(i) * 2.399963f;  // golden angle
        float r = 6 + 24 * std::sqrt(static_cast<float>(i + 1) / static_cast<float>(enemies));
        Vector3 at = centre + Vector3(r * std::cos(a), 0, r * std::sin(a));
        engine::NavMeshHit hit;
        if (!engine::NavMesh::SamplePosition(at, hit, 4)) continue;
        int id = kinds[i % 4];
        spawner.EnemyPrefab = spawner.GetCreatEnemyObj(id - 1000);
        engine::GameObject* g = engine::Instantiate(
            spawner.EnemyPrefab, hit.position, engine::Quaternion(), spawner.ParentTrans.Get());
        auto* e = g->GetComponent<EnemyControll>();
        e->SetData(id, 0);
        e->enemy_hp = kHp;
        spawner.CurrentSceneEnemy.emplace_back(g);
        b->enemies.push_back(e);
    }
    b->engine->RunFrames(60);
    return b;
}

void KeepSquadAlive() {
    for (const auto& s : SoldierMgr::_Instance->_soldiers)
        if (s)
            if (auto* pc = s->GetComponent<PlayerControll>()) pc->_hp = pc->Max_HP;
}

void BM_BattleFrame(benchmark::State& state) {
    auto battle = MakeBattle(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        KeepSquadAlive();
        battle->engine->Step(1.0f / 60.0f);
    }
    // Damage the squad dealt and took while measured: both sides fought.
    double dealt = 0;
    for (EnemyControll* e : battle->enemies) dealt += static_cast<double>(kHp - e->enemy_hp);
    state.counters["enemies"] = static_cast<double>(battle->enemies.size());
    state.counters["dealt"] = dealt;
    state.counters["squad"] = static_cast<double>(SoldierMgr::_Instance->_soldiers.size());
}
BENCHMARK(BM_BattleFrame)->Arg(50)->Arg(200)->Arg(500)->Unit(benchmark::kMillisecond);

}  // namespace

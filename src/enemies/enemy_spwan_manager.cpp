/*
 * Fills the battle with enemies, bosses, crates and rescue soldiers and leads it to the victory
 * screen. In an ordinary stage (type 0) SetEnemyDataByOrdinary must run first: it resets the
 * counters and places the opening crowd. StarCreateEnemy then starts InitEnemy, which spawns the
 * wave's people one by one. When _wait_time runs out in Update, NextEnemyTime starts the next wave
 * or, after the last, GameOver. _life_number and counted_ hold spawning back at the cap, and
 * InitOneEnemy gives places back. EnemyPrefab carries the template chosen by GetEnemyObj to
 * PlaceEnemy.
 */
#include "enemies/enemy_spwan_manager.h"

#include <algorithm>
#include <climits>

#include "battle/lobby_calls.h"
#include "battle/soldier.h"
#include "battle/soldier_mgr.h"
#include "battle/stage_data_manage.h"
#include "data/player_data_manage.h"
#include "data/read_challenge_stage_data.h"
#include "data/read_monster_data.h"
#include "data/read_stage_data.h"
#include "enemies/battle_side.h"
#include "enemies/battle_ui_calls.h"
#include "enemies/boss_base_class.h"
#include "enemies/boss_controll.h"
#include "enemies/enemy_controll.h"
#include "enemies/enemy_manager.h"
#include "enemies/enemy_outside_calls.h"
#include "enemies/item_box_manager.h"
#include "enemies/lobby_calls.h"
#include "enemies/spawn_distance_detection.h"
#include "engine/input/input.h"
#include "engine/log/debug.h"
#include "engine/math/random.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/time/time.h"

using engine::GameObject;
using engine::Vector3;

engine::Ref<EnemySpwanManager> EnemySpwanManager::_instance;

namespace {
constexpr const char* kMonsterPath = "Prefab/Monster/Monster_";
constexpr const char* kBossPath = "Prefab/Boss/Boss_";
constexpr float kFarDistance = 80;
constexpr int kOpeningEnemies = 30;
constexpr int kFallbackMonster = 1001;

// The list must not be empty: there is no check here, so callers test for that first. The upper
// end of Range is left out, so a list of 4 gives indexes 0 to 3.
template <class T>
const T& Draw(const std::vector<T>& list) {
    return list[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(list.size())))];
}
}  // namespace

void EnemySpwanManager::Awake() {
    _instance = this;
    _stage_time_list.clear();
    CurrentSceneEnemy.clear();
    _stage_enemy_list.clear();
    _used_boss_id.clear();
}

void EnemySpwanManager::OnDestroy() {
    if (_instance.Get() == this) _instance.Reset();
}

void EnemySpwanManager::Start() {
    SpwanPosList.clear();
    RoleStarPosList.clear();
    _enemy_create_obj = GameObject::Find("Enemy");
    // A parent that is already set wins over the object found by name.
    if (!ParentTrans && _enemy_create_obj) ParentTrans = _enemy_create_obj->GetTransform();
    if (GameObject* c = BattleSide::Captain()) PlayerCaptain = c;
    ReDetectionSpawn();
}

bool EnemySpwanManager::StageIsOver() const {
    return BattleSide::StageOver();
}
int EnemySpwanManager::StageType() const {
    return BattleSide::StageType();
}
int EnemySpwanManager::StageLevel() const {
    return BattleSide::StageLevel();
}

engine::GameObject* EnemySpwanManager::CurrentCaptain() const {
    // The captain changes when one dies; the copy taken at start would go stale.
    if (GameObject* c = BattleSide::Captain()) return c;
    return PlayerCaptain.Get();
}

engine::Transform* EnemySpwanManager::EnemyParent() const {
    if (ParentTrans) return ParentTrans.Get();
    return _enemy_create_obj ? _enemy_create_obj->GetTransform() : nullptr;
}

engine::Transform* EnemySpwanManager::RandomChild() const {
    const auto& children = GetTransform()->Children();
    if (children.empty()) return nullptr;
    return Draw(children);
}

// Both lists are emptied before the points are asked again, so entries from an earlier captain
// position neither linger nor pile up.
void EnemySpwanManager::ReDetectionSpawn() {
    SpwanPosList.clear();
    RoleStarPosList.clear();
    for (engine::Transform* child : GetTransform()->Children())
        if (auto* point = child->GetComponent<SpawnDistanceDetection>())
            point->DetectionDistanceWithPlayer(*this);
}

void EnemySpwanManager::Update() {
    float dt = engine::Time::DeltaTime();
    // Zero means no wait is running; the step to the next wave is taken once, when the time
    // crosses from above zero to zero or below.
    if (_wait_time > 0) {
        _wait_time -= dt;
        // A timer landing exactly on zero moves on as well.
        if (_wait_time <= 0) {
            if (StageType() == 0)
                NextEnemyTime();
            else if (StageType() == 3)
                NextChallengeTime();
            else
                NextEndLessEnemy();
        }
    }
    _update_point_cd -= dt;
    // Spawn points and stragglers are checked once a second rather than each frame, since the
    // check walks the whole crowd.
    if (_update_point_cd <= 0) {
        _update_point_cd = 1;
        FarEnemyCheck();
    }
    if (engine::Input::GetKeyUp(engine::KeyCode::L)) {
        // One draw serves both numbers, so template key and boss id stay a pair: n = 3 gives key
        // 104 and id 9004.
        int n = engine::Random::Range(0, 10);
        CreatBossZombies(101 + n, 9001 + n);
    }
}

// Brings enemies that are 80 or more away from the captain back to a random current spawn point.
// Bosses are in CurrentSceneEnemy too, so they are moved as well. References to destroyed objects
// are dropped first; without a captain or a spawn point nobody moves.
void EnemySpwanManager::FarEnemyCheck() {
    ReDetectionSpawn();
    std::erase_if(CurrentSceneEnemy, [](const engine::Ref<GameObject>& r) { return !r; });
    GameObject* captain = CurrentCaptain();
    if (!captain || SpwanPosList.empty()) return;
    Vector3 c = captain->GetTransform()->Position();
    for (const auto& ref : CurrentSceneEnemy) {
        GameObject* e = ref.Get();
        if (!e) continue;
        if (Vector3::Distance(e->GetTransform()->Position(), c) < kFarDistance) continue;
        auto* agent = e->GetComponent<engine::NavMeshAgent>();
        // The agent is off during the jump, so that it does not work against the new position, and
        // starts afresh from there.
        if (agent) agent->SetEnabled(false);
        e->GetTransform()->SetPosition(Draw(SpwanPosList));
        if (agent) agent->SetEnabled(true);
    }
}

// Loads a monster template once per stage and then serves it from _stage_enemy_list. A failed load
// is not remembered: it returns an empty reference, and the next request tries and logs again.
engine::PrefabRef EnemySpwanManager::GetCreatEnemyObj(int _monster_key) {
    std::string name = std::to_string(_monster_key);
    for (const auto& t : _stage_enemy_list)
        if (t.name == name) return t.prefab;
    engine::PrefabRef p = engine::Resources::LoadPrefab(kMonsterPath + name);
    if (!p) {
        engine::Debug::LogError(std::string("EnemySpwanManager: no monster template ") +
                                kMonsterPath + name);
        return nullptr;
    }
    _stage_enemy_list.push_back({name, p});
    return p;
}

// Draws a monster for a wave and returns its id, but also leaves the matching template in
// EnemyPrefab. PlaceEnemy must follow before another draw, or the id's stats would land on a
// different template. A wave without a list, such as index 2 with two groups, falls back to
// monster 1001.
int EnemySpwanManager::GetEnemyObj(int _index) {
    auto stage = ReadStageData::_instance->GetStructData(_stage_now_id);
    int id = kFallbackMonster;
    const auto& groups = stage->_monster_list;
    if (_index >= 0 && static_cast<size_t>(_index) < groups.size() &&
        !groups[static_cast<size_t>(_index)].empty()) {
        id = Draw(groups[static_cast<size_t>(_index)]);
    } else {
        engine::Debug::LogError("EnemySpwanManager: stage " + std::to_string(_stage_now_id) +
                                " has no monsters for wave " + std::to_string(_index) +
                                "; using monster " + std::to_string(id));
    }
    // The id selects the stats and the record's Key the template, so the two numbers must not be
    // swapped.
    DataStruct::MonsterStruct m = ReadMonsterData::_instance->GetStaticDataByID(id);
    EnemyPrefab = GetCreatEnemyObj(m.Key);
    return id;
}

// Clones whatever EnemyPrefab holds; monsterId serves only the error message.
engine::GameObject* EnemySpwanManager::InstantiateEnemy(int monsterId, Vector3 point) {
    if (!EnemyPrefab) {
        engine::Debug::LogError("EnemySpwanManager: no template for monster " +
                                std::to_string(monsterId) + "; spawn skipped");
        return nullptr;
    }
    std::string name;
    for (const auto& t : _stage_enemy_list)
        if (t.prefab == EnemyPrefab) name = t.name;
    GameObject* e = engine::Instantiate(EnemyPrefab, point, engine::Quaternion(), EnemyParent());
    // The clone is named after the template's key, the same text GetCreatEnemyObj looks templates
    // up by.
    if (!name.empty()) e->SetName(name);
    CurrentSceneEnemy.emplace_back(e);
    return e;
}

engine::GameObject* EnemySpwanManager::PlaceEnemy(int monsterId, Vector3 point, int level) {
    GameObject* e = InstantiateEnemy(monsterId, point);
    if (e)
        if (auto* ec = e->GetComponent<EnemyControll>()) ec->SetData(monsterId, level);
    return e;
}

// Here bossKey picks the template and bossId the stats. The boss joins CurrentSceneEnemy but not
// counted_ or _life_number, so it takes no place under the enemy cap.
engine::GameObject* EnemySpwanManager::PlaceBoss(int bossKey, int bossId, Vector3 point,
                                                 int level) {
    engine::PrefabRef p = engine::Resources::LoadPrefab(kBossPath + std::to_string(bossKey));
    if (!p) {
        engine::Debug::LogError(std::string("EnemySpwanManager: no boss template ") + kBossPath +
                                std::to_string(bossKey));
        return nullptr;
    }
    GameObject* b = engine::Instantiate(p, point, engine::Quaternion(), EnemyParent());
    if (auto* boss = b->GetComponent<BossBaseClass>())
        boss->SetBossData(bossId, level);
    else if (auto* old = b->GetComponent<BossControll>())
        old->SetData(bossId, level);
    CurrentSceneEnemy.emplace_back(b);
    return b;
}

// Resets the stage's counters, takes over the first wave and places the opening crowd. The opening
// enemies come on top of the first wave: _people_number is not lowered for them.
void EnemySpwanManager::SetEnemyDataByOrdinary(int _stage_id) {
    _stage_now_id = _stage_id;
    auto stage = ReadStageData::_instance->GetStructData(_stage_id);
    _life_number = 0;
    _wave_number = 0;
    _stage_time_list = stage->_time_list;
    _boss_id = 0;
    counted_.clear();
    if (!_stage_time_list.empty()) {
        const auto& w = _stage_time_list[0];
        _people_number = w._people_number;
        // Spreads the wave's people evenly over its time: 60 seconds for 20 people is one every 3
        // seconds. A wave without people gets 0 rather than a division by zero.
        _people_cd = w._people_number > 0
                         ? static_cast<float>(w._time) / static_cast<float>(w._people_number)
                         : 0;
    } else {
        _people_number = 0;
        _people_cd = 0;
    }
    // Templates of the previous stage are dropped and this stage's loaded up front, so waves
    // normally find theirs already in the list.
    _stage_enemy_list.clear();
    for (const auto& group : stage->_monster_list)
        for (int id : group)
            GetCreatEnemyObj(ReadMonsterData::_instance->GetStaticDataByID(id).Key);

    // The full crowd is counted in advance, and each enemy that cannot be placed takes one off
    // again, so _life_number ends up matching counted_.
    _life_number = kOpeningEnemies;
    int level = StageLevel();
    for (int i = 0; i < kOpeningEnemies; ++i) {
        int id = GetEnemyObj(0);
        engine::Transform* child = RandomChild();
        if (!child) {
            engine::Debug::LogError("EnemySpwanManager: no spawn point; opening enemy skipped");
            --_life_number;
            continue;
        }
        GameObject* e = PlaceEnemy(id, child->Position(), level);
        if (!e) {
            --_life_number;
            continue;
        }
        counted_.push_back(e->InstanceId());
        if (auto* ec = e->GetComponent<EnemyControll>()) ec->_delay_attack = 2;
    }
}

// Needs the stage data set beforehand, since InitEnemy reads _people_number and _people_cd at
// once. Rescue soldiers begin 15 seconds later and belong to ordinary stages alone.
void EnemySpwanManager::StarCreateEnemy() {
    if (StageType() == 0) {
        StartCoroutine("InitEnemy", InitEnemy());
        Invoke("StartInitNoAttackRole", 15);
    } else if (StageType() == 3) {
        StartCoroutine("InitChallengeMonster", InitChallengeMonster());
    } else {
        StartCoroutine("InitEndLessEnemy", InitEndLessEnemy());
    }
}

// Spawns one enemy per round until the wave's people are used up, then hands the wave's wait time
// to SetWaveWait and ends. At the cap a round places nobody and tries again after _people_cd, so a
// full field stretches the wave instead of shortening it.
engine::Routine EnemySpwanManager::InitEnemy() {
    while (true) {
        if (StageIsOver()) co_return;
        if (_life_number < MaxEnemyCount) {
            if (SpwanPosList.empty()) {
                co_await engine::WaitForSeconds{0.5f};
                continue;
            }
            Vector3 point = Draw(SpwanPosList);
            // A wave number past the end gives a default record instead of reading outside the
            // list.
            const DataStruct::StageTime wave =
                static_cast<size_t>(_wave_number) < _stage_time_list.size()
                    ? _stage_time_list[static_cast<size_t>(_wave_number)]
                    : DataStruct::StageTime{};
            if (_people_number > 0) {
                ++_life_number;
                // A failed placement gives back the cap's place but not the person, so a missing
                // template cannot keep the wave going forever.
                --_people_number;
                int id = GetEnemyObj(_wave_number);
                if (GameObject* e = PlaceEnemy(id, point, StageLevel()))
                    counted_.push_back(e->InstanceId());
                else
                    --_life_number;
            }
            // The zero check brings the boss once, in the first round of its wave that gets this
            // far. _boss_id stays set even if the template fails to load, so later rounds do not
            // try again; ClearBossID resets it.
            if (wave._is_boss > 0 && _boss_id == 0) {
                auto stage = ReadStageData::_instance->GetStructData(_stage_now_id);
                _boss_id = stage->BOSS;
                if (_boss_id != 0) {
                    DataStruct::MonsterStruct m =
                        ReadMonsterData::_instance->GetStaticDataByID(_boss_id);
                    if (GameObject* b = PlaceBoss(m.Key, _boss_id, point, StageLevel())) {
                        _boss_gameobj = b;
                        EnemyOutsideCalls::InitBGMusic(BackGroundMusicType::BGM_BossFight);
                        EnemyOutsideCalls::PlayEffectSound(EffectSoundType::Enemy_bossWaring);
                        EnemiesToBattleUi::GameProgressBossTipAnim();
                        // One living stage boss; AddSurplusBoss raises this count and ClearBossID
                        // lowers it.
                        _endless_number = 1;
                    }
                }
            }
            // The wave ends with its last spawn, not with the last death, so the next one can
            // arrive while enemies are still alive.
            if (_people_number <= 0) {
                SetWaveWait(wave._wait_time);
                co_return;
            }
        }
        co_await engine::WaitForSeconds{_people_cd};
    }
}

// Moves to the next wave or, when none is left, to the end of the stage. With three waves, numbers
// 1 and 2 start a wave and 3 starts GameOver. The progress count goes up in both cases.
void EnemySpwanManager::NextEnemyTime() {
    _wait_time = 0;
    ++_wave_number;
    if (static_cast<size_t>(_wave_number) < _stage_time_list.size()) {
        const auto& w = _stage_time_list[static_cast<size_t>(_wave_number)];
        _people_number = w._people_number;
        _people_cd = w._people_number > 0
                         ? static_cast<float>(w._time) / static_cast<float>(w._people_number)
                         : 0;
        StartCoroutine("InitEnemy", InitEnemy());
        StartCoroutine("InitItemBox", InitItemBox());
        EnemiesToBattleUi::AirPlaneAnimal();
    } else {
        StartCoroutine("GameOver", GameOver());
    }
    EnemiesToBattleUi::GameProgressAddCount();
}

engine::Routine EnemySpwanManager::InitItemBox() {
    co_await engine::WaitForSeconds{8};
    // The stage may have ended during the eight seconds, so this is asked after the wait.
    if (StageIsOver()) co_return;
    engine::Transform* child = RandomChild();
    ItemBoxManager* boxes = ItemBoxManager::_instance.Get();
    if (!child || !boxes) {
        engine::Debug::LogError(
            "EnemySpwanManager: no spawn point or crate manager; crate skipped");
        co_return;
    }
    const ItemBoxType type = RandomItemBoxType();
    boxes->AddBoxByList(type, child->Position(), 60);
    co_await engine::WaitForSeconds{0.5f};
}

ItemBoxType EnemySpwanManager::RandomItemBoxType() {
    // Gives 1 to 4, since the upper end is left out; the type with value 0 is not drawn.
    return static_cast<ItemBoxType>(engine::Random::Range(1, 5));
}

void EnemySpwanManager::InitRandomItemBox() {
    if (StageIsOver()) return;
    ItemBoxManager* boxes = ItemBoxManager::_instance.Get();
    if (!boxes) return;
    std::vector<Vector3> near;
    for (engine::Transform* child : GetTransform()->Children())
        if (Vector3::Distance(child->Position(), boxes->_start_point) < 20)
            near.push_back(child->Position());
    // With no spawn point closer than 20 to the crate manager's start point there is no crate;
    // Draw must not get an empty list.
    if (near.empty()) return;
    Vector3 point = Draw(near);
    const ItemBoxType type = RandomItemBoxType();
    boxes->AddBoxByList(type, point, 90);
}

void EnemySpwanManager::StartInitNoAttackRole() {
    StartCoroutine("InitNoAttackRole", InitNoAttackRole());
}

namespace {
// A missing squad counts as failed. InitNoAttackRole relies on this when it uses
// SoldierMgr::_Instance without a check of its own.
bool SquadFailed() {
    SoldierMgr* squad = SoldierMgr::_Instance.Get();
    return !squad || squad->is_game_fail;
}

// Compares positions with ==, not by distance: a soldier or crate beside the point does not make
// it occupied.
bool Occupied(Vector3 point) {
    if (SoldierMgr* squad = SoldierMgr::_Instance.Get())
        for (const auto& s : squad->_soldiers)
            if (s && s->GetTransform()->Position() == point) return true;
    if (ItemBoxManager* boxes = ItemBoxManager::_instance.Get())
        for (const auto& b : boxes->_item_box_list)
            if (b && b->GetTransform()->Position() == point) return true;
    return false;
}
}  // namespace

// Sends in the rescue soldiers of all waves as one series, not wave by wave: waves asking for 1, 0
// and 2 give three soldiers, with 15 seconds after each plus the search time.
engine::Routine EnemySpwanManager::InitNoAttackRole() {
    int total = 0;
    for (const auto& w : _stage_time_list) total += w._salvation_number;
    for (int i = 0; i < total; ++i) {
        if (SquadFailed() || StageIsOver()) co_return;
        Vector3 candidate;
        while (true) {
            if (!RoleStarPosList.empty()) {
                candidate = Draw(RoleStarPosList);
                bool occupied = Occupied(candidate);
                // The pause also keeps the search from spinning inside a single frame while the
                // drawn points are occupied.
                co_await engine::WaitForSeconds{0.5f};
                if (!occupied) break;
            } else {
                co_await engine::WaitForSeconds{1};
                break;
            }
        }
        // The stage may have ended during the search.
        if (SquadFailed() || StageIsOver()) co_return;
        const std::vector<DataStruct::RoleType> used = BattleToLobby::UsedRoleTypes();
        if (used.empty()) {
            engine::Debug::LogError("EnemySpwanManager: no unlocked role; rescue soldier skipped");
        } else {
            SoldierMgr::_Instance->AddLandingPlayer(Draw(used), candidate, false);
        }
        co_await engine::WaitForSeconds{15};
    }
}

// Polls the enemy container until it has no children, then slows time and calls GameComplete by
// name. Bosses and summoned enemies are placed under the same parent, so they hold back the
// victory too.
engine::Routine EnemySpwanManager::GameOver() {
    co_await engine::WaitForSeconds{2};
    float pause = 2;
    while (true) {
        GameObject* container = _enemy_create_obj.Get();
        if (!container && ParentTrans) container = ParentTrans->GetGameObject();
        int count = container ? container->GetTransform()->ChildCount() : 0;
        if (count == 0) {
            engine::Time::SetTimeScale(0.25f);
            StageDataManage* stage = StageDataManage::_instance.Get();
            // An ordinary stage with a killed boss skips this camera move; GameComplete tests the
            // same condition and gives that case its own delayed ending, so the two must stay in
            // step.
            if (StageType() != 0 || !stage || stage->kill_boss <= 0)
                EnemiesToBattleUi::PlayCameraAnim();
            if (EnemiesToBattleUi::HasGamingUI()) EnemiesToBattleUi::GamingUIGameOver();
            Invoke("GameComplete", 0.5f);
            co_return;
        }
        // With five or fewer left, the check speeds up from every 2 seconds to every 0.2 and the
        // living ones get a screen-edge marker. Repeating the call is harmless, as AddTrackSign
        // adds it once.
        if (count <= 5) {
            pause = 0.2f;
            for (engine::Transform* child : container->GetTransform()->Children())
                if (auto* ec = child->GetComponent<EnemyControll>(); ec && !ec->is_death)
                    ec->AddTrackSign();
        }
        co_await engine::WaitForSeconds{pause};
    }
}

void EnemySpwanManager::GameComplete() {
    engine::Debug::Log("游戏胜利");
    // Ends the slow motion set by GameOver before the delay below is started.
    engine::Time::SetTimeScale(1);
    StageDataManage* stage = StageDataManage::_instance.Get();
    if (StageType() != 0 || !stage || stage->kill_boss <= 0) {
        OpenVictoryInterface();
    } else {
        Invoke("PlayCameraAnimEffect", 5.2f);
        EnemiesToBattleUi::InitGameOverProgress(5);
    }
}

void EnemySpwanManager::PlayCameraAnimEffect() {
    OpenVictoryInterface();
}

void EnemySpwanManager::OpenVictoryInterface() {
    engine::Time::SetTimeScale(1);
    if (StageType() == 3)
        EnemiesToBattleUi::ChallengeVictoryInterface();
    else
        EnemiesToBattleUi::VictoryInterface();
}

// Takes an enemy off the books. It must be called while the object still exists, because its
// instance id is read. The id is erased along with the count, so a second call for the same enemy
// frees no second place.
void EnemySpwanManager::InitOneEnemy(engine::GameObject* Enemy) {
    if (!Enemy) return;
    std::erase_if(CurrentSceneEnemy,
                  [Enemy](const engine::Ref<GameObject>& r) { return !r || r.Get() == Enemy; });
    // Only enemies the cap counted lower it; bosses and summoned help never raised it.
    auto it = std::find(counted_.begin(), counted_.end(), Enemy->InstanceId());
    if (it != counted_.end()) {
        counted_.erase(it);
        --_life_number;
    }
}

// Places an extra enemy that does not count towards the cap. Each branch must leave EnemyPrefab
// matching the id, because PlaceEnemy clones from it.
engine::GameObject* EnemySpwanManager::SummonZombies(Vector3 _point) {
    int id = kFallbackMonster;
    if (StageType() == 0 && !_stage_time_list.empty()) {
        // Ordinary stages summon from the last wave's monsters, whichever wave is running: five
        // waves give index 4.
        id = GetEnemyObj(static_cast<int>(_stage_time_list.size()) - 1);
    } else if (StageType() == 1 || StageType() == 2) {
        id = GetEnemyObjByEndLess();
        // An id of 0 means nothing was drawn, so both the id and the template are replaced by the
        // fallback's.
        if (id == 0) {
            id = kFallbackMonster;
            EnemyPrefab = GetCreatEnemyObj(ReadMonsterData::_instance->GetStaticDataByID(id).Key);
        }
    } else if (StageType() == 3) {
        id = GetEnemyObjByChallenge();
    } else {
        DataStruct::MonsterStruct m = ReadMonsterData::_instance->GetStaticDataByID(id);
        EnemyPrefab = GetCreatEnemyObj(m.Key);
    }
    return PlaceEnemy(id, _point, StageLevel());
}

// Unlike the boss InitEnemy brings, this one is not entered in _boss_gameobj, _boss_id or
// _endless_number, so IsStageBoss does not recognise it.
engine::GameObject* EnemySpwanManager::CreatBossZombies(int _boss_key, int _create_boss_id) {
    Vector3 point;
    if (!SpwanPosList.empty()) {
        point = Draw(SpwanPosList);
    } else if (engine::Transform* child = RandomChild()) {
        // Its callers expect a boss back: any spawn point serves.
        point = child->Position();
    } else {
        point = GetTransform()->Position();
    }
    return CreatBossZombiesByPoint(_boss_key, point, _create_boss_id);
}

engine::GameObject* EnemySpwanManager::CreatBossZombiesByPoint(int _boss_key, Vector3 _start_point,
                                                               int _create_boss_id) {
    int level = StageLevel();
    if (EnemiesToLobby::IsSpecialStage() == 2) {
        int s = 0;
        if (PlayerDataManage* p = PlayerDataManage::_instance.Get()) s = p->_save_data.stage_level;
        // On this kind of stage the boss's level follows the saved stage level and the wave: level
        // 20 in wave 3 gives 20 + 3 - 5 = 18, and level 50 in wave 3 gives 50 + 3 - 7 = 46.
        level = s + _wave_number - (s >= 50 ? 7 : 5);
    }
    GameObject* b = PlaceBoss(_boss_key, _create_boss_id, _start_point, level);
    // The challenge multiples come after PlaceBoss has set the base stats; without a record for
    // this difficulty and level the base stats stand.
    if (b && StageType() == 3) {
        if (ReadChallengeStageData* r = ReadChallengeStageData::_instance.Get()) {
            auto rec = r->GetStructByLevel(_challenge_difficulty, _challenge_level);
            if (rec)
                if (auto* boss = b->GetComponent<BossBaseClass>())
                    boss->SetBossDataByChallenge(rec->HP_multiple, rec->Attack_multiple);
        }
    }
    return b;
}

// Picks a spawn point whose distance from the centre lies in the band, both ends included. Type 1
// centres on the squad's captain, or on _t_point when there is none. If the band is empty any
// spawn point will do, and without spawn points the centre itself is returned, so the result may
// lie outside the band.
engine::Vector3 EnemySpwanManager::GetRandomPoint(float _distance_min, float _distance_max,
                                                  Vector3 _t_point, int _type) {
    Vector3 centre = _t_point;
    if (_type == 1) {
        if (SoldierMgr* squad = SoldierMgr::_Instance.Get(); squad && squad->_captain)
            centre = squad->_captain->GetTransform()->Position();
    }
    std::vector<Vector3> band;
    for (engine::Transform* child : GetTransform()->Children()) {
        float d = Vector3::Distance(child->Position(), centre);
        if (d >= _distance_min && d <= _distance_max) band.push_back(child->Position());
    }
    if (!band.empty()) return Draw(band);
    if (engine::Transform* child = RandomChild()) return child->Position();
    return centre;
}

bool EnemySpwanManager::ClearBossID() {
    // The count stays at 0 or above: a boss the boss stage brings leaves it at 0, and a split
    // or a copy then counts from 1, so a count run below 0 by earlier bosses cannot let the
    // first of two clones clear the boss.
    _endless_number = std::max(_endless_number - 1, 0);
    // With the stage boss and one surplus the count is 2: the first death leaves 1 and returns
    // false, the second leaves 0, clears the boss and moves the wave on.
    if (_endless_number > 0) return false;
    _last_boss_id = _boss_id;
    _boss_id = 0;
    ++_wave_number;
    surplus_bosses_.clear();
    return true;
}

bool EnemySpwanManager::IsStageBoss(const engine::GameObject* boss) const {
    // Without this check a null argument would equal an empty _boss_gameobj and pass as the stage
    // boss.
    if (!boss) return false;
    if (_boss_gameobj.Get() == boss) return true;
    return std::any_of(surplus_bosses_.begin(), surplus_bosses_.end(),
                       [boss](const engine::Ref<GameObject>& r) { return r.Get() == boss; });
}

void EnemySpwanManager::AddSurplusBoss(const engine::GameObject* maker,
                                       engine::GameObject* surplus) {
    // A surplus boss is itself a stage boss here, so one made by another surplus counts as well,
    // while those of a boss outside the stage's own do not.
    if (!surplus || !IsStageBoss(maker)) return;
    // The maker still counts one; the surplus boss one more.
    _endless_number = std::max(_endless_number, 1) + 1;
    surplus_bosses_.emplace_back(surplus);
}

// Reads either kind of boss and gives 0 when there is none. Hit points are 64 bits wide, so larger
// values are capped to fit an int: 3,000,000,000 is reported as 2,147,483,647.
int EnemySpwanManager::GetBossHP() {
    GameObject* b = _boss_gameobj.Get();
    if (auto* old = b ? b->GetComponent<BossControll>() : nullptr)
        return std::max(old->enemy_hp, 0);
    BossBaseClass* boss = b ? b->GetComponent<BossBaseClass>() : nullptr;
    if (!boss) return 0;
    return static_cast<int>(std::clamp<int64_t>(boss->enemy_hp, 0, INT_MAX));
}

// At least 1, even without a boss, so that a health share can be divided by it.
int EnemySpwanManager::GetBossMaxHP() {
    GameObject* b = _boss_gameobj.Get();
    if (auto* old = b ? b->GetComponent<BossControll>() : nullptr)
        return std::max(old->enemy_max_hp, 1);
    BossBaseClass* boss = b ? b->GetComponent<BossBaseClass>() : nullptr;
    if (!boss) return 1;
    return static_cast<int>(std::clamp<int64_t>(boss->enemy_max_hp, 1, INT_MAX));
}

// The share of the current wave still to be spawned, not the share still alive: 5 left out of 20
// gives 0.25. Outside the wave list it is 1, and for a wave without people 0.
float EnemySpwanManager::GetPeoplePro() {
    if (_wave_number < 0 || static_cast<size_t>(_wave_number) >= _stage_time_list.size()) return 1;
    int total = _stage_time_list[static_cast<size_t>(_wave_number)]._people_number;
    if (total <= 0) return 0;
    return static_cast<float>(_people_number) / static_cast<float>(total);
}

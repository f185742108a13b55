// The spawner in the endless and boss stages (a special-stage record, waves until the squad is
// wiped out, one boss at a time in the boss stage) and in the challenge mode (levels of a
// difficulty played back to back, medals per level, victory after the last level).
#include <algorithm>

#include "battle/lobby_calls.h"
#include "battle/soldier.h"
#include "battle/soldier_mgr.h"
#include "battle/stage_data_manage.h"
#include "data/player_data_manage.h"
#include "data/read_challenge_stage_data.h"
#include "data/read_monster_data.h"
#include "data/read_special_stage_data.h"
#include "enemies/battle_ui_calls.h"
#include "enemies/boss_base_class.h"
#include "enemies/enemy_controll.h"
#include "enemies/enemy_outside_calls.h"
#include "enemies/enemy_spwan_manager.h"
#include "enemies/lobby_calls.h"
#include "engine/log/debug.h"
#include "engine/math/random.h"

using engine::GameObject;
using engine::Vector3;

namespace {
// The template's Key is appended to this, so Key 12 would load "Prefab/Monster/Monster_12".
constexpr const char* kMonsterPath = "Prefab/Monster/Monster_";
constexpr int kFallbackMonster = 1001;
// Spawn interval for a challenge wave without monsters; a wave of bosses only still needs a pause
// between its passes.
constexpr float kNoMonsterCd = 0.1f;

// Draws uniformly from 0 to size - 1. The list must not be empty, because index 0 would then be
// read past the end; callers test for that first.
template <class T>
const T& Pick(const std::vector<T>& list) {
    return list[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(list.size())))];
}

// An index past the end reads as 0, so a record with a short list gives a zero duration or pause
// instead of an invalid read.
int Entry(const std::vector<int>& list, size_t i) {
    return i < list.size() ? list[i] : 0;
}

std::shared_ptr<DataStruct::SpecialStageStruct> SpecialRecord(int id) {
    ReadSpecialStageData* r = ReadSpecialStageData::_instance.Get();
    return r ? r->GetStructData(id) : nullptr;
}

std::shared_ptr<DataStruct::ChallengeStageStruct> ChallengeRecord(int difficulty, int level) {
    ReadChallengeStageData* r = ReadChallengeStageData::_instance.Get();
    return r ? r->GetStructByLevel(difficulty, level) : nullptr;
}

// Seconds between two spawns of a wave of `count` over `seconds`; none for an empty wave.
float SpawnCd(int seconds, int count, float empty) {
    // 30 seconds for 20 enemies gives 1.5 seconds. The casts keep the fraction: 5 seconds for 2
    // gives 2.5, not 2.
    return count > 0 ? static_cast<float>(seconds) / static_cast<float>(count) : empty;
}

// A missing squad counts as failed. Callers rely on this: once it returns false they use
// SoldierMgr::_Instance without another null test.
bool SquadFailed() {
    SoldierMgr* squad = SoldierMgr::_Instance.Get();
    return !squad || squad->is_game_fail;
}

// Compares positions exactly, so a soldier who has moved even slightly off the point no longer
// occupies it.
bool SoldierStandsAt(Vector3 point) {
    if (SoldierMgr* squad = SoldierMgr::_Instance.Get())
        for (const auto& s : squad->_soldiers)
            if (s && s->GetTransform()->Position() == point) return true;
    return false;
}
}  // namespace

void EnemySpwanManager::SetWaveWait(float wait) {
    // A wait of zero would never run down; it moves on at the next frame.
    _wait_time = wait > 0 ? wait : 1e-6f;
}

size_t EnemySpwanManager::EndLessIndex() const {
    return StageType() == 1 ? 0 : 1;
}

// The level rises by one per wave from a little below the saved stage level, never under 1. At
// wave 0, stage level 10 gives 10 - 3 = 7, and stage level 60 gives 60 - 5 = 55, or 57 in the boss
// stage, which subtracts 3 throughout. Stage level 2 would give -1 and is raised to 1.
int EnemySpwanManager::EndLessLevel() const {
    int s = 0;
    if (PlayerDataManage* p = PlayerDataManage::_instance.Get()) s = p->_save_data.stage_level;
    bool bossKind = EnemiesToLobby::IsSpecialStage() == 2;
    int level = s + _wave_number - (bossKind || s < 50 ? 3 : 5);
    return level <= 0 ? 1 : level;
}

void EnemySpwanManager::SetEnemyDataByEndLess(int _stage_id) {
    // Set before anything else because AddEnemyListByEndLess looks its record up through this
    // field.
    _stage_now_id = _stage_id;
    auto rec = SpecialRecord(_stage_id);
    _life_number = 0;
    _boss_id = 0;
    counted_.clear();
    if (!rec) {
        engine::Debug::LogError("EnemySpwanManager: no special stage " + std::to_string(_stage_id));
        _people_number = 0;
        _people_cd = 0;
        return;
    }
    // Upper bound excluded.
    _people_number = engine::Random::Range(rec->minNumber, rec->maxNumber);
    // The wave's duration is spread evenly over the number just drawn, so a larger wave spawns
    // faster rather than lasting longer.
    _people_cd = SpawnCd(Entry(rec->_time, EndLessIndex()), _people_number, 0);
    AddEnemyListByEndLess();
}

// Caches one template per monster entry of the stage. The prefab is found through the monster's
// Key but stored under its id, since GetEnemyObjByEndLess searches by the id it draws.
void EnemySpwanManager::AddEnemyListByEndLess() {
    _stage_enemy_list.clear();
    auto rec = SpecialRecord(_stage_now_id);
    if (!rec) return;
    for (const auto& w : rec->_monster_list) {
        int key = ReadMonsterData::_instance->GetStaticDataByID(w._type).Key;
        engine::PrefabRef p = engine::Resources::LoadPrefab(kMonsterPath + std::to_string(key));
        if (!p) {
            engine::Debug::LogError(std::string("EnemySpwanManager: no monster template ") +
                                    kMonsterPath + std::to_string(key));
            // Only this entry is dropped; if its id is drawn later, no template matches and that
            // spawn is skipped.
            continue;
        }
        _stage_enemy_list.push_back({std::to_string(w._type), p});
    }
}

// Has two results: the drawn id is returned, and the matching template is left in EnemyPrefab,
// from which PlaceEnemy builds. Call it right before placing, as the next draw overwrites the
// field.
int EnemySpwanManager::GetEnemyObjByEndLess() {
    auto rec = SpecialRecord(_stage_now_id);
    int id = rec ? rec->GetMonsterID() : 0;
    // A monster without a cached template brings no enemy (the spawn is skipped and logged),
    // never one built from the previous template.
    EnemyPrefab = nullptr;
    for (const auto& t : _stage_enemy_list)
        if (t.name == std::to_string(id)) EnemyPrefab = t.prefab;
    return id;
}

// Spawns one wave, at most one ordinary enemy per pass, and ends by setting the wait before the
// next wave. While the count is at MaxEnemyCount a pass does nothing but wait, so a full field
// stretches the wave instead of dropping enemies from it.
engine::Routine EnemySpwanManager::InitEndLessEnemy() {
    co_await engine::WaitForSeconds{_people_cd};
    while (true) {
        if (_life_number < MaxEnemyCount) {
            if (SpwanPosList.empty()) {
                // No spawn point is available yet. The extra half second spaces out the retries,
                // and no enemy of the wave is used up.
                co_await engine::WaitForSeconds{0.5f};
                co_await engine::WaitForSeconds{_people_cd};
                continue;
            }
            Vector3 point = Pick(SpwanPosList);
            int level = EndLessLevel();
            if (_people_number > 0) {
                // Room is reserved before placing and given back if nothing was placed.
                // _people_number is not given back, so an enemy without a template still uses up
                // its turn and the wave can end.
                ++_life_number;
                --_people_number;
                int id = GetEnemyObjByEndLess();
                if (GameObject* e = PlaceEnemy(id, point, level))
                    counted_.push_back(e->InstanceId());
                else
                    --_life_number;
            }
            // A nonzero _boss_id means a boss is present, which keeps this to one at a time. It is
            // tested on each pass below the cap, so a successor can arrive in the middle of a
            // wave. Unlike the challenge loop, this branch does not raise _life_number itself.
            if (EnemiesToLobby::IsSpecialStage() == 2 && _boss_id == 0) BringNextBoss(point, level);
            if (_people_number <= 0) {
                auto rec = SpecialRecord(_stage_now_id);
                SetWaveWait(rec ? static_cast<float>(Entry(rec->_delayTime, EndLessIndex())) : 0);
                co_return;
            }
        }
        co_await engine::WaitForSeconds{_people_cd};
    }
}

void EnemySpwanManager::BringNextBoss(Vector3 point, int level) {
    auto rec = SpecialRecord(_stage_now_id);
    if (!rec) return;
    // Only ids that can be drawn count: a list whose weights are all 0 is empty.
    bool any = false, other = false;
    // Finds out whether a draw can succeed at all and whether it can differ from the last boss.
    // With boss 5 last, and a list of 5 at weight 3 and 8 at weight 0, `other` stays false and 5
    // may come again.
    for (const auto& w : rec->_boss_list)
        if (w._weight > 0 && w._type != 0) {
            any = true;
            if (w._type != _last_boss_id) other = true;
        }
    if (!any) return;
    // The redraw loop depends on the two flags: without `any` it could wait forever for a nonzero
    // id, and without `other` for a different one.
    int id = rec->GetBOSSID();
    while (id == 0 || (other && id == _last_boss_id)) id = rec->GetBOSSID();
    DataStruct::MonsterStruct m = ReadMonsterData::_instance->GetStaticDataByID(id);
    GameObject* b = PlaceBoss(m.Key, id, point, level);
    if (!b) return;
    // Recorded only after the boss has been placed. If placing fails, _boss_id stays 0 and a later
    // pass of the spawn loop tries again.
    _boss_id = id;
    _boss_gameobj = b;
    EnemyOutsideCalls::InitBGMusic(BackGroundMusicType::BGM_BossFight);
    EnemyOutsideCalls::PlayEffectSound(EffectSoundType::Enemy_bossWaring);
}

void EnemySpwanManager::NextEndLessEnemy() {
    // Zero stops the countdown until the spawn routine sets a new wait at the end of its wave.
    _wait_time = 0;
    // Raised before the routine starts, because EndLessLevel uses the wave number for the enemies'
    // level.
    ++_wave_number;
    auto rec = SpecialRecord(_stage_now_id);
    if (rec) {
        _people_number = engine::Random::Range(rec->minNumber, rec->maxNumber);
        _people_cd = SpawnCd(Entry(rec->_time, EndLessIndex()), _people_number, 0);
    }
    StartCoroutine("InitEndLessEnemy", InitEndLessEnemy());
    // A rescue soldier comes only when the new wave number is even: 2, 4, 6 and so on.
    if (_wave_number % 2 != 0) return;
    if (RoleStarPosList.empty() || SquadFailed()) return;
    Vector3 point = Pick(RoleStarPosList);
    const std::vector<DataStruct::RoleType> used = BattleToLobby::UsedRoleTypes();
    if (used.empty()) {
        engine::Debug::LogError("EnemySpwanManager: no unlocked role; rescue soldier skipped");
        return;
    }
    SoldierMgr::_Instance->AddLandingPlayer(Pick(used), point, true);
}

// Loads a level and puts the spawner at its wave 0, without starting the spawn routine;
// IsChallengeOver does that itself after calling this. Difficulty and level are stored first
// because AddEnemyListByChallenge reads them from the fields.
void EnemySpwanManager::SetEnemyDataByChallenge(int _difficulty, int _level) {
    _challenge_difficulty = _difficulty;
    _challenge_level = _level;
    auto rec = ChallengeRecord(_difficulty, _level);
    _life_number = 0;
    _boss_id = 0;
    _wave_number = 0;
    counted_.clear();
    _stage_time_list = rec ? rec->_time_list : std::vector<DataStruct::StageTime>{};
    if (!rec) {
        engine::Debug::LogError("EnemySpwanManager: no challenge level " +
                                std::to_string(_difficulty) + "-" + std::to_string(_level));
    }
    _challenge_monster_number = 0;
    _challenge_boss_number = 0;
    _people_cd = kNoMonsterCd;
    if (!_stage_time_list.empty()) {
        const auto& w = _stage_time_list[0];
        _challenge_monster_number = w._people_number;
        // _is_boss is used as a number of bosses, not just a yes or no: a value of 2 brings two.
        _challenge_boss_number = w._is_boss;
        _people_cd = SpawnCd(w._time, w._people_number, kNoMonsterCd);
    }
    AddEnemyListByChallenge();
}

// Goes through the monsters of every wave of the level, using the same lookup that
// GetEnemyObjByChallenge makes for each spawn.
void EnemySpwanManager::AddEnemyListByChallenge() {
    _stage_enemy_list.clear();
    auto rec = ChallengeRecord(_challenge_difficulty, _challenge_level);
    if (!rec) return;
    for (const auto& group : rec->_monster_list)
        for (int id : group)
            GetCreatEnemyObj(ReadMonsterData::_instance->GetStaticDataByID(id).Key);
}

int EnemySpwanManager::GetEnemyObjByChallenge() {
    auto rec = ChallengeRecord(_challenge_difficulty, _challenge_level);
    // Used when the level has no record, or the current wave has no monster group or an empty one.
    int id = kFallbackMonster;
    if (rec && _wave_number >= 0 && static_cast<size_t>(_wave_number) < rec->_monster_list.size() &&
        !rec->_monster_list[static_cast<size_t>(_wave_number)].empty())
        id = Pick(rec->_monster_list[static_cast<size_t>(_wave_number)]);
    EnemyPrefab = GetCreatEnemyObj(ReadMonsterData::_instance->GetStaticDataByID(id).Key);
    return id;
}

// Draws a boss for the current wave, avoiding repeats while the group still has an unused id.
// Returns 0 when the wave has no bosses listed, which the caller logs and skips.
int EnemySpwanManager::GetChallengeBossID() {
    auto rec = ChallengeRecord(_challenge_difficulty, _challenge_level);
    if (!rec || _wave_number < 0 || static_cast<size_t>(_wave_number) >= rec->_boss_list.size() ||
        rec->_boss_list[static_cast<size_t>(_wave_number)].empty())
        return 0;
    const std::vector<int>& group = rec->_boss_list[static_cast<size_t>(_wave_number)];
    int id = Pick(group);
    // With as many ids recorded as the group has entries, repeats are allowed and no longer
    // recorded.
    if (_used_boss_id.size() >= group.size()) return id;
    auto used = [this](int v) {
        return std::find(_used_boss_id.begin(), _used_boss_id.end(), v) != _used_boss_id.end();
    };
    // Keeps the redraw loop finite. For a group of 7 and 7, the second draw finds no unused id and
    // accepts 7 again.
    bool fresh = std::any_of(group.begin(), group.end(), [&](int v) { return !used(v); });
    while (fresh && used(id)) id = Pick(group);
    _used_boss_id.push_back(id);
    return id;
}

// Each pass can place one monster and one boss at the same point, so a wave of 3 monsters and 5
// bosses takes 5 passes. Bosses count against the cap here, but the cap is tested once per pass:
// starting at 49 of 50, a pass that places both ends at 51.
engine::Routine EnemySpwanManager::InitChallengeMonster() {
    co_await engine::WaitForSeconds{_people_cd};
    while (true) {
        if (_life_number < MaxEnemyCount) {
            if (SpwanPosList.empty()) {
                co_await engine::WaitForSeconds{0.5f};
                co_await engine::WaitForSeconds{_people_cd};
                continue;
            }
            Vector3 point = Pick(SpwanPosList);
            auto rec = ChallengeRecord(_challenge_difficulty, _challenge_level);
            // Without a record the multipliers are 1, leaving health and attack unscaled.
            float hp = rec ? rec->HP_multiple : 1, attack = rec ? rec->Attack_multiple : 1;
            if (_challenge_monster_number > 0) {
                ++_life_number;
                --_challenge_monster_number;
                int id = GetEnemyObjByChallenge();
                if (GameObject* e = InstantiateEnemy(id, point)) {
                    counted_.push_back(e->InstanceId());
                    if (auto* ec = e->GetComponent<EnemyControll>())
                        ec->SetChallengeData(id, hp, attack);
                } else {
                    --_life_number;
                }
            }
            if (_challenge_boss_number > 0) {
                ++_life_number;
                --_challenge_boss_number;
                int id = GetChallengeBossID();
                GameObject* b = nullptr;
                if (id != 0) {
                    int key = ReadMonsterData::_instance->GetStaticDataByID(id).Key;
                    b = CreatBossZombiesByPoint(key, point, id);
                }
                if (b) {
                    counted_.push_back(b->InstanceId());
                    if (auto* boss = b->GetComponent<BossBaseClass>())
                        boss->SetBossDataByChallenge(hp, attack);
                } else {
                    engine::Debug::LogError("EnemySpwanManager: challenge boss skipped");
                    --_life_number;
                }
            }
            if (_challenge_monster_number <= 0 && _challenge_boss_number <= 0) {
                // Cleared at the end of the wave, so avoiding repeated bosses applies within a
                // wave and not across the level.
                _used_boss_id.clear();
                float wait = static_cast<size_t>(_wave_number) < _stage_time_list.size()
                                 ? _stage_time_list[static_cast<size_t>(_wave_number)]._wait_time
                                 : 0;
                SetWaveWait(wait);
                co_return;
            }
        }
        co_await engine::WaitForSeconds{_people_cd};
    }
}

// _wave_number must already be a valid index into _stage_time_list; NextChallengeTime checks it.
// The counters and the interval are set before the routine starts because its first wait uses
// _people_cd.
void EnemySpwanManager::StartChallengeWave() {
    const auto& w = _stage_time_list[static_cast<size_t>(_wave_number)];
    _challenge_monster_number = w._people_number;
    _challenge_boss_number = w._is_boss;
    _people_cd = SpawnCd(w._time, w._people_number, kNoMonsterCd);
    StartCoroutine("InitChallengeMonster", InitChallengeMonster());
}

void EnemySpwanManager::NextChallengeTime() {
    _wait_time = 0;
    // Read before the wave number goes up: the soldiers belong to the wave that has just ended.
    // The last wave therefore brings its soldiers too, while IsChallengeOver starts watching the
    // field.
    int salvation = static_cast<size_t>(_wave_number) < _stage_time_list.size()
                        ? _stage_time_list[static_cast<size_t>(_wave_number)]._salvation_number
                        : 0;
    StartCoroutine("InitRole", InitRole(salvation));
    ++_wave_number;
    if (static_cast<size_t>(_wave_number) >= _stage_time_list.size()) {
        StartCoroutine("IsChallengeOver", IsChallengeOver());
        return;
    }
    StartChallengeWave();
}

// Lands the wave's soldiers one after another, 3 to 3.5 seconds apart, and gives up as soon as it
// finds the squad failed before a landing.
engine::Routine EnemySpwanManager::InitRole(int salvation) {
    for (int i = 0; i < salvation; ++i) {
        if (SquadFailed()) co_return;
        std::vector<DataStruct::RoleType> used = BattleToLobby::UsedRoleTypes();
        // Roles are fetched again after each wait, so one that becomes available meanwhile is
        // picked up.
        while (RoleStarPosList.empty() || used.empty()) {
            co_await engine::WaitForSeconds{1};
            used = BattleToLobby::UsedRoleTypes();
        }
        Vector3 point = Pick(RoleStarPosList);
        DataStruct::RoleType role = Pick(used);
        // An occupied point is not waited for; another is drawn after a second, which may be the
        // same one. The role stays as drawn.
        while (SoldierStandsAt(point)) {
            co_await engine::WaitForSeconds{1};
            while (RoleStarPosList.empty()) co_await engine::WaitForSeconds{1};
            point = Pick(RoleStarPosList);
        }
        // Tested again because the waits above may have lasted long enough for the squad to fail
        // or disappear.
        if (SquadFailed()) co_return;
        SoldierMgr::_Instance->AddLandingPlayer(role, point, true);
        co_await engine::WaitForSeconds{engine::Random::Range(3.0f, 3.5f)};
    }
}

// Counts every child, whatever its components. With neither a container nor ParentTrans the result
// is 0, which IsChallengeOver takes as a cleared field.
int EnemySpwanManager::ContainerCount() const {
    GameObject* container = _enemy_create_obj.Get();
    if (!container && ParentTrans) container = ParentTrans->GetGameObject();
    return container ? container->GetTransform()->ChildCount() : 0;
}

void EnemySpwanManager::MarkLastEnemies() {
    GameObject* container = _enemy_create_obj.Get();
    if (!container && ParentTrans) container = ParentTrans->GetGameObject();
    if (!container) return;
    for (engine::Transform* child : container->GetTransform()->Children())
        if (auto* ec = child->GetComponent<EnemyControll>(); ec && !ec->is_death)
            ec->AddTrackSign();
}

// Runs after a level's last wave, until the enemy container is empty. It then either loads and
// starts the next level or, when the difficulty has no further one, declares victory.
engine::Routine EnemySpwanManager::IsChallengeOver() {
    co_await engine::WaitForSeconds{1};
    float pause = 1;
    while (true) {
        int count = ContainerCount();
        if (count == 0) {
            if (StageDataManage* stage = StageDataManage::_instance.Get())
                stage->AddMeritNumber(EnemiesToLobby::ChallengeReward());
            // Raised first so that the lookup below tests the next level. After the last level it
            // points one past the end until the saved pair replaces it.
            ++_challenge_level;
            if (ChallengeRecord(_challenge_difficulty, _challenge_level)) {
                EnemiesToLobby::ChallengeLevelUp();
                SetEnemyDataByChallenge(_challenge_difficulty, _challenge_level);
                StartCoroutine("InitChallengeMonster", InitChallengeMonster());
                EnemiesToBattleUi::InitChallengeModelBossCaution();
            } else {
                OpenVictoryInterface();
                EnemiesToLobby::ChallengeDifficultyUp();
                GameComplete();
                // Takes over the saved difficulty and level, if there are any, after
                // ChallengeDifficultyUp has been called.
                if (auto save = BattleToLobby::ChallengeSave()) {
                    _challenge_difficulty = save->first;
                    _challenge_level = save->second;
                }
            }
            co_return;
        }
        if (count <= 5) {
            // With five or fewer left, the field is checked five times a second instead of once,
            // and the living enemies are marked on each check. The shorter pause then stays for
            // the rest of the routine.
            pause = 0.2f;
            MarkLastEnemies();
        }
        co_await engine::WaitForSeconds{pause};
    }
}

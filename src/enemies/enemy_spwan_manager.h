// The battle scene's wave spawner: turns the stage's wave table into enemies and bosses,
// lands rescue soldiers, drops wave crates, brings far enemies back and decides victory.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/stage_time.h"
#include "enemies/item_box_type.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/math/vector.h"
#include "engine/render/material.h"
#include "engine/resources/resources.h"

// A monster template of the stage, named by its lookup key.
struct NamedEnemyTemplate {
    std::string name;
    engine::PrefabRef prefab;
};

class EnemySpwanManager : public engine::Behaviour {
  public:
    static engine::Ref<EnemySpwanManager> _instance;

    std::vector<engine::Vector3> SpwanPosList;
    std::vector<engine::Vector3> RoleStarPosList;
    engine::Ref<engine::Transform> ParentTrans;
    engine::PrefabRef EnemyPrefab;
    int _wave_number = 0;
    int _people_number = 0;
    int _life_number = 0;
    float _people_cd = 0;
    int _boss_id = 0;
    engine::Ref<engine::GameObject> _boss_gameobj;
    std::vector<DataStruct::StageTime> _stage_time_list;
    std::vector<NamedEnemyTemplate> _stage_enemy_list;
    int _stage_now_id = 0;
    float _wait_time = 0;
    float _update_point_cd = 1;
    std::vector<engine::Ref<engine::GameObject>> CurrentSceneEnemy;
    int MaxEnemyCount = 50;
    int _last_boss_id = 0;
    int _endless_number = 0;
    engine::Ref<engine::GameObject> PlayerCaptain;
    engine::MaterialRef stage_mater;
    int _challenge_difficulty = 1;
    int _challenge_level = 1;
    int _challenge_monster_number = 1;
    int _challenge_boss_number = 1;
    engine::Ref<engine::GameObject> _enemy_create_obj;
    std::vector<int> _used_boss_id;

    void SetEnemyDataByOrdinary(int _stage_id);
    void StarCreateEnemy();
    void InitOneEnemy(engine::GameObject* Enemy);
    engine::GameObject* SummonZombies(engine::Vector3 _point);
    engine::GameObject* CreatBossZombies(int _boss_key, int _create_boss_id);
    engine::GameObject* CreatBossZombiesByPoint(int _boss_key, engine::Vector3 _start_point,
                                                int _create_boss_id);
    engine::Vector3 GetRandomPoint(float _distance_min, float _distance_max,
                                   engine::Vector3 _t_point, int _type);
    bool ClearBossID();
    int GetBossHP();
    int GetBossMaxHP();
    float GetPeoplePro();
    void InitRandomItemBox();
    engine::PrefabRef GetCreatEnemyObj(int _monster_key);
    int GetEnemyObj(int _index);
    void ReDetectionSpawn();
    void NextEnemyTime();
    void StartInitNoAttackRole();
    void GameComplete();
    void PlayCameraAnimEffect();
    void OpenVictoryInterface();

    // Endless and boss stages (types 1 and 2) and the challenge mode (type 3).
    void SetEnemyDataByEndLess(int _stage_id);
    void AddEnemyListByEndLess();
    int GetEnemyObjByEndLess();
    void NextEndLessEnemy();
    void SetEnemyDataByChallenge(int _difficulty, int _level);
    void AddEnemyListByChallenge();
    int GetEnemyObjByChallenge();
    int GetChallengeBossID();
    void NextChallengeTime();

    // Whether `boss` is the boss the wave routine brought for this stage, or a surplus boss
    // counted with it.
    bool IsStageBoss(const engine::GameObject* boss) const;
    // Counts `surplus`, a boss that `maker` made to fight beside it, with the current boss when
    // `maker` is the stage's boss or counted with it: the current boss is cleared only when
    // every one of them has died, each death lowering `_endless_number` once.
    void AddSurplusBoss(const engine::GameObject* maker, engine::GameObject* surplus);
    // The type of a wave or signal-gun crate: a whole number from 1 up to but not including 5,
    // each as likely.
    static ItemBoxType RandomItemBoxType();

    ENGINE_METHODS(EnemySpwanManager, Behaviour,
                   ENGINE_METHOD(EnemySpwanManager, StartInitNoAttackRole),
                   ENGINE_METHOD(EnemySpwanManager, GameComplete),
                   ENGINE_METHOD(EnemySpwanManager, PlayCameraAnimEffect),
                   ENGINE_METHOD(EnemySpwanManager, InitRandomItemBox))
    std::string ClassName() const override { return "EnemySpwanManager"; }

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    engine::Routine InitEnemy();
    engine::Routine GameOver();
    engine::Routine InitItemBox();
    engine::Routine InitNoAttackRole();
    engine::Routine InitEndLessEnemy();
    engine::Routine InitChallengeMonster();
    engine::Routine InitRole(int salvation);
    engine::Routine IsChallengeOver();
    // The index into the special stage's wave lengths and pauses: 0 endless, 1 otherwise.
    size_t EndLessIndex() const;
    // The level of a special-stage enemy at the current wave.
    int EndLessLevel() const;
    void StartChallengeWave();
    // The boss stage's next boss, different from the one before when the list allows.
    void BringNextBoss(engine::Vector3 point, int level);
    // The enemy container's child count.
    int ContainerCount() const;
    void MarkLastEnemies();
    // The current wave's wait, with a wait of zero moving on at the next frame.
    void SetWaveWait(float wait);
    // The captain the enemies chase now: the enemy manager's, else the one copied at start.
    engine::GameObject* CurrentCaptain() const;
    void FarEnemyCheck();
    // Places one enemy of `EnemyPrefab` and sets it up; none when there is no template.
    engine::GameObject* PlaceEnemy(int monsterId, engine::Vector3 point, int level);
    engine::GameObject* InstantiateEnemy(int monsterId, engine::Vector3 point);
    engine::GameObject* PlaceBoss(int bossKey, int bossId, engine::Vector3 point, int level);
    bool StageIsOver() const;
    int StageType() const;
    int StageLevel() const;
    // A spawner child drawn uniformly; none without children.
    engine::Transform* RandomChild() const;
    engine::Transform* EnemyParent() const;
    // Enemies that count against the cap (the opening ones and the wave spawns).
    std::vector<uint64_t> counted_;
    // Bosses counted with the current boss (see AddSurplusBoss).
    std::vector<engine::Ref<engine::GameObject>> surplus_bosses_;
};

// The spawner in the endless stage, the boss stage (one boss at a time, each different from the
// one before) and the challenge mode (levels back to back, medals per level, victory at the end).
#include <set>

#include "data/read_challenge_stage_data.h"
#include "data/read_special_stage_data.h"
#include "enemies/boss119.h"
#include "enemies/enemy_outside_calls.h"
#include "enemy_world.h"
#include "lobby/challenge_stage_manage.h"
#include "lobby/special_stage_data_manage.h"

namespace enemy_test {
namespace {

// Runs the enemy spawner frame by frame in a small simulated battle field and checks which enemies
// and bosses it brings, when, and at what strength. A test first writes the save data and calls
// InitStage through one of the start helpers, then calls StarCreateEnemy, then steps the world.
// What appears is read back from the children of the enemy container, either as newly seen objects
// or as the ones still alive. Kills go through EnemyHit, which drives the spawner's boss, wave and
// medal state that the tests compare.
class SpecialWaves : public ::testing::Test {
  protected:
    void SetUp() override { w.Launch(); }

    // Everything is written before InitStage because that call already prepares the first wave:
    // the endless test reads _people_number before StarCreateEnemy has run. In these tests type 1
    // is the endless stage and type 2 the boss stage.
    void StartSpecial(int type, int stageLevel, int stageId = 1001) {
        PlayerDataManage::_instance->_save_data.stage_level = stageLevel;
        auto& sp = SpecialStageDataManage::_instance->_save_data;
        sp.is_special_stage = true;
        sp.special_type = type;
        StageDataManage& s = w.Stage();
        s._stage_type = type;
        s._stage_now_id = stageId;
        s.InitStage();
    }
    void StartChallenge(int difficulty, int level) {
        auto& c = ChallengeStageManage::_instance->_save_data;
        c._difficulty = difficulty;
        c._level = level;
        c._is_open = true;
        c._open_time = engine::Clock::Now().ToString();  // a week just begun
        StageDataManage& s = w.Stage();
        s._stage_type = 3;
        s.InitStage();
    }
    // Tests edit the returned record in place and count on the spawner drawing from that same
    // object, so this must keep handing out the table's own record.
    std::shared_ptr<DataStruct::SpecialStageStruct> Special(int id = 1001) {
        return ReadSpecialStageData::_instance->GetStructData(id);
    }
    std::shared_ptr<DataStruct::ChallengeStageStruct> Challenge(int d, int l) {
        return ReadChallengeStageData::_instance->GetStructByLevel(d, l);
    }
    // Objects that joined the enemy container since the last call.
    std::vector<engine::Transform*> NewSpawns() {
        std::vector<engine::Transform*> out;
        for (engine::Transform* t : w.container->GetTransform()->Children())
            if (seen.insert(t->GetGameObject()->InstanceId()).second) out.push_back(t);
        return out;
    }
    // A reference enemy of `id` at `level`, to compare a spawned enemy's hit points with.
    int64_t HpAtLevel(int id, int level) {
        // The reference stands at 200, 200, beyond the ground, which ends at 120 on each axis. Its
        // id goes into seen so that NewSpawns does not report it as the spawner's work.
        EnemyControll* ref = w.MakeEnemy(id, Vector3(200, 0, 200), level);
        int64_t hp = ref->enemy_hp;
        seen.insert(ref->GetGameObject()->InstanceId());
        engine::Destroy(ref->GetGameObject());
        return hp;
    }

    EnemyWorld w;
    // Holds ids rather than pointers, because the address of a destroyed object can be used again
    // and a new spawn would then pass for an old one.
    std::set<uint64_t> seen;
};

TEST_F(SpecialWaves, EndlessWavesDrawTheirSizeSpreadTheirSpawnsAndLandASoldierOnEvenWaves) {
    StartSpecial(1, 40);  // 10 to 15 enemies a wave over 30 s, 5 s between waves
    int first = w.spawner->_people_number;
    EXPECT_GE(first, 10);
    EXPECT_LE(first, 15);
    // The wave's 30 s are shared evenly: 10 enemies come 3 s apart, 15 come 2 s apart.
    EXPECT_FLOAT_EQ(w.spawner->_people_cd, 30.0f / static_cast<float>(first));
    EXPECT_TRUE(w.LiveEnemies().empty());  // no opening enemies
    w.spawner->StarCreateEnemy();
    std::vector<float> times;
    size_t soldiers = w.squad->_soldiers.size();
    // Entry 0 is the squad before any wave and entry n the squad after wave n has ended, so four
    // waves leave five entries.
    std::vector<size_t> soldiersAtWave{soldiers};
    int wave = 0;
    // 150 s leaves room for four waves of 30 s with their 5 s pauses, about 140 s.
    for (int i = 0; i < static_cast<int>(150 / EnemyWorld::kDt) && wave < 4; ++i) {
        w.Step();
        for (engine::Transform* t : NewSpawns()) {
            if (wave == 0) times.push_back(engine::Time::GameTime());
            EXPECT_NE(t->GetComponent<EnemyControll>(), nullptr);  // no boss in the endless stage
        }
        // Comes after NewSpawns so that each arrival is recorded before it dies. Killing at every
        // step also keeps living enemies from piling up over the waves.
        w.KillAll();
        if (w.spawner->_wave_number != wave) {
            wave = w.spawner->_wave_number;
            w.Step();
            soldiersAtWave.push_back(w.squad->_soldiers.size());
        }
    }
    // Has to stop the test here, since the checks below index soldiersAtWave up to 4.
    ASSERT_EQ(wave, 4);
    ASSERT_EQ(static_cast<int>(times.size()), first);
    // Spawns can only land on a step of 0.05 s, so the tolerance of 0.06 allows one step of drift.
    for (size_t i = 1; i < times.size(); ++i)
        EXPECT_NEAR(times[i] - times[i - 1], 30.0f / static_cast<float>(first), 0.06f);
    // Waves 1 and 3 bring nobody, waves 2 and 4 one attacking soldier each.
    EXPECT_EQ(soldiersAtWave[1], soldiersAtWave[0]);
    EXPECT_EQ(soldiersAtWave[2], soldiersAtWave[1] + 1);
    EXPECT_EQ(soldiersAtWave[3], soldiersAtWave[2]);
    EXPECT_EQ(soldiersAtWave[4], soldiersAtWave[3] + 1);
}

TEST_F(SpecialWaves, EnemyLevelFollowsTheStageProgressAndTheWave) {
    struct Case {
        // At stage level 60 and wave 4 the endless stage expects level 59 and the boss stage 61.
        // Stage level 0 still expects level 1, the lowest case here.
        int type, stageLevel, wave, level;
    } cases[] = {{1, 40, 0, 37}, {1, 60, 4, 59}, {2, 60, 4, 61}, {1, 0, 1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " S " << c.stageLevel);
        StartSpecial(c.type, c.stageLevel);
        // Set after StartSpecial and before StarCreateEnemy, so the first enemy spawned already
        // takes its level from this wave.
        w.spawner->_wave_number = c.wave;
        auto rec = Special();
        rec->_monster_list = {{1001, 1}};  // one kind, so the hit points tell the level
        rec->_boss_list.clear();
        w.spawner->StarCreateEnemy();
        ASSERT_TRUE(w.RunUntil([&] { return !w.LiveEnemies().empty(); }, 10));
        EXPECT_EQ(w.LiveEnemies()[0]->enemy_hp, HpAtLevel(1001, c.level));
        // All cases share one world, so the old spawning has to end before the next case starts
        // its own. The 80 steps below then give the killed enemies 4 s.
        w.spawner->StopAllCoroutines();
        w.KillAll();
        w.Step(80);
    }
}

TEST_F(SpecialWaves, BossStageBringsTheNextBossOnlyWhenTheCurrentOneDies) {
    StartSpecial(2, 20);  // bosses 9001 and 9006 in equal weight
    w.spawner->StarCreateEnemy();
    std::vector<int> bosses;
    for (int kill = 0; kill < 5; ++kill) {
        ASSERT_TRUE(w.RunUntil([&] { return !w.LiveBosses().empty(); }, 30));
        w.StepSeconds(6);  // the next passes bring no second boss while this one lives
        ASSERT_EQ(w.LiveBosses().size(), 1u);
        BossBaseClass* b = w.LiveBosses()[0];
        bosses.push_back(b->_enemy_id);
        EXPECT_EQ(w.spawner->_boss_id, b->_enemy_id);
        b->EnemyHit(b->enemy_hp);
        // Checked without a step in between: the killing hit itself must free the boss slot and
        // remember the id.
        EXPECT_EQ(w.spawner->_boss_id, 0);
        EXPECT_EQ(w.spawner->_last_boss_id, bosses.back());
        for (EnemyControll* e : w.LiveEnemies()) e->EnemyHit(e->enemy_hp);
    }
    EXPECT_EQ(w.Stage().kill_boss, 5);
    // With two bosses of equal weight, independent draws would get through these four pairs
    // without a repeat only once in 16, so a pass points to the exclusion of the last boss.
    for (size_t i = 1; i < bosses.size(); ++i) EXPECT_NE(bosses[i], bosses[i - 1]);
}

TEST_F(SpecialWaves, BossStageCountsASplitBoss119AsOneBossClearedByItsLastClone) {
    StartSpecial(2, 20);
    auto rec = Special();
    rec->_boss_list = {{9001, 1}};
    w.spawner->StarCreateEnemy();
    // A first boss the stage brought and killed, then 119: the succession's own state.
    ASSERT_TRUE(w.RunUntil([&] { return !w.LiveBosses().empty(); }, 30));
    BossBaseClass* first = w.LiveBosses()[0];
    first->EnemyHit(first->enemy_hp);
    ASSERT_EQ(w.Stage().kill_boss, 1);
    // No step runs between the kill and this swap, so the next draw can only find 9109.
    rec->_boss_list = {{9109, 1}};
    ASSERT_TRUE(w.RunUntil([&] { return !w.LiveBosses().empty(); }, 30));
    auto* boss = w.LiveBosses()[0]->GetComponent<Boss119>();
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(w.spawner->_boss_id, 9109);
    const int wave = w.spawner->_wave_number;
    // Half plus one crosses the threshold: of 1000 hit points, 501 are taken and 499 remain.
    boss->EnemyHit(boss->enemy_max_hp / 2 + 1);  // past half: it splits
    ASSERT_TRUE(w.RunUntil([&] { return boss->is_death && w.LiveBosses().size() == 2; }, 6));
    std::vector<BossBaseClass*> clones = w.LiveBosses();
    // The original is marked dead by now, yet the split must not score as a kill.
    EXPECT_EQ(w.Stage().kill_boss, 1);

    clones[0]->EnemyHit(clones[0]->enemy_hp);
    EXPECT_EQ(w.Stage().kill_boss, 1);
    // The slot keeps the original's id while a clone lives, which is what holds back the next boss
    // and the next wave.
    EXPECT_EQ(w.spawner->_boss_id, 9109);
    EXPECT_EQ(w.spawner->_wave_number, wave);
    w.StepSeconds(6);  // the wave's passes bring no boss while a clone lives
    EXPECT_EQ(w.LiveBosses().size(), 1u);

    clones[1]->EnemyHit(clones[1]->enemy_hp);
    EXPECT_EQ(w.Stage().kill_boss, 2);
    EXPECT_EQ(w.spawner->_boss_id, 0);
    EXPECT_EQ(w.spawner->_last_boss_id, 9109);
    EXPECT_EQ(w.spawner->_wave_number, wave + 1);
    EXPECT_EQ(w.spawner->_endless_number, 0);
    // 9001 may come again because the last boss is now 9109.
    rec->_boss_list = {{9001, 1}};
    ASSERT_TRUE(w.RunUntil([&] { return !w.LiveBosses().empty(); }, 30));
    EXPECT_EQ(w.LiveBosses()[0]->_enemy_id, 9001);
}

TEST_F(SpecialWaves, ABossListOfZeroWeightsBringsNoBossAndAMissingTemplateSkipsTheSpawn) {
    StartSpecial(2, 20);
    for (auto& b : Special()->_boss_list) b._weight = 0;
    w.spawner->StarCreateEnemy();
    // Waiting for an ordinary enemy proves that spawning runs, so the lack of a boss comes from
    // the weights and not from an idle spawner.
    ASSERT_TRUE(w.RunUntil([&] { return !w.LiveEnemies().empty(); }, 10));
    w.StepSeconds(5);
    EXPECT_TRUE(w.LiveBosses().empty());
    // Without the template of the drawn monster nothing is built, and the cap gives the
    // place back.
    w.spawner->_stage_enemy_list.clear();
    size_t before = w.container->GetTransform()->ChildCount();
    int life = w.spawner->_life_number;
    w.StepSeconds(6);
    EXPECT_EQ(w.container->GetTransform()->ChildCount(), before);
    EXPECT_EQ(w.spawner->_life_number, life);
    EXPECT_TRUE(engine::Debug::Contains("spawn skipped"));
}

TEST_F(SpecialWaves, ChallengeLevelsFollowEachOtherPayMedalsAndTheLastOneWins) {
    StartChallenge(1, 14);
    auto rec = Challenge(1, 14);
    // Level 15 must be the last of difficulty 1: starting at 14 then covers one passage between
    // levels and one final victory.
    ASSERT_TRUE(rec && Challenge(1, 15) && !Challenge(1, 16));
    EXPECT_EQ(w.spawner->_challenge_monster_number, rec->_time_list[0]._people_number);
    w.spawner->StarCreateEnemy();
    int64_t medals = 0;
    for (int level = 14; level <= 15; ++level) {
        auto r = Challenge(1, level);
        int expected = 0, bossesExpected = 0;
        for (const auto& wave : r->_time_list) {
            expected += wave._people_number;
            // _is_boss is added as a number, not a flag: a wave holding 2 there brings two bosses.
            bossesExpected += wave._is_boss;
        }
        int monsters = 0, bosses = 0;
        bool ok = w.RunUntil(
            [&] {
                for (engine::Transform* t : NewSpawns()) {
                    if (auto* e = t->GetComponent<EnemyControll>()) {
                        ++monsters;
                        auto m = ReadMonsterData::_instance->GetStaticDataByID(e->_enemy_id);
                        // The product is made in float and cut to a whole number, because the
                        // comparison is exact: 101 times 1.5 gives 151.
                        EXPECT_EQ(e->enemy_hp,
                                  static_cast<int64_t>(static_cast<float>(m.HP) * r->HP_multiple));
                    } else {
                        ++bosses;
                    }
                }
                w.KillAll();
                // Also ends the last level, where the spawner's level goes from 15 back to 1.
                return w.spawner->_challenge_level != level;
            },
            200);
        ASSERT_TRUE(ok) << "level " << level;
        EXPECT_EQ(monsters, expected);
        EXPECT_EQ(bosses, bossesExpected);
        medals += r->Reward;
        // Medals add up over the run, so after level 15 the total holds both rewards.
        EXPECT_EQ(w.Stage().GetMeritNumber(), medals);
        if (level == 14) {
            EXPECT_EQ(ChallengeStageManage::_instance->_save_data._level, 15);
            EXPECT_EQ(EnemyCallTrace::Count("InitChallengeModelBossCaution"), 1);
            EXPECT_EQ(EnemyCallTrace::Count("ChallengeSettlementInterface"), 0);
        }
    }
    // The difficulty is cleared: the next one at level 1, saved, and the result opens.
    EXPECT_GE(EnemyCallTrace::Count("ChallengeSettlementInterface"), 1);
    EXPECT_EQ(ChallengeStageManage::_instance->_save_data._difficulty, 2);
    EXPECT_EQ(ChallengeStageManage::_instance->_save_data._level, 1);
    EXPECT_EQ(w.spawner->_challenge_difficulty, 2);
    EXPECT_EQ(w.spawner->_challenge_level, 1);
}

TEST_F(SpecialWaves, ChallengeWaveBringsMonsterAndBossTogetherWithoutRepeatsAndAZeroWaitMovesOn) {
    auto rec = Challenge(1, 1);
    // Edited before StartChallenge, which already takes the first wave's monster count. The first
    // wave has 6 monsters and 2 bosses over 12 s, hence a pass every 2 s; the second has no
    // monsters and 1 boss.
    rec->_time_list = {{6, 0, 2, 12, 0}, {0, 0, 1, 5, 0}};
    // One inner list per wave: the first wave must use both of its bosses, the second has only
    // 9002.
    rec->_boss_list = {{9001, 9006}, {9002}};
    StartChallenge(1, 1);
    w.spawner->StarCreateEnemy();
    float start = engine::Time::GameTime();
    std::vector<std::pair<float, bool>> spawns;
    std::vector<int> bossIds;
    ASSERT_TRUE(w.RunUntil(
        [&] {
            for (engine::Transform* t : NewSpawns()) {
                auto* b = t->GetComponent<BossBaseClass>();
                spawns.push_back({engine::Time::GameTime() - start, b != nullptr});
                if (b) bossIds.push_back(b->_enemy_id);
            }
            // 6 monsters, 2 bosses and the second wave's boss make 9. Nothing is killed here, so
            // the second wave has to start while the first one's enemies still live.
            return spawns.size() >= 9;
        },
        30));
    // Passes 2 s apart: monster and boss together twice, then four monsters.
    ASSERT_EQ(spawns.size(), 9u);
    // Entries 0 and 1 come at 2 s, 2 and 3 at 4 s, then one monster each at 6, 8, 10 and 12 s,
    // which makes entry 7 the last of the wave.
    EXPECT_NEAR(spawns[0].first, 2, 0.06f);
    EXPECT_TRUE(spawns[1].second);
    EXPECT_NEAR(spawns[1].first, 2, 0.06f);
    EXPECT_TRUE(spawns[3].second);
    EXPECT_NEAR(spawns[7].first, 12, 0.06f);
    ASSERT_EQ(bossIds.size(), 3u);
    EXPECT_NE(bossIds[0], bossIds[1]);
    // The second wave (a wait of zero before it) has only a boss, 0.1 s after it starts.
    EXPECT_EQ(bossIds[2], 9002);
    EXPECT_LT(spawns[8].first - spawns[7].first, 0.3f);
}

}  // namespace
}  // namespace enemy_test

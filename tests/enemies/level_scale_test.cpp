// Enemy and boss stats by level and by challenge multiples, set on objects made from their
// templates.
#include <algorithm>
#include <cmath>

#include "enemies/boss_common.h"
#include "enemy_world.h"

namespace enemy_test {
namespace {

struct Row {
    int level;
    float attack;  // factor
    float hp;
};

// Reference factors, computed from the band formulas in double precision.
double EnemyAttackRef(int l) {
    if (l == 0) return 0.25;
    if (l <= 20) return std::pow(1.125, l);
    // Each band starts from the value the one before it reached: 1.125^20 is 10.545094, so level
    // 21 gives 10.545094 x 1.1 = 11.5996. A changed growth rate therefore needs new constants in
    // all later bands.
    if (l <= 50) return 10.545094 * std::pow(1.1, l - 20);
    if (l <= 100) return 184.00569 * std::pow(1.075, l - 50);
    if (l <= 150) return 6843.1396 * std::pow(1.05, l - 100);
    return 78472.84 * std::pow(1.05, l - 150);
}
double HpRef(int l, bool boss) {
    // A boss skips the quarter and falls through to 1.13^0 = 1, its record's full health.
    if (l == 0 && !boss) return 0.25;
    if (l <= 50) return std::pow(1.13, l);
    if (l <= 100) return 450.73584 * std::pow(1.115, l - 50);
    if (l <= 150) return 104151.52 * std::pow(1.11, l - 100);
    return 19222720.0 * std::pow(1.12, l - 150);
}

class LevelScale : public ::testing::Test {
  protected:
    void SetUp() override { w.Launch(); }
    EnemyWorld w;
};

TEST_F(LevelScale, CommonEnemyStatsFollowTheLevelCurve) {
    // Monster 1001: HP 60, Attack 6.
    for (int level : {0, 1, 20, 21, 50, 51, 100, 101, 150, 151}) {
        EnemyControll* e = w.MakeEnemy(1001, Vector3(5, 0, 5), level);
        double att = EnemyAttackRef(level), hp = HpRef(level, false);
        // Attack is a whole number, so it may lie up to 1 below the reference: level 1 gives 6.75
        // and stores 6. At the highest levels single-precision error outgrows that, and the
        // relative 1e-5 takes over.
        EXPECT_NEAR(e->_attack, att * 6, std::max(1.0, att * 6 * 1e-5)) << "level " << level;
        EXPECT_NEAR(static_cast<double>(e->enemy_hp), hp * 60, hp * 60 * 1e-5 + 1)
            << "level " << level;
    }
}

TEST_F(LevelScale, LevelZeroIsAQuarterForEnemiesButNotForBosses) {
    EnemyControll* e = w.MakeEnemy(1001, Vector3(5, 0, 5), 0);
    EXPECT_EQ(e->enemy_hp, 15);  // 60 / 4
    EXPECT_EQ(e->_attack, 1);    // 6 / 4 = 1.5
    auto* b = w.MakeBoss<BossBaseClass>(9001, Vector3(10, 0, 10));
    b->SetBossData(9001, 0);
    EXPECT_EQ(b->enemy_max_hp, 2000);
    EXPECT_EQ(b->_attack, 22);
}

TEST_F(LevelScale, SegmentsJoinAtTheirBoundaries) {
    // Attack: 1.125^20 and 10.545094 x 1.1 at 21; hit points: 1.13^50 then 450.73584 x 1.115.
    EXPECT_NEAR(EnemyControll::AttackFactor(20), 10.545094f, 1e-3f);
    EXPECT_NEAR(EnemyControll::AttackFactor(21), 11.5996f, 1e-3f);
    EXPECT_NEAR(BossBaseClass::HpFactor(50), 450.74f, 0.05f);
    EXPECT_NEAR(BossBaseClass::HpFactor(51), 450.73584f * 1.115f, 0.05f);
    float h150 = EnemyControll::HpFactor(150), h151 = EnemyControll::HpFactor(151);
    // The ratio is compared because the values are near 19 million, where a fixed tolerance would
    // say little.
    EXPECT_NEAR(h151 / h150, 1.12, 0.02);
}

TEST_F(LevelScale, BossStatsByLevelAndChallengeMultiples) {
    const Row rows[] = {{0, 1, 1},  {20, 0, 0},  {21, 0, 0}, {50, 0, 0},
                        {51, 0, 0}, {150, 0, 0}, {151, 0, 0}};
    for (const Row& r : rows) {
        auto* b = w.MakeBoss<BossBaseClass>(9001, Vector3(10, 0, 10));
        b->SetBossData(9001, r.level);
        // EnemyAttackRef gives a quarter at level 0, which holds for common enemies only, so the
        // boss's factor of 1 is put in here.
        double att = r.level == 0 ? 1 : EnemyAttackRef(r.level);
        double hp = HpRef(r.level, true);
        EXPECT_NEAR(b->_attack, att * 22, std::max(1.0, att * 22 * 1e-5)) << r.level;
        EXPECT_NEAR(static_cast<double>(b->enemy_max_hp), hp * 2000, hp * 2000 * 1e-5 + 1)
            << r.level;
        // Setting the data also fills the boss up, so it starts at full health.
        EXPECT_EQ(b->enemy_hp, b->enemy_max_hp);
    }
    // Challenge: twice the record's health and three times its truncated attack, whatever
    // the level.
    auto* b = w.MakeBoss<BossBaseClass>(9001, Vector3(10, 0, 10));
    // Level 60 is set first to show that the challenge call replaces it: the results are 2 x 2000
    // and 3 x 22, with no level factor left.
    b->SetBossData(9001, 60);
    b->SetBossDataByChallenge(2, 3);
    EXPECT_EQ(b->enemy_max_hp, 4000);
    EXPECT_EQ(b->_attack, 66);
    EnemyControll* e = w.MakeEnemy(1004, Vector3(5, 0, 5), 40);
    e->SetChallengeData(1004, 4, 3.5f);
    EXPECT_EQ(e->enemy_hp, 600);
    EXPECT_EQ(e->_attack, 31);  // 9 x 3.5 = 31.5
}

TEST_F(LevelScale, RunClipFollowsTheRunningSpeed) {
    struct {
        int id;
        const char* clip;
    } cases[] = {{1001, "Run1"}, {1003, "Run2"}, {1005, "Run3"}, {1006, "Run1"}, {1008, "Run2"}};
    for (const auto& c : cases) {
        EnemyControll* e = w.MakeEnemy(c.id, Vector3(5, 0, 5), 3);
        EXPECT_EQ(e->_run_motion_name, c.clip) << c.id;
        auto* anim = e->GetComponent<engine::CrowdAnimationPlayer>();
        // The name alone would not do: the enemy's own animation player must hold a clip of that
        // name.
        EXPECT_TRUE(anim->HasClip(c.clip)) << c.id;
    }
}

}  // namespace
}  // namespace enemy_test

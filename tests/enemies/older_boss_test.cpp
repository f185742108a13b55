// The older boss controller in a scene: set-up by level (health that stays at the largest
// 32-bit value), one health a hit through the soldiers' damage rule, the health readout and the
// death, and the five skills its record's key chooses: 106's bursts, 107's leap, 108's and
// 109's throws at the middle of the skill clip, 110's summoning.
#include <climits>
#include <cmath>

#include "battle/enemies_calls.h"
#include "enemies/boss_blood.h"
#include "enemies/boss_boom_weapon.h"
#include "enemies/boss_controll.h"
#include "enemies/boss_jump.h"
#include "enemies/boss_venom_weapon.h"
#include "enemy_world.h"

namespace enemy_test {
namespace {

constexpr int kOlderKey = 111;  // the template that carries the older controller

class OlderBoss : public ::testing::Test {
  protected:
    void SetUp() override {
        w.Launch();
        EnemyWorld::SetHp(w.captain, 100000);
    }
    // The older controller's template set up with record `id` at `level`, as the spawner does.
    BossControll* Make(int id, Vector3 at, int level = 0) {
        GameObject* g = w.spawner->CreatBossZombiesByPoint(kOlderKey, at, id);
        if (!g) return nullptr;
        auto* b = g->GetComponent<BossControll>();
        if (level != 0) b->SetData(id, level);
        return b;
    }
    static void Hold(BossControll* b) {  // keeps a boss where it stands
        b->GetComponent<engine::NavMeshAgent>()->SetEnabled(false);
    }
    template <class F>
    float Lost(PlayerControll* pc, F fn) {
        float before = pc->_hp;
        fn();
        return before - pc->_hp;
    }
    template <class T>
    static int Count() {
        return static_cast<int>(GameObject::FindObjectsOfType<T>().size());
    }
    EnemyWorld w;
};

TEST_F(OlderBoss, HealthAndAttackScaleByLevelAndStayAtTheLargestValue) {
    const struct {
        int level;
        int hp;
        int attack;
    } rows[] = {
        {0, 30, 28},
        {4, static_cast<int>(std::pow(1.125f, 4.0f) * 30),
         static_cast<int>(std::pow(1.125f, 4.0f) * 28)},
        {150, static_cast<int>(std::pow(1.125f, 150.0f) * 30),
         static_cast<int>(std::pow(1.125f, 150.0f) * 28)},
        {160, INT_MAX, INT_MAX},  // 1.125^160 x 30 is past the 32-bit range: no wrap
        {400, INT_MAX, INT_MAX},
    };
    for (const auto& row : rows) {
        BossControll* b = Make(9011, Vector3(60, 0, 0), row.level);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->enemy_hp, row.hp) << row.level;
        EXPECT_EQ(b->enemy_max_hp, row.hp) << row.level;
        EXPECT_EQ(b->_attack, row.attack) << row.level;
        EXPECT_FLOAT_EQ(b->_skill_attack, 28) << row.level;  // the record's, unscaled
        EXPECT_FLOAT_EQ(b->GetComponent<BossBlood>()->allblood, static_cast<float>(row.hp));
    }
}

TEST_F(OlderBoss, StageBossTakesOneHealthAHitIsReadOutAndDiesOnItsLastHit) {
    BossControll* b = Make(9011, Vector3(40, 0, 0));
    ASSERT_NE(b, nullptr);
    w.spawner->_boss_gameobj = b->GetGameObject();
    w.Step();
    b->enemy_hp = b->enemy_max_hp = 10;
    b->GetComponent<BossBlood>()->InitBlood(10);
    GameObject* g = b->GetGameObject();
    EXPECT_EQ(w.spawner->GetBossMaxHP(), 10);
    for (int i = 0; i < 9; ++i) EXPECT_TRUE(BattleToEnemies::EnemyHit(g, 5000));
    EXPECT_EQ(b->enemy_hp, 1);
    EXPECT_EQ(w.spawner->GetBossHP(), 1);
    EXPECT_FLOAT_EQ(b->GetComponent<BossBlood>()->now_blood, 1);
    EXPECT_TRUE(b->is_hit);
    EXPECT_FALSE(b->is_death);
    EXPECT_FALSE(BattleToEnemies::IsDeadEnemy(g));
    const int kills = w.Stage().GetKillBOSS();
    BattleToEnemies::EnemyHit(g, 1);
    EXPECT_TRUE(b->is_death);
    EXPECT_TRUE(BattleToEnemies::IsDeadEnemy(g));  // the soldiers' search skips it
    EXPECT_EQ(w.Stage().GetKillBOSS(), kills + 1);
    EXPECT_EQ(w.spawner->GetBossHP(), 0);
    EXPECT_EQ(b->GetTransform()->Parent(), nullptr);  // out of the enemy container
    EXPECT_TRUE(w.spawner->CurrentSceneEnemy.empty());
    EXPECT_FALSE(b->GetComponent<engine::CapsuleCollider>()->Enabled());
    // Later hits lower its health and change nothing else.
    BattleToEnemies::EnemyHit(g, 1);
    EXPECT_EQ(b->enemy_hp, -1);
    EXPECT_EQ(w.Stage().GetKillBOSS(), kills + 1);
    w.StepSeconds(6.2f);
    EXPECT_FALSE(engine::Ref<GameObject>(g));  // removed 6 s after its death
}

TEST_F(OlderBoss, BombAndSlowDownLeaveItAlone) {
    BossControll* b = Make(9011, Vector3(10, 0, -10));
    ASSERT_NE(b, nullptr);
    w.Step();
    const int hp = b->enemy_hp;
    const float speed = b->_max_speed;
    w.enemyManager->FullScreenBoomb();
    w.enemyManager->PropSlowDoun();
    w.Step();
    EXPECT_EQ(b->enemy_hp, hp);
    EXPECT_FLOAT_EQ(b->_max_speed, speed);
}

TEST_F(OlderBoss, Kind106RunsAtDoubleSpeedForFiveSecondsInTen) {
    BossControll* b = Make(9006, Vector3(60, 0, 0), 4);  // record speeds 1.6 and 3.2
    ASSERT_NE(b, nullptr);
    const struct {
        float after;
        float min, max;
        bool effect;
    } rows[] = {{0, 3.2f, 6.4f, true},
                {5.1f, 1.6f, 3.2f, false},
                {5.0f, 3.2f, 6.4f, true},
                {5.0f, 1.6f, 3.2f, false}};
    for (const auto& row : rows) {
        w.StepSeconds(row.after);
        EXPECT_FLOAT_EQ(b->_min_speed, row.min);
        EXPECT_FLOAT_EQ(b->_max_speed, row.max);
        EXPECT_EQ(b->_skill_effect->ActiveSelf(), row.effect);
    }
}

TEST_F(OlderBoss, Kind107LeapsAtItsTargetAndWaitsWhileInTheAir) {
    BossControll* b = Make(9007, Vector3(12, 0, 0));  // the captain 12 away: within 15
    ASSERT_NE(b, nullptr);
    auto* jump = b->GetComponent<BossJump>();
    ASSERT_NE(jump, nullptr);
    w.Step();
    ASSERT_TRUE(jump->IsStartMove);
    EXPECT_TRUE(b->_is_used);
    EXPECT_TRUE(jump->TargetPosition == Vector3());
    EXPECT_FLOAT_EQ(jump->_weapon_attack, 30);
    EXPECT_FLOAT_EQ(jump->_weapon_boom, 10);
    float lost =
        Lost(w.captain, [&] { ASSERT_TRUE(w.RunUntil([&] { return !jump->IsStartMove; }, 5)); });
    EXPECT_LT(Vector3::Distance(b->GetTransform()->Position(), Vector3()), 3);
    EXPECT_GE(lost, 30);
    // No second leap inside the 5 s cooldown.
    w.StepSeconds(2);
    EXPECT_FALSE(jump->IsStartMove);
}

TEST_F(OlderBoss, Kinds108And109ThrowOncePerCooldownAtTheMiddleOfTheSkillClip) {
    const struct {
        int id;
        const char* shot;
    } rows[] = {{9008, "Prefab/Boss/Bomb"}, {9009, "Prefab/Boss/VenomBomb"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.id);
        BossControll* b = Make(row.id, Vector3(20, 0, 0));
        ASSERT_NE(b, nullptr);
        b->_skill_obj = engine::Resources::LoadPrefab(row.shot);
        Hold(b);
        w.Step(2);
        EXPECT_TRUE(b->_is_used);
        ASSERT_TRUE(b->_enemy_animator->GetCurrentAnimatorStateInfo(0).IsName("Skill"));
        EXPECT_FALSE(b->_is_used_skill);
        // The target moves before the throw: the shot goes where it is when the clip is half
        // played (0.8 s of 1.6 s).
        w.captain->GetTransform()->SetPosition(Vector3(0, 0, 4));
        ASSERT_TRUE(w.RunUntil([&] { return b->_is_used_skill; }, 2));
        EXPECT_GE(b->StateInfo.normalizedTime, 0.5f);
        auto shots = GameObject::FindObjectsOfType<BossBoomWeapon>();
        ASSERT_EQ(shots.size(), 1u);
        EXPECT_EQ(dynamic_cast<BossVenomWeapon*>(shots[0]) != nullptr, row.id == 9009);
        EXPECT_TRUE(shots[0]->TargetPosition == Vector3(0, 0, 4));
        EXPECT_FLOAT_EQ(shots[0]->_weapon_boom, 10);
        GameObject* mark = GameObject::Find("Boss_SkillMark(Clone)");
        ASSERT_NE(mark, nullptr);
        EXPECT_TRUE(mark->GetTransform()->Position() == Vector3(0, 0, 4));
        EXPECT_FLOAT_EQ(mark->GetTransform()->LocalScale().x, 10);
        w.StepSeconds(2.1f);
        EXPECT_EQ(GameObject::Find("Boss_SkillMark(Clone)"), nullptr);
        // One throw in the 5 s; the next after the cooldown.
        int thrown = 1;
        float seen = 0;
        while (seen < 5.5f) {
            bool before = b->_is_used_skill;
            w.Step();
            seen += EnemyWorld::kDt;
            if (!before && b->_is_used_skill) ++thrown;
        }
        EXPECT_EQ(thrown, 2);
        b->EnemyHit(1);
        b->enemy_hp = 0;
        b->EnemyDeath();
        w.StepSeconds(7);
    }
}

TEST_F(OlderBoss, Kind110SummonsThirtyMarkedEnemiesInThreeSeconds) {
    BossControll* b = Make(9010, Vector3(20, 0, 0));
    ASSERT_NE(b, nullptr);
    Hold(b);
    w.Step();
    EXPECT_TRUE(b->_is_used);
    EXPECT_TRUE(b->_skill_effect->ActiveSelf());
    w.StepSeconds(3.2f);
    auto live = w.LiveEnemies();
    EXPECT_EQ(live.size(), 30u);
    for (EnemyControll* e : live) {
        engine::Transform* mark = e->GetTransform()->Find("Boss_SummonMark(Clone)");
        ASSERT_NE(mark, nullptr);
        EXPECT_FLOAT_EQ(mark->LocalScale().x, 0.5f);
    }
    EXPECT_FALSE(b->_skill_effect->ActiveSelf());
    w.StepSeconds(10);
    EXPECT_EQ(w.LiveEnemies().size(), 30u);  // the next summoning only 15 s after the first
}

}  // namespace
}  // namespace enemy_test

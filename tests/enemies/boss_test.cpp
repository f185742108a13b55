// Each boss in a scene fights its pattern: the common boss's chase and blow, boss 6's bursts,
// boss 7's leap, boss 8's marked bomb, boss 9's venom bomb and boss 10's summoning; and the
// base's health bar, flash, slow-down and death.
#include "enemies/boss10.h"
#include "enemies/boss6.h"
#include "enemies/boss7.h"
#include "enemies/boss8.h"
#include "enemies/boss9.h"
#include "enemies/boss_blood.h"
#include "enemies/boss_common.h"
#include "enemies/boss_jump.h"
#include "enemy_world.h"

namespace enemy_test {
namespace {

class Bosses : public ::testing::Test {
  protected:
    void SetUp() override {
        w.Launch();
        EnemyWorld::SetHp(w.captain, 100000);
    }
    // Hit points lost by a soldier over the steps of `fn`.
    template <class F>
    float Lost(PlayerControll* pc, F fn) {
        float before = pc->_hp;
        fn();
        return before - pc->_hp;
    }
    void Hold(BossBaseClass* b) {  // keeps a boss where it stands
        b->GetComponent<engine::NavMeshAgent>()->SetEnabled(false);
    }
    EnemyWorld w;
};

TEST_F(Bosses, CommonBossRunsToASoldierStrikesInReachAndStandsWhileItAttacks) {
    auto* b = w.MakeBoss<BossCommon>(9001, Vector3(10, 0, 0));  // rate 2, range 3, run 20
    ASSERT_NE(b, nullptr);
    w.Step(2);
    EXPECT_EQ(b->_boss_state, BossBaseState::MOVE);
    EXPECT_FLOAT_EQ(b->GetComponent<engine::NavMeshAgent>()->Speed(), 3.0f);
    ASSERT_TRUE(w.RunUntil([&] { return b->is_attack_player; }, 10));
    // The attack animation plays: the boss stands, then strikes 0.2 s after the decision.
    EXPECT_TRUE(b->GetComponent<engine::NavMeshAgent>()->IsStopped());
    std::vector<float> strikes;
    float last = w.captain->_hp;
    int attackEnds = 0;
    bool attacking = true;
    for (int i = 0; i < static_cast<int>(8 / EnemyWorld::kDt); ++i) {
        w.Step();
        if (attacking && !b->is_attack_player) ++attackEnds;  // every attack state leaves
        attacking = b->is_attack_player;
        if (w.captain->_hp < last) {
            EXPECT_FLOAT_EQ(last - w.captain->_hp, 22);
            strikes.push_back(engine::Time::GameTime());
            last = w.captain->_hp;
        }
    }
    ASSERT_GE(strikes.size(), 3u);
    for (size_t i = 1; i < strikes.size(); ++i) EXPECT_NEAR(strikes[i] - strikes[i - 1], 2, 0.11f);
    EXPECT_GE(attackEnds, 3);
}

TEST_F(Bosses, CommonBossDecidesAtExactlyItsRangeButDoesNotHit) {
    auto* b = w.MakeBoss<BossCommon>(9001, Vector3(3, 0, 0));
    Hold(b);
    float lost = Lost(w.captain, [&] { w.StepSeconds(1); });
    EXPECT_EQ(b->_boss_state, BossBaseState::ATTACK);
    EXPECT_FLOAT_EQ(lost, 0);
}

TEST_F(Bosses, HealthBarReadsTheBossOwnHitPointsAndTheFlashLastsASecond) {
    auto* b = w.MakeBoss<BossCommon>(9001, Vector3(30, 0, 0));
    auto* bar = b->GetComponent<BossBlood>();
    b->EnemyHit(500);
    EXPECT_FLOAT_EQ(bar->ShownFraction(), 0.75f);
    EXPECT_FLOAT_EQ(b->_boss_mater->GetFloat("_Shine"), 1);
    w.StepSeconds(0.5f);
    b->EnemyHit(100);  // a running flash is not prolonged
    w.StepSeconds(0.6f);
    EXPECT_FALSE(b->is_hit);
    EXPECT_FLOAT_EQ(b->_boss_mater->GetFloat("_Shine"), 0);
    b->EnemyHit(5000);
    EXPECT_TRUE(b->is_death);
    EXPECT_FALSE(bar->Blood_Obj->ActiveSelf());
    EXPECT_EQ(b->_boss_state, BossBaseState::DEATH);
    int kills = w.Stage().kill_boss;
    b->EnemyHit(5);
    EXPECT_EQ(w.Stage().kill_boss, kills);
}

TEST_F(Bosses, Boss6RunsInBurstsOfFiveSeconds) {
    auto* b = w.MakeBoss<Boss6>(9006, Vector3(60, 0, 0));  // speeds 1.6 and 3.2
    ASSERT_NE(b, nullptr);
    EXPECT_FLOAT_EQ(b->_min_speed, 3.2f);
    EXPECT_FLOAT_EQ(b->_max_speed, 6.4f);
    EXPECT_TRUE(b->_skill_effect->ActiveSelf());
    w.StepSeconds(5.1f);
    EXPECT_FLOAT_EQ(b->_max_speed, 3.2f);
    EXPECT_FALSE(b->_skill_effect->ActiveSelf());
    w.StepSeconds(5.0f);
    EXPECT_FLOAT_EQ(b->_max_speed, 6.4f);
    EXPECT_TRUE(b->_skill_effect->ActiveSelf());
}

TEST_F(Bosses, Boss7LeapsOntoItsTargetAndBlastsTheSoldiersWhereItLands) {
    PlayerControll* near = w.AddSoldier(Vector3(2, 0, 0));
    EnemyWorld::SetHp(near, 10000);
    auto* b = w.MakeBoss<Boss7>(9007, Vector3(14, 0, 0));  // attack 30: 9.9 per landing
    ASSERT_NE(b, nullptr);
    auto* jump = b->GetComponent<BossJump>();
    w.Step();
    ASSERT_TRUE(jump->IsStartMove);
    EXPECT_TRUE(b->_is_used);
    float lostCaptain =
        Lost(w.captain, [&] { ASSERT_TRUE(w.RunUntil([&] { return !jump->IsStartMove; }, 5)); });
    float landed = engine::Time::GameTime();
    // Forty path points, one a frame; it lands short of the captain, near both soldiers.
    EXPECT_LT(Vector3::Distance(b->GetTransform()->Position(), Vector3()), 3);
    EXPECT_FLOAT_EQ(lostCaptain, 9);
    EXPECT_FALSE(b->GetComponent<engine::NavMeshAgent>()->IsStopped());
    // The next leap comes at the first pass after the 5 s from the take-off.
    float sinceTakeOff = b->_used_time;
    ASSERT_TRUE(w.RunUntil([&] { return jump->IsStartMove; }, 10));
    float gap = sinceTakeOff + engine::Time::GameTime() - landed;
    EXPECT_GE(gap, 5 - 0.06f);
    EXPECT_LE(gap, 5 + b->_attack_rate + 0.06f);
}

TEST_F(Bosses, Boss8MarksTheTargetAndItsBombBurstsThere) {
    auto* b = w.MakeBoss<Boss8>(9008, Vector3(25, 0, 0));  // attack 34: 11.22 per bomb
    ASSERT_NE(b, nullptr);
    Hold(b);
    w.Step(2);
    EXPECT_TRUE(b->_is_used);
    EXPECT_TRUE(b->_enemy_animator->GetCurrentAnimatorStateInfo(0).IsName("Skill"));
    EXPECT_TRUE(b->_skill_target_point == Vector3());
    GameObject* mark = GameObject::Find("Boss_SkillMark(Clone)");
    ASSERT_NE(mark, nullptr);
    EXPECT_FLOAT_EQ(mark->GetTransform()->LocalScale().x, 10);
    float lost = Lost(w.captain, [&] { w.StepSeconds(3); });
    EXPECT_TRUE(b->_is_used_skill);
    EXPECT_FLOAT_EQ(lost, 11);
    EXPECT_EQ(GameObject::Find("Bomb(Clone)"), nullptr);
}

TEST_F(Bosses, Boss8BombMissesASoldierWhoLeftTheMark) {
    auto* b = w.MakeBoss<Boss8>(9008, Vector3(25, 0, 0));
    Hold(b);
    w.Step();
    w.captain->GetTransform()->SetPosition(Vector3(-8, 0, 0));
    float lost = Lost(w.captain, [&] { w.StepSeconds(3); });
    EXPECT_FLOAT_EQ(lost, 0);
}

TEST_F(Bosses, Boss9VenomBombDamagesAndSlowsEverySoldierInItsBurst) {
    PlayerControll* other = w.AddSoldier(Vector3(1, 0, 1));
    EnemyWorld::SetHp(other, 10000);
    auto* b = w.MakeBoss<Boss9>(9009, Vector3(25, 0, 0));  // attack 30: 6 per bomb
    ASSERT_NE(b, nullptr);
    Hold(b);
    float lostOther = 0;
    float lost = Lost(w.captain, [&] { lostOther = Lost(other, [&] { w.StepSeconds(4); }); });
    EXPECT_FLOAT_EQ(lost, 6);
    EXPECT_FLOAT_EQ(lostOther, 6);
    EXPECT_TRUE(w.captain->IsInvoking("RecoverySpeed"));  // half speed for 10 s
    EXPECT_TRUE(other->IsInvoking("RecoverySpeed"));
}

TEST_F(Bosses, Boss10SummonsThirtyAndTakesThemWithItWhenItDies) {
    auto* b = w.MakeBoss<Boss10>(9010, Vector3(20, 0, 0));
    ASSERT_NE(b, nullptr);
    Hold(b);
    int life = w.spawner->_life_number;
    w.StepSeconds(3.5f);
    EXPECT_EQ(b->_all_call.size(), 30u);
    EXPECT_EQ(w.LiveEnemies().size(), 30u);
    EXPECT_FALSE(b->_skill_effect->ActiveSelf());
    for (const auto& f : b->_all_call)
        EXPECT_GE(Vector3::Distance(f->GetTransform()->Position(), Vector3()), 50 - 1.0f);
    EXPECT_EQ(w.spawner->_life_number, life);  // summons do not count against the cap
    w.StepSeconds(10);
    EXPECT_EQ(b->_all_call.size(), 30u);  // the next summoning only 15 s after the decision
    b->EnemyHit(b->enemy_hp);
    w.Step();
    EXPECT_TRUE(w.LiveEnemies().empty());
    EXPECT_EQ(w.spawner->_life_number, life);  // their deaths leave the cap alone too
}

TEST_F(Bosses, Boss10DyingMidSummoningEndsIt) {
    auto* b = w.MakeBoss<Boss10>(9010, Vector3(20, 0, 0));
    Hold(b);
    w.StepSeconds(1);
    size_t called = b->_all_call.size();
    EXPECT_GT(called, 5u);
    EXPECT_LT(called, 15u);
    b->EnemyHit(b->enemy_hp);
    w.StepSeconds(0.5f);
    EXPECT_EQ(b->_all_call.size(), called);
    EXPECT_FALSE(b->_skill_effect->ActiveSelf());
    EXPECT_TRUE(w.LiveEnemies().empty());
}

}  // namespace
}  // namespace enemy_test

// Bosses 120 and 121 in a scene: 120's dive onto where the captain stood and its charge that
// tramples the enemies in its path and turns hits away; 121's shield, walls behind its target
// and lunge at the captain; their attack-state hooks; and each skill ending when its target or
// the captain is gone or the stage is over.
#include "enemies/boss120.h"
#include "enemies/boss121.h"
#include "enemy_world.h"

namespace enemy_test {
namespace {

class DiveAndWallBosses : public ::testing::Test {
  protected:
    void SetUp() override {
        w.Launch();
        EnemyWorld::SetHp(w.captain, 100000);
    }
    static void Hold(BossBaseClass* b) {  // keeps a boss where it stands
        b->GetComponent<engine::NavMeshAgent>()->SetEnabled(false);
    }
    static float Flat(Vector3 a, Vector3 b) {
        a.y = b.y = 0;
        return Vector3::Distance(a, b);
    }
    template <class F>
    float Lost(PlayerControll* pc, F fn) {
        float before = pc->_hp;
        fn();
        return before - pc->_hp;
    }
    float Now() const { return engine::Time::GameTime(); }
    EnemyWorld w;
};

// ---------------------------------------------------------------- boss 120

TEST_F(DiveAndWallBosses, Boss120DivesOntoWhereTheCaptainStoodThreeSecondsIn) {
    auto* b = w.MakeBoss<Boss120>(9110, Vector3(20, 0, 0));  // the captain within 30
    ASSERT_NE(b, nullptr);
    PlayerControll* there = w.AddSoldier(Vector3(-6, 0, 6));
    EnemyWorld::SetHp(there, 10000);
    w.Step();
    ASSERT_TRUE(b->is_used_skill_1);
    const float start = Now();
    EXPECT_FALSE(b->CompareTag("Enemy"));  // out of the soldiers' aim while away
    w.StepSeconds(2.0f);
    EXPECT_GT(b->GetTransform()->Position().y, 20);
    w.captain->GetTransform()->SetPosition(Vector3(-6, 0, 5));  // where it stands at 3 s
    w.StepSeconds(1.2f);
    EXPECT_TRUE(b->_is_show_target);
    Vector3 centre;
    float radius = 0;
    ASSERT_TRUE(b->Telegraph(centre, radius));
    EXPECT_LT(Flat(centre, Vector3(-6, 0, 5)), 0.01f);
    EXPECT_FLOAT_EQ(radius, 5);
    w.captain->GetTransform()->SetPosition(Vector3(10, 0, -10));  // moved on: the spot stays
    EXPECT_NEAR(b->GetTransform()->Position().y, 60, 0.01f);
    float lost =
        Lost(there, [&] { ASSERT_TRUE(w.RunUntil([&] { return !b->is_used_skill_1; }, 4)); });
    EXPECT_NEAR(Now() - start, 5.5f, 0.12f);
    EXPECT_LT(Vector3::Distance(b->GetTransform()->Position(), Vector3(-6, 0, 5)), 0.01f);
    EXPECT_FLOAT_EQ(lost, static_cast<float>(b->_attack));  // within 5 of the landing
    EXPECT_TRUE(b->CompareTag("Enemy"));
}

TEST_F(DiveAndWallBosses, Boss120ChargesPastAFifthTakenTramplingEnemiesInItsPath) {
    auto* b = w.MakeBoss<Boss120>(9110, Vector3(-20, 0, 0));
    ASSERT_NE(b, nullptr);
    w.Step();
    b->_used_skill_1 = true;  // the dive cooling down: only the charge
    b->is_used_skill_1 = false;
    b->SetStarAI();
    b->GetTransform()->SetPosition(Vector3(-20, 0, 0));
    EnemyControll* inPath = w.MakeEnemy(1001, Vector3(-10, 0, 0.5f));
    EnemyControll* aside = w.MakeEnemy(1001, Vector3(-10, 0, 8));
    inPath->GetComponent<engine::NavMeshAgent>()->SetEnabled(false);
    aside->GetComponent<engine::NavMeshAgent>()->SetEnabled(false);
    const int64_t fifth = b->enemy_max_hp / 5;  // 1040
    b->EnemyHit(fifth);
    EXPECT_FALSE(b->is_used_skill_2);  // exactly a fifth is not enough
    b->EnemyHit(1);
    ASSERT_TRUE(b->is_used_skill_2);
    const int64_t hp = b->enemy_hp;
    const Vector3 end = b->_skill_2_target_point;
    EXPECT_NEAR(Vector3::Distance(end, Vector3(10, 0, 0)), 0, 0.01f);
    float lost = Lost(w.captain, [&] {
        for (int i = 0; i < 60; ++i) {
            b->EnemyHit(100);  // turned away while it charges
            w.Step();
        }
        ASSERT_TRUE(w.RunUntil([&] { return !b->is_used_skill_2; }, 2));
    });
    EXPECT_EQ(b->enemy_hp, hp);
    EXPECT_TRUE(inPath->is_death);
    EXPECT_FALSE(aside->is_death);
    EXPECT_GE(lost, static_cast<float>(b->_attack));  // trampled as it passed the captain
    EXPECT_LT(Vector3::Distance(b->GetTransform()->Position(), end), 0.05f);
    EXPECT_EQ(b->_skill_2_hp_number, 0);
}

TEST_F(DiveAndWallBosses, Boss120ChargeIsCancelledByABuildingInItsWay) {
    auto* b = w.MakeBoss<Boss120>(9110, Vector3(0, 0, 30));  // the building between, at z 20
    ASSERT_NE(b, nullptr);
    Hold(b);
    w.Step();
    b->_used_skill_1 = true;
    b->EnemyHit(b->enemy_max_hp / 5 + 1);
    EXPECT_FALSE(b->is_used_skill_2);
    EXPECT_FALSE(b->_used_skill_2);
    EXPECT_GT(b->_skill_2_hp_number * 5, static_cast<float>(b->enemy_max_hp));  // kept
}

TEST_F(DiveAndWallBosses, Boss120SkillsEndWhenTheCaptainIsGoneOrTheStageIsOver) {
    auto* b = w.MakeBoss<Boss120>(9110, Vector3(20, 0, 0));
    ASSERT_NE(b, nullptr);
    w.Step();
    ASSERT_TRUE(b->is_used_skill_1);
    w.StepSeconds(2.6f);        // hovering
    w.squad->_captain.Reset();  // no captain to follow: it hovers where it is
    const Vector3 over = b->GetTransform()->Position();
    w.StepSeconds(0.3f);
    EXPECT_LT(Flat(b->GetTransform()->Position(), over), 0.01f);
    w.Stage().is_stage_over = true;
    w.Step();
    EXPECT_FALSE(b->is_used_skill_1);
    EXPECT_NEAR(b->GetTransform()->Position().y, 0, 0.01f);  // back on the ground
    EXPECT_TRUE(b->CompareTag("Enemy"));
    const Vector3 at = b->GetTransform()->Position();
    w.StepSeconds(4);
    EXPECT_NEAR(b->GetTransform()->Position().y, 0, 0.01f);
    EXPECT_LT(Flat(b->GetTransform()->Position(), at), 3.0f);  // no flight resumes
}

// ---------------------------------------------------------------- boss 121

TEST_F(DiveAndWallBosses, Boss121ShieldRisesAtAFifthAndTurnsHitsAwayForTenSeconds) {
    auto* b = w.MakeBoss<Boss121>(9111, Vector3(60, 0, 0));  // no soldier in reach: no walls
    ASSERT_NE(b, nullptr);
    Hold(b);
    w.Step();
    const int64_t fifth = b->enemy_max_hp / 5;  // 1080
    b->EnemyHit(fifth - 1);
    EXPECT_FALSE(b->is_skill_1_effective);
    b->EnemyHit(1);  // exactly a fifth is enough
    ASSERT_TRUE(b->is_skill_1_effective);
    EXPECT_TRUE(b->is_used_skill_1);
    EXPECT_TRUE(b->_skill_1_effect->ActiveSelf());
    const int64_t hp = b->enemy_hp;
    b->EnemyHit(500);
    EXPECT_EQ(b->enemy_hp, hp);
    w.StepSeconds(1.6f);
    EXPECT_FALSE(b->is_used_skill_1);  // standing 1.5 s
    w.StepSeconds(8.6f);
    EXPECT_FALSE(b->is_skill_1_effective);  // down after 10 s
    b->EnemyHit(150);  // in the cooldown: does not count towards the next shield
    EXPECT_EQ(b->enemy_hp, hp - 150);
    w.StepSeconds(20);
    EXPECT_FALSE(b->_used_skill_1);
    EXPECT_EQ(b->_skill_1_hp_number, 0);
    b->EnemyHit(fifth - 1);
    EXPECT_FALSE(b->is_skill_1_effective);
}

TEST_F(DiveAndWallBosses, Boss121RaisesTwoWallsBehindItsTargetFacingIt) {
    auto* b = w.MakeBoss<Boss121>(9111, Vector3(8, 0, 0));  // the target 8 away
    ASSERT_NE(b, nullptr);
    Hold(b);
    w.Step();
    ASSERT_TRUE(b->is_used_skill_2);
    ASSERT_EQ(b->_skill_3_obj_list.size(), 1u);
    w.StepSeconds(1.55f);
    ASSERT_EQ(b->_skill_3_obj_list.size(), 2u);
    for (const auto& wall : b->_skill_3_obj_list) {
        ASSERT_TRUE(wall);
        EXPECT_NEAR(Flat(wall->GetTransform()->Position(), b->GetTransform()->Position()), 13,
                    0.01f);
        const Vector3 toBoss = b->GetTransform()->Position() - wall->GetTransform()->Position();
        EXPECT_GT(Vector3::Dot(wall->GetTransform()->Forward(), toBoss.Normalized()), 0.99f);
    }
    w.StepSeconds(1.6f);
    EXPECT_FALSE(b->_skill_3_obj_list[0]);  // the first wall is gone after its 3 s
    EXPECT_FALSE(b->is_used_skill_2);
}

TEST_F(DiveAndWallBosses, Boss121WallsAreFollowedByALungeAboutHalfTheTime) {
    auto* b = w.MakeBoss<Boss121>(9111, Vector3(8, 0, 0));
    ASSERT_NE(b, nullptr);
    Hold(b);
    w.Step();
    b->is_used_skill_1 = true;  // its own decisions wait: the test starts each walls skill
    int lunges = 0;
    const int runs = 24;
    for (int i = 0; i < runs; ++i) {
        b->_used_skill_2 = false;
        b->is_used_skill_3 = false;
        b->CancelInvoke("Skill_3_BOOM");
        b->GetTransform()->SetPosition(Vector3(8, 0, 0));
        b->StopCoroutine("CreateObstacle");
        b->UsedSkill2();
        ASSERT_TRUE(w.RunUntil([&] { return !b->is_used_skill_2; }, 4));
        lunges += b->is_used_skill_3;
    }
    EXPECT_GE(lunges, 5);
    EXPECT_LE(lunges, 19);
}

TEST_F(DiveAndWallBosses, Boss121LungesAtWhereTheCaptainStoodAndStrikesASecondLater) {
    PlayerControll* near = w.AddSoldier(Vector3(1, 0, 1));
    EnemyWorld::SetHp(near, 10000);
    auto* b = w.MakeBoss<Boss121>(9111, Vector3(60, 0, 0));
    ASSERT_NE(b, nullptr);
    Hold(b);
    w.Step();
    b->_skill_3_obj_list.emplace_back(b->GetGameObject());  // as after a walls skill
    b->UsedSkill3();
    ASSERT_TRUE(b->is_used_skill_3);
    w.captain->GetTransform()->SetPosition(Vector3(20, 0, 0));  // it aims where it stood
    float lost = Lost(near, [&] {
        ASSERT_TRUE(w.RunUntil([&] { return b->is_skill_3_end; }, 2));
        EXPECT_LT(Vector3::Distance(b->GetTransform()->Position(), Vector3()), 0.01f);
        ASSERT_TRUE(w.RunUntil([&] { return !b->is_used_skill_3; }, 1.2f));
    });
    EXPECT_FLOAT_EQ(lost, static_cast<float>(b->_attack));
}

TEST_F(DiveAndWallBosses, Boss121WallsAndLungeEndWhenTheyLoseTheirTargetOrTheStage) {
    PlayerControll* other = w.AddSoldier(Vector3(4, 0, 4));
    auto* b = w.MakeBoss<Boss121>(9111, Vector3(8, 0, 0));
    ASSERT_NE(b, nullptr);
    Hold(b);
    b->_target_obj = other->GetGameObject();
    w.Step();
    ASSERT_TRUE(b->is_used_skill_2);
    // The target goes: the second wall goes behind the nearest soldier left, the captain.
    engine::Destroy(other->GetTransform()->Parent()->GetGameObject());
    w.StepSeconds(1.55f);
    ASSERT_EQ(b->_skill_3_obj_list.size(), 2u);
    EXPECT_NEAR(
        Flat(b->_skill_3_obj_list[1]->GetTransform()->Position(), b->GetTransform()->Position()),
        13, 0.01f);
    w.StepSeconds(1.6f);
    EXPECT_FALSE(b->is_used_skill_2);
    b->is_used_skill_3 = false;  // whether a lunge followed is the draw's
    b->CancelInvoke("Skill_3_BOOM");
    // No captain: no lunge.
    w.squad->_captain.Reset();
    b->UsedSkill3();
    EXPECT_FALSE(b->is_used_skill_3);
    // The stage's end stops a lunge before its strike.
    w.squad->_captain = w.captain->GetComponent<Soldier>();
    b->UsedSkill3();
    ASSERT_TRUE(b->is_used_skill_3);
    w.Stage().is_stage_over = true;
    float lost = Lost(w.captain, [&] { w.StepSeconds(2.5f); });
    EXPECT_FALSE(b->is_used_skill_3);
    EXPECT_FLOAT_EQ(lost, 0);
}

// ---------------------------------------------------------------- attack hooks

TEST_F(DiveAndWallBosses, AttackHooksStopTheBossAndPlayEachMeleeEffectOncePerAttack) {
    auto* b120 = w.MakeBoss<Boss120>(9110, Vector3(40, 0, 0));
    auto* b121 = w.MakeBoss<Boss121>(9111, Vector3(-40, 0, 0));
    ASSERT_TRUE(b120 && b121);
    w.Step();
    b120->is_used_skill_2 = true;  // their own decisions wait: only the hooks act
    b121->is_used_skill_2 = true;
    for (int attack = 0; attack < 2; ++attack) {
        SCOPED_TRACE(attack);
        b120->_enemy_animator->SetTrigger("Attack");
        b121->_enemy_animator->SetTrigger("Attack");
        ASSERT_TRUE(
            w.RunUntil([&] { return b120->is_attack_player && b121->is_attack_player; }, 1));
        const float entered = Now();
        EXPECT_TRUE(b120->GetComponent<engine::NavMeshAgent>()->IsStopped());
        EXPECT_FALSE(b120->is_show_attack_1_effect);
        // 121's flag is cleared by its own attack decision, which waits here.
        b121->is_show_attack_effect = false;
        const struct {
            const bool* flag;
            float at;  // the mark times the 1.2 s clip
        } marks[] = {{&b120->is_show_attack_1_effect, 0.36f},
                     {&b120->is_show_attack_2_effect, 0.84f},
                     {&b121->is_show_attack_effect, 0.36f}};
        float seen[3] = {-1, -1, -1};
        for (int f = 0; f < 30; ++f) {
            w.Step();
            for (int i = 0; i < 3; ++i)
                if (seen[i] < 0 && *marks[i].flag) seen[i] = Now() - entered;
        }
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(seen[i], marks[i].at, 0.11f) << i;
        ASSERT_TRUE(w.RunUntil([&] { return !b120->is_attack_player; }, 2));
        EXPECT_FALSE(b120->GetComponent<engine::NavMeshAgent>()->IsStopped());
    }
}

}  // namespace
}  // namespace enemy_test

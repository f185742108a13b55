// The common enemy on the field: walking to the captain around a building, running once a
// soldier is in its search radius, biting in reach at its own rate (never while its opening
// delay runs), retargeting when its soldier dies, flinching at most once a second, dying.
#include "enemy_world.h"
#include "services/init_device_setting.h"

namespace enemy_test {
namespace {

// The margin of 0.2 shrinks the footprint on each side, so an enemy that brushes a wall while
// rounding a corner does not count as inside. Height is ignored: the test is on x and z alone.
bool InsideBuilding(Vector3 p) {
    Vector3 c = EnemyWorld::kBuilding, h = EnemyWorld::kBuildingSize * 0.5f;
    return std::fabs(p.x - c.x) < h.x - 0.2f && std::fabs(p.z - c.z) < h.z - 0.2f;
}

// GoogleTest builds a new fixture for each test, so each one gets its own world, and a kill count,
// switch or enemy set through it starts afresh in SetUp.
class CommonEnemy : public ::testing::Test {
  protected:
    void SetUp() override {
        w.Launch();
        // Many enemies still to come: without a soldier in reach an enemy walks.
        w.Stage()._all_enemy_number = 500;
    }
    EnemyWorld w;
};

TEST_F(CommonEnemy, WalksAroundTheBuildingToTheCaptain) {
    // The captain stands at the origin and the building lies between the two, so the straight line
    // leads through it and only a path around it passes.
    EnemyControll* e = w.MakeEnemy(1001, Vector3(0, 0, 35), 0);
    w.Step();
    bool crossed = false;
    // The condition doubles as a probe: each time it is polled it also notes whether the enemy is
    // inside the building. The flag is sticky, so a single crossing on the way still fails the
    // test after the enemy has arrived.
    bool arrived = w.RunUntil(
        [&] {
            Vector3 p = e->GetTransform()->Position();
            crossed = crossed || InsideBuilding(p);
            return Vector3::Distance(p, w.captain->GetTransform()->Position()) <= 1.8f;
        },
        60);
    EXPECT_TRUE(arrived);
    EXPECT_FALSE(crossed) << "walked through the building";
}

TEST_F(CommonEnemy, WalksOutsideItsSearchRadiusAndRunsInsideIt) {
    // About 56.6 from the captain, far beyond the radius of 14, so this one has to keep the
    // walking clip and speed.
    EnemyControll* far = w.MakeEnemy(1001, Vector3(-40, 0, -40), 0);
    EnemyControll* near = w.MakeEnemy(1001, Vector3(8, 0, -8), 0);  // 11.3 < Run_Range 14
    // Targets and clips are not settled on the first frame; half a second leaves time for an
    // enemy's first decision pass.
    w.StepSeconds(0.5f);
    auto* farAnim = far->GetComponent<engine::CrowdAnimationPlayer>();
    auto* nearAnim = near->GetComponent<engine::CrowdAnimationPlayer>();
    EXPECT_EQ(farAnim->CurrentClipName(), "Move");
    EXPECT_FLOAT_EQ(far->GetComponent<engine::NavMeshAgent>()->Speed(), 1.5f);
    EXPECT_EQ(nearAnim->CurrentClipName(), "Run1");
    EXPECT_FLOAT_EQ(near->GetComponent<engine::NavMeshAgent>()->Speed(), 3.0f);
    EXPECT_EQ(near->_target_obj.Get(), w.captain->GetGameObject());
}

TEST_F(CommonEnemy, BitesEveryAttackRateInReachButNotDuringItsDelay) {
    // Enough hit points to outlast all the bites of the run, at 10 each, so the captain's death
    // cannot cut the series short.
    EnemyWorld::SetHp(w.captain, 1000);
    EnemyControll* e = w.MakeEnemy(1001, Vector3(1, 0, 0), 5);  // attack 6 x 1.125^5 = 10
    e->_delay_attack = 2;
    e->GetComponent<engine::NavMeshAgent>()->SetEnabled(false);  // stands where it is
    std::vector<float> bites;
    float last = w.captain->_hp;
    // Stepping frame by frame dates each bite to within one frame. Two bites landing in the same
    // frame would show as a double loss and fail the comparison with the attack value.
    for (int i = 0; i < static_cast<int>(9.0f / EnemyWorld::kDt); ++i) {
        w.Step();
        if (w.captain->_hp < last) {
            bites.push_back(engine::Time::GameTime());
            EXPECT_FLOAT_EQ(last - w.captain->_hp, static_cast<float>(e->_attack));
            last = w.captain->_hp;
        }
    }
    // An assertion, not an expectation: the lines below read the first bite, and three bites give
    // at least two intervals to measure.
    ASSERT_GE(bites.size(), 3u);
    float start = bites.front() - 2.2f;  // the first pass 0.2 s after start waits the delay
    EXPECT_GE(bites.front() - start, 2.0f);
    for (size_t i = 1; i < bites.size(); ++i) EXPECT_NEAR(bites[i] - bites[i - 1], 2.0f, 0.06f);
    // 6 x 1.125^5 is 10.81; the whole-number attack drops the fraction.
    EXPECT_EQ(e->_attack, 10);
}

TEST_F(CommonEnemy, DelayedEnemyNeverBitesEarly) {
    EnemyWorld::SetHp(w.captain, 1000);
    EnemyControll* e = w.MakeEnemy(1001, Vector3(1, 0, 0), 0);
    e->_delay_attack = 2;
    e->GetComponent<engine::NavMeshAgent>()->SetEnabled(false);
    // Ends before the first bite can land: the delay alone takes these 2 s, and any loss of hit
    // points means it was cut short.
    w.StepSeconds(2.0f);
    EXPECT_FLOAT_EQ(w.captain->_hp, 1000);
}

TEST_F(CommonEnemy, TakesTheCaptainWhenItsSoldierDies) {
    // The enemy starts 1 from this soldier but 21 from the captain, so the soldier has to be its
    // first target.
    PlayerControll* s = w.AddSoldier(Vector3(20, 0, 0));
    EnemyControll* e = w.MakeEnemy(1001, Vector3(21, 0, 0), 0);
    w.StepSeconds(0.5f);
    ASSERT_EQ(e->_target_obj.Get(), s->GetGameObject());
    // Only the state changes; the soldier's object stays in the scene. The enemy must therefore
    // notice the death itself, not a vanished target, and do so within the single step that
    // follows.
    s->_soldier_base->_soldier_state = SoldierState::DEATH;
    w.Step();
    EXPECT_EQ(e->_target_obj.Get(), w.captain->GetGameObject());
    float before = Vector3::Distance(e->GetTransform()->Position(), Vector3());
    w.StepSeconds(3);
    // The origin is the captain's place. At the walking speed of 1.5 the enemy covers about 4.5 in
    // 3 s, so a gain of 3 leaves room for turning and starting off.
    EXPECT_LT(Vector3::Distance(e->GetTransform()->Position(), Vector3()), before - 3);
}

TEST_F(CommonEnemy, FlinchesAtMostOnceASecond) {
    EnemyControll* e = w.MakeEnemy(1004, Vector3(6, 0, 0), 0);  // 150 x 0.25 = 37 hit points
    w.StepSeconds(0.5f);
    // The expected push along +x holds only if the captain at the origin is the target.
    ASSERT_EQ(e->_target_obj.Get(), w.captain->GetGameObject());
    Vector3 before = e->GetTransform()->Position();
    e->EnemyHit(5);
    EXPECT_TRUE(e->is_hit);
    EXPECT_TRUE(e->is_Repel);
    w.Step(10);  // a knock-back takes 10 frames
    EXPECT_FALSE(e->is_Repel);
    EXPECT_NEAR(e->GetTransform()->Position().x, before.x + 1, 0.2f);  // straight away
    // Ten frames and 0.3 s after the first hit, still inside the second in which no new flinch may
    // start.
    w.StepSeconds(0.3f);
    e->EnemyHit(5);  // within the second: only the hit points
    EXPECT_FALSE(e->is_Repel);
    // 37 - 5 - 5: the second hit costs its full 5 although it causes no flinch.
    EXPECT_EQ(e->enemy_hp, 27);
    // The third hit comes more than a second after the first but only 0.8 s after the second. It
    // flinches only because a hit that caused no flinch does not restart the wait.
    w.StepSeconds(0.8f);
    e->EnemyHit(5);
    EXPECT_TRUE(e->is_Repel);
}

TEST_F(CommonEnemy, DiesOnceWithItsKillAndCoinsAndLeavesTheContainer) {
    EnemyControll* e = w.MakeEnemy(1001, Vector3(3, 0, 3), 0);
    w.Step();
    // Kills are compared with this earlier count, not with a fixed number.
    int kills = w.Stage().kill_enemy;
    e->EnemyHit(e->enemy_hp);  // exactly to 0 kills
    EXPECT_TRUE(e->is_death);
    EXPECT_EQ(w.Stage().kill_enemy, kills + 1);
    EXPECT_EQ(e->GetTransform()->Parent(), nullptr);
    EXPECT_FALSE(e->GetComponent<engine::CapsuleCollider>()->Enabled());
    // The body is still in the scene, so late hits and a second death call can reach it; neither
    // may count another kill.
    e->EnemyHit(10);
    e->EnemyDeath();
    EXPECT_EQ(w.Stage().kill_enemy, kills + 1);
    // This reference turns false once the object is destroyed, so it can be tested after the body
    // has gone, where a plain pointer would dangle.
    engine::Ref<GameObject> body(e->GetGameObject());
    w.StepSeconds(5.9f);
    EXPECT_TRUE(body);  // blood on: 3 s, then 3 more
    w.StepSeconds(0.3f);
    EXPECT_FALSE(body);
}

TEST_F(CommonEnemy, WithTheBloodSwitchOffTheBodyGoesAfterLittleMoreThanASecond) {
    // Switched before the enemy dies, since the death is what picks how long the body stays.
    InitDeviceSetting::_instance->ChangeOpenBlood();
    EnemyControll* e = w.MakeEnemy(1001, Vector3(3, 0, 3), 0);
    w.Step();
    engine::Ref<GameObject> body(e->GetGameObject());
    e->EnemyDeath();
    w.StepSeconds(1.0f);
    EXPECT_TRUE(body);
    w.StepSeconds(0.2f);
    EXPECT_FALSE(body);
    EXPECT_TRUE(GameObject::FindObjectsOfType<EnemyControll>().empty());
}

TEST_F(CommonEnemy, AnEnemyDyingOffScreenBurstsAndHidesAtOnce) {
    EnemyControll* e = w.MakeEnemy(1001, Vector3(100, 0, 100), 0);
    w.Step();
    engine::Ref<GameObject> body(e->GetGameObject());
    e->EnemyDeath();
    // No step runs between the death and these checks, so the hiding, the burst effect and its
    // sound must all happen inside the death call.
    EXPECT_FALSE(e->GetComponent<engine::MeshRenderer>()->Enabled());
    EXPECT_EQ(w.Stage()._death_enemy_effect.size(), 1u);
    EXPECT_FALSE(engine::AudioLog::Of("Enemy_BoomDeath").empty());
    // Gone within 3.1 s, about half the 6 s a body on screen stays with the blood on.
    w.StepSeconds(3.1f);
    EXPECT_FALSE(body);
}

TEST_F(CommonEnemy, CoinDropsFollowTheDropList) {
    // 1001 drops "1|25|0.5|2": a quarter of the deaths drop two coins of GetStageGold(1).
    int drops = 0, coins = 0;
    for (int i = 0; i < 200; ++i) {
        // Cleared for each enemy, so the count below belongs to this one death and not to the sum
        // of those before.
        EnemyCallTrace::Clear();
        EnemyControll* e = w.MakeEnemy(1001, Vector3(3, 0, 3), 0);
        e->EnemyDeath();
        int n = EnemyCallTrace::Count("SpawnCoin");
        EXPECT_TRUE(n == 0 || n == 2);
        coins += n;
        drops += n > 0;
        for (const auto& c : EnemyCallTrace::Entries())
            if (c.call == "SpawnCoin") {
                EXPECT_EQ(c.detail.substr(c.detail.size() - 2), " 1");  // GetStageGold(0.5 x 3)
            }
    }
    // At a quarter, 200 deaths give 50 drops on average with a deviation of about 6, so these
    // bounds lie some four to five deviations out: chance rarely reaches them, a wrong rate does.
    EXPECT_GT(drops, 25);
    EXPECT_LT(drops, 80);
    EXPECT_EQ(coins, drops * 2);
}

}  // namespace
}  // namespace enemy_test

// The bosses whose blows land through their clips, in a scene: the clip-event receiver's arc,
// rush, area blow and sounds; boss 122's leap, flame trail and frenzy; boss 123's slam, chop
// with its dash and rush; boss 124's homing shell, its copy and its summons; and the damage
// zone their flames and shells leave.
#include "enemies/boss122.h"
#include "enemies/boss123.h"
#include "enemies/boss124.h"
#include "enemies/boss_animator_controller.h"
#include "enemies/trail_damage_check_catch.h"
#include "enemy_world.h"

namespace enemy_test {
namespace {

// Step length for the tests that count frames, since an arc advances by one sample a step.
constexpr float kFrame = 1.0f / 60;

// With its agent off, a boss keeps the distance it was placed at, so the choice of skill stays
// predictable. Moves driven by the receiver still work: a held boss 123 covers its whole rush.
void Hold(BossBaseClass* b) {
    b->GetComponent<engine::NavMeshAgent>()->SetEnabled(false);
}
bool InState(BossBaseClass* b, const char* state) {
    return b->_enemy_animator->GetCurrentAnimatorStateInfo(0).IsName(state);
}
// Sets the state alone. The object and its hit points stay in the scene, so a query can still
// return this soldier and the boss itself has to look at the state.
void Kill(PlayerControll* pc) {
    pc->_soldier_base->_soldier_state = SoldierState::DEATH;
}

// Scene shared by the tests below. SetUp passes the options to the launch, so a derived fixture
// has to change them before it calls this SetUp. The captain's 100000 hit points keep him alive
// through the blows being measured.
class ClipBosses : public ::testing::Test {
  protected:
    void SetUp() override {
        w.Launch(options);
        EnemyWorld::SetHp(w.captain, 100000);
    }
    // Measures the loss across whatever `fn` steps. Calls can be nested to measure two soldiers
    // over the same steps. The soldier must still exist when `fn` returns, because his hit points
    // are read again.
    template <class F>
    static float Lost(PlayerControll* pc, F fn) {
        float before = pc->_hp;
        fn();
        return before - pc->_hp;
    }
    // A bare receiver on an object of its own.
    BossAnimatorController* Receiver(Vector3 at) {
        // No boss stands behind this receiver, so the tests fill in the attack, range, speed and
        // target that a boss would otherwise give it.
        GameObject* g = GameObject::Create("Receiver");
        g->GetTransform()->SetPosition(at);
        return g->AddComponent<BossAnimatorController>();
    }
    // Matches the detail as well as the call, whereas EnemyCallTrace::Count goes by the call name
    // alone.
    static int Count(const std::string& call, const std::string& detail) {
        int n = 0;
        for (const auto& e : EnemyCallTrace::Entries())
            if (e.call == call && e.detail == detail) ++n;
        return n;
    }

    FieldOptions options;
    EnemyWorld w;
};

// ---------------------------------------------------------------- clip-event receiver

TEST_F(ClipBosses, ArcHasItsApexAndVisitsOneSampleAFrameEndingShortOfTheTarget) {
    BossAnimatorController* a = Receiver(Vector3());
    a->SetTargetAndMove(Vector3(10, 0, 0), 30, 5);
    // The control point lies halfway to the target, at x = 10 / 2 = 5, raised by the height of 5.
    EXPECT_TRUE(a->RadianVector == Vector3(5, 5, 0));
    ASSERT_EQ(a->Points.size(), 30u);
    EXPECT_FALSE(a->_is_Bessel_Move);  // prepared, not moving
    a->StartMove();
    w.Step(1, kFrame);
    EXPECT_TRUE(a->GetTransform()->Position() == a->Points[2]);
    w.Step(27, kFrame);  // 28 steps: samples 2 to 29
    EXPECT_TRUE(a->_is_Bessel_Move);
    Vector3 end = a->GetTransform()->Position();
    // The last sample is a quadratic curve at t = 29/30: x = 10t = 9.67 and y = 10t(1 - t) = 0.32.
    // The arc therefore stops just short of the target and slightly above it.
    EXPECT_NEAR(end.x, 9.67f, 0.01f);
    EXPECT_NEAR(end.y, 0.32f, 0.01f);
    // This step finds no sample left: it clears the moving flag and leaves the position alone.
    w.Step(1, kFrame);
    EXPECT_FALSE(a->_is_Bessel_Move);
    EXPECT_TRUE(a->GetTransform()->Position() == end);
    // An arc that ran out keeps its index: a new start without an end ends at once.
    a->StartMove();
    w.Step(2, kFrame);
    EXPECT_TRUE(a->GetTransform()->Position() == end);
    // EndMove is what puts the index back to zero, so a clip has to send it before the next arc
    // can run.
    a->EndMove();
    EXPECT_EQ(a->point_index, 0);
}

TEST_F(ClipBosses, ArcWithoutSamplesDoesNotMove) {
    // Movement begins at sample 2, so two samples (0 and 1) are as good as none. A negative count
    // must give an empty list and not a huge size.
    for (int n : {0, -3, 2}) {
        SCOPED_TRACE(n);
        BossAnimatorController* a = Receiver(Vector3(1, 0, 1));
        a->SetTargetAndMove(Vector3(10, 0, 0), n, 5);
        EXPECT_EQ(a->Points.size(), static_cast<size_t>(std::max(n, 0)));
        a->StartMove();
        w.Step(3, kFrame);
        EXPECT_FALSE(a->_is_Bessel_Move);
        EXPECT_TRUE(a->GetTransform()->Position() == Vector3(1, 0, 1));
    }
}

TEST_F(ClipBosses, RushKeepsItsHeightAndAppliesOnlyTheFlatPartOfItsDirection) {
    // A `covered` of 0 does not mean standing still; it selects the looser check below, which asks
    // just for a shorter way than on flat ground.
    const struct {
        float targetHeight;
        float covered;
    } cases[] = {{0, 7.5f}, {20, 0}};  // 0.5 s at 15; less when the target stands higher
    for (const auto& c : cases) {
        SCOPED_TRACE(c.targetHeight);
        BossAnimatorController* a = Receiver(Vector3(-30, 0, -30));
        GameObject* target = GameObject::Create("RushTarget");
        target->GetTransform()->SetPosition(Vector3(0, c.targetHeight, -30));
        a->_move_target_obj = target;
        a->_move_speed = 15;
        a->StartForwardMove();
        w.Step(30, kFrame);
        a->EndForwardMove();
        w.Step(5, kFrame);
        const float covered = a->GetTransform()->Position().x + 30;
        // On the flat, 30 steps of 1/60 s at 15 a second give 7.5. With the target 30 away and 20
        // up, the flat share of the direction starts at 30 / 36.1 = 0.83, so about 6.2 is covered,
        // under the limit of 6.75.
        if (c.covered > 0)
            EXPECT_NEAR(covered, c.covered, 0.05f);
        else
            EXPECT_LT(covered, 7.5f * 0.9f);
        EXPECT_FLOAT_EQ(a->GetTransform()->Position().y, 0);
        // Both objects go before the next case, so that no receiver or target is left over from
        // this one.
        engine::Destroy(a->GetGameObject());
        engine::Destroy(target);
        w.Step();
    }
}

// The three endings are 0 for a removed soldier, 1 for a dead one and 2 for a finished stage.
TEST_F(ClipBosses, RushEndsWhenItsTargetIsGoneOrDeadOrTheStageIsOver) {
    for (int ending = 0; ending < 3; ++ending) {
        SCOPED_TRACE(ending);
        BossAnimatorController* a = Receiver(Vector3(-30, 0, -30));
        PlayerControll* s = w.AddSoldier(Vector3(0, 0, -30));
        a->_move_target_obj = s->GetGameObject();
        a->_move_speed = 15;
        a->StartForwardMove();
        w.Step(10, kFrame);
        // The soldier's control sits on a child object, so the parent is destroyed to remove him
        // whole.
        if (ending == 0) engine::Destroy(s->GetTransform()->Parent()->GetGameObject());
        if (ending == 1) Kill(s);
        if (ending == 2) w.Stage().is_stage_over = true;
        // Two steps give the receiver time to notice the ending; the position taken after them
        // must then hold for ten more.
        w.Step(2, kFrame);
        const Vector3 stopped = a->GetTransform()->Position();
        w.Step(10, kFrame);
        EXPECT_FALSE(a->_is_forward_move);
        EXPECT_TRUE(a->GetTransform()->Position() == stopped);
        // The flag belongs to the stage, which all three passes share; left set, it would end the
        // next rush for the wrong reason.
        w.Stage().is_stage_over = false;
        engine::Destroy(a->GetGameObject());
        w.Step();
    }
}

// From the blow's centre at (-2, 0, 0) the inner soldiers stand 2, 2.8 and 3 away and the outer
// one 10, against a range of 7. Each one inside drops from 1000 to 963.
TEST_F(ClipBosses, SphereHitStrikesEverySoldierWithinItsRange) {
    std::vector<PlayerControll*> inside = {w.captain, w.AddSoldier(Vector3(-4, 0, -2)),
                                           w.AddSoldier(Vector3(-2, 0, 3))};
    PlayerControll* outside = w.AddSoldier(Vector3(-12, 0, 0));
    for (PlayerControll* pc : inside) EnemyWorld::SetHp(pc, 1000);
    EnemyWorld::SetHp(outside, 1000);
    BossAnimatorController* a = Receiver(Vector3(-2, 0, 0));
    a->_boss_attack = 37;
    a->_boss_range = 7;
    a->SphereHit();
    for (PlayerControll* pc : inside) EXPECT_FLOAT_EQ(pc->_hp, 963);
    EXPECT_FLOAT_EQ(outside->_hp, 1000);
}

TEST_F(ClipBosses, SoundEventsPlayByExactNameAndALoopEndsWithItsBoss) {
    BossAnimatorController* a = Receiver(Vector3());
    EnemyCallTrace::Clear();
    a->PlayAudio("Boss_attack1");
    a->PlayAudio("boss_attack1");  // wrong letter case: unknown
    EXPECT_EQ(Count("PlayEffecctSound", "Boss_attack1"), 1);
    // Counting by call name shows that the misspelt request played nothing under another name
    // either; it left a log line instead.
    EXPECT_EQ(EnemyCallTrace::Count("PlayEffecctSound"), 1);
    EXPECT_EQ(testing_support::DataWorld::CountLog("boss_attack1:音效不存在"), 1);
    a->PlaySustainAudio("boss冲锋");
    EXPECT_EQ(Count("PlayEffecctSoundLoop", "boss冲锋"), 1);
    a->StopSustainAudio("boss冲锋");
    EXPECT_EQ(Count("StopLoopAudioSound", "boss冲锋"), 1);
    // A loop whose stop the clip never sent ends with its object.
    a->PlaySustainAudio("boss冲锋");
    engine::Destroy(a->GetGameObject());
    w.Step();
    // One stop came from the clip's own event, the second from the destruction of the object.
    EXPECT_EQ(Count("StopLoopAudioSound", "boss冲锋"), 2);
}

TEST_F(ClipBosses, AgentAndIdleEventsReachTheBoss) {
    auto* b = w.MakeBoss<Boss122>(9112, Vector3(60, 0, 60));
    ASSERT_NE(b, nullptr);
    w.Step();
    BossAnimatorController* a = b->_boss_animator.Get();
    ASSERT_NE(a, nullptr);
    auto* agent = b->GetComponent<engine::NavMeshAgent>();
    a->DisableAgent();
    EXPECT_TRUE(agent->IsStopped());
    a->EnableAgent();
    EXPECT_FALSE(agent->IsStopped());
    b->_enemy_animator->Play("Skill_2");
    w.Step();
    // An argument of 3 leaves the running state alone, while -1 sends the boss back to Idle.
    a->AnimationResponseState(3);
    w.Step();
    EXPECT_TRUE(InState(b, "Skill_2"));
    a->AnimationResponseState(-1);
    w.Step();
    EXPECT_TRUE(InState(b, "Idle"));
}

// ---------------------------------------------------------------- damage zone

TEST_F(ClipBosses, DamageZoneTicksOnLivingSoldiersInsideSlowsThemAndGoes) {
    PlayerControll* dead = w.AddSoldier(Vector3(1, 0, 0));
    EnemyWorld::SetHp(dead, 1000);
    Kill(dead);
    GameObject* g = engine::Instantiate(engine::Resources::LoadPrefab("Prefab/Boss/Boss122_Flame"),
                                        Vector3(), engine::Quaternion());
    auto* zone = g->GetComponent<TrailDamageCheckCatch>();
    ASSERT_NE(zone, nullptr);
    // The first three arguments are the life in seconds, the damage of a tick and the radius.
    zone->Init(5, 30, 3, 0);
    float lost = Lost(w.captain, [&] { w.StepSeconds(1.01f, 0.02f); });
    // Whole ticks of 30 are the sole source of loss. In 1.01 s there is room for four or five of
    // them, hence 120 to 150.
    EXPECT_FLOAT_EQ(std::fmod(lost, 30), 0);
    EXPECT_GE(lost, 120);  // a tick every 0.22 s of fixed steps
    EXPECT_LE(lost, 150);
    EXPECT_TRUE(w.captain->_is_down_speed);
    EXPECT_FLOAT_EQ(dead->_hp, 1000);
    // Together with the first 1.01 s this makes 5.21 s, just past the zone's life of 5 s.
    w.StepSeconds(4.2f);
    EXPECT_EQ(GameObject::FindObjectOfType<TrailDamageCheckCatch>(), nullptr);
}

// ---------------------------------------------------------------- boss 122

TEST_F(ClipBosses, Boss122LeapsOntoASoldierWithinTwentyAndStrikesWhereItLands) {
    auto* b = w.MakeBoss<Boss122>(9112, Vector3(15, 0, 0));  // attack 24
    ASSERT_NE(b, nullptr);
    w.Step();
    ASSERT_TRUE(b->_used_skill_1);
    // The two flags differ: `_used_skill_1` is true while the leap is being performed,
    // `_is_used_skill_1` while its cooldown runs. The other skills follow the same pattern, and
    // tests set the second flag to keep a skill out of the choice.
    EXPECT_TRUE(b->_is_used_skill_1);
    EXPECT_TRUE(InState(b, "Skill_1"));
    BossAnimatorController* a = b->_boss_animator.Get();
    EXPECT_FLOAT_EQ(a->_boss_range, 7);
    EXPECT_EQ(a->_boss_attack, 24);
    EXPECT_EQ(a->Points.size(), 30u);
    EXPECT_NEAR(a->RadianVector.y, 5, 1e-4f);
    // The clip's arc, one sample a frame, and its landing blow.
    float lost = Lost(w.captain, [&] { w.StepSeconds(1.2f, kFrame); });
    // Exactly one blow: a second hit in the same leap would show as 48.
    EXPECT_FLOAT_EQ(lost, 24);
    EXPECT_LT(Vector3::Distance(b->GetTransform()->Position(), Vector3()), 2);
    EXPECT_TRUE(b->GetComponent<engine::NavMeshAgent>()->IsStopped());
    // About 2.05 s after the start the leap has ended and the boss may choose again.
    w.StepSeconds(0.85f, kFrame);
    EXPECT_FALSE(b->_used_skill_1);
}

TEST_F(ClipBosses, Boss122WithNobodyNearLaysItsFlameTrailThenItsFrenzy) {
    auto* b = w.MakeBoss<Boss122>(9112, Vector3(40, 0, 0));
    ASSERT_NE(b, nullptr);
    Hold(b);
    // An attack that does not divide evenly shows the rounding: 101 x 0.3 = 30.3, which becomes 30
    // in the flames.
    b->_attack = 101;
    w.Step();
    ASSERT_TRUE(b->_used_skill_2);
    EXPECT_TRUE(InState(b, "Skill_2"));
    EXPECT_FALSE(b->_used_skill_3);  // the wind-up holds the loop
    w.StepSeconds(2.05f);
    EXPECT_FALSE(b->_used_skill_2);
    // The trail's 10 s start when the wind-up ends, not when the skill is chosen, so almost all of
    // them are left here.
    EXPECT_GT(b->_skill_2_buff_time, 9.8f);
    // The frenzy at the next free pass, while the flames burn.
    ASSERT_TRUE(w.RunUntil([&] { return b->_used_skill_3; }, 0.3f));
    EXPECT_TRUE(b->_is_used_skill_3);
    auto flames = GameObject::FindObjectsOfType<TrailDamageCheckCatch>();
    ASSERT_FALSE(flames.empty());
    EXPECT_EQ(flames.front()->m_Damage, 30);  // 101 x 0.3
    EXPECT_FLOAT_EQ(flames.front()->m_DamageRadius, 3);
    w.StepSeconds(2.05f);
    EXPECT_FALSE(b->_used_skill_3);
    // The frenzy works the same way: its 5 s begin once its own wind-up is over.
    EXPECT_GT(b->_skill_3_buff_time, 4.8f);
    w.StepSeconds(8);
    // About 50 flames over the 10 s, each burning 5 s; then no more.
    EXPECT_LE(b->_skill_2_buff_time, 0);
    EXPECT_GE(GameObject::FindObjectsOfType<TrailDamageCheckCatch>().size(), 20u);
    // Longer than one flame burns, so a flame still found here would have been laid after the
    // trail ended.
    w.StepSeconds(5.2f);
    EXPECT_TRUE(GameObject::FindObjectsOfType<TrailDamageCheckCatch>().empty());
}

TEST_F(ClipBosses, Boss122FrenzyLeapsAgainAsSoonAsEachLeapEnds) {
    auto* b = w.MakeBoss<Boss122>(9112, Vector3(12, 0, 0));
    ASSERT_NE(b, nullptr);
    // The leap's cooldown clock is put back to zero so that it cannot run out by itself during the
    // test, and the other two skills are cooling so that they cannot take the turn. The 5 s of
    // frenzy outlast the first leap and the wait after it.
    b->_is_used_skill_1 = true;  // leap cooling, frenzy on
    b->_used_skill_1_time = 0;
    b->_skill_3_buff_time = 5;
    b->_is_used_skill_2 = b->_is_used_skill_3 = true;
    w.Step();
    ASSERT_TRUE(b->_used_skill_1);
    w.StepSeconds(2.1f);
    // The second leap needs no cooldown: within 0.1 s of the first one's end.
    ASSERT_TRUE(w.RunUntil([&] { return b->_used_skill_1; }, 0.2f));
}

TEST_F(ClipBosses, Boss122LeapsAtTheFirstLivingSoldierTheQueryReturns) {
    // Moved 60 away from the boss, the captain is beyond the leap's reach of twenty and cannot
    // become its target.
    w.captain->GetTransform()->SetPosition(Vector3(-40, 0, 0));
    PlayerControll* dead = w.AddSoldier(Vector3(0, 0, 0));
    Kill(dead);
    PlayerControll* first = w.AddSoldier(Vector3(20, 0, 15));   // 15 away
    PlayerControll* nearer = w.AddSoldier(Vector3(20, 0, -5));  // 5 away, made later
    auto* b = w.MakeBoss<Boss122>(9112, Vector3(20, 0, 0));
    ASSERT_NE(b, nullptr);
    w.Step();
    ASSERT_TRUE(b->_used_skill_1);
    // The aim is the farther soldier's place, 15 away, although another stands 5 away: the order
    // of the query decides, not the distance.
    const Vector3 aim = b->_boss_animator->TargetPosition;
    EXPECT_TRUE(aim == first->GetTransform()->Position());
    (void)nearer;
}

TEST_F(ClipBosses, Boss122DeadSoldierNearbyStartsNoLeap) {
    w.captain->GetTransform()->SetPosition(Vector3(-40, 0, 0));
    PlayerControll* dead = w.AddSoldier(Vector3(10, 0, 0));
    Kill(dead);
    auto* b = w.MakeBoss<Boss122>(9112, Vector3(20, 0, 0));
    ASSERT_NE(b, nullptr);
    w.Step();
    // The dead soldier is well within twenty, yet the boss acts as if nobody were near and lays
    // its trail.
    EXPECT_FALSE(b->_used_skill_1);
    EXPECT_TRUE(b->_used_skill_2);
}

// ---------------------------------------------------------------- boss 123

TEST(ClipBossChoice, Boss123ChoosesItsSkillInOrderByDistanceAndSoldierState) {
    // A cooling flag takes a skill out of the choice, so each row reaches the skill it names. The
    // first skill that is ready and finds a soldier in its reach wins.
    const struct {
        const char* name;
        float soldierAt;  // distance of the test soldier from the boss
        bool soldierDead;
        bool slamCooling, chopCooling;
        int skill;  // 1 slam, 2 chop at once, 20 dash, 3 rush, 0 none
    } cases[] = {
        {"slam at 8", 8, false, false, false, 1},
        {"chop at once at 6", 6, false, true, false, 2},
        {"dash at 14", 14, false, true, false, 20},
        {"rush at 15", 15, false, true, true, 3},
        {"dead soldier sets off the slam", 5, true, false, false, 1},
        {"dead soldier draws no chop or rush", 5, true, true, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new world for each row, so cooldowns and soldiers do not carry over.
        EnemyWorld world;
        world.Launch();
        // At 90 from the boss the captain plays no part, which leaves the test soldier as the one
        // who decides.
        world.captain->GetTransform()->SetPosition(Vector3(-60, 0, 0));
        PlayerControll* s = world.AddSoldier(Vector3(30 - c.soldierAt, 0, 0));
        if (c.soldierDead) Kill(s);
        auto* b = world.MakeBoss<Boss123>(9113, Vector3(30, 0, 0));
        ASSERT_NE(b, nullptr);
        Hold(b);
        b->_is_used_skill_1 = c.slamCooling;
        b->_is_used_skill_2 = c.chopCooling;
        world.Step();
        BossAnimatorController* a = b->_boss_animator.Get();
        EXPECT_EQ(b->_used_skill_1, c.skill == 1);
        // The dash is the opening part of the chop skill, so both set `_used_skill_2`;
        // `_is_skill_2_buff` tells them apart.
        EXPECT_EQ(b->_used_skill_2, c.skill == 2 || c.skill == 20);
        EXPECT_EQ(b->_is_skill_2_buff, c.skill == 20);
        EXPECT_EQ(b->_used_skill_3, c.skill == 3);
        if (c.skill == 1) {
            EXPECT_TRUE(InState(b, "Skill_1"));
            EXPECT_FLOAT_EQ(a->_boss_range, 15);
        }
        if (c.skill == 2) {
            EXPECT_TRUE(InState(b, "Skill_2"));
            EXPECT_FLOAT_EQ(a->_boss_range, 10);
            EXPECT_EQ(a->Points.size(), 30u);
        }
        if (c.skill == 20) {
            EXPECT_FALSE(InState(b, "Skill_2"));
            // The dash's 10 s already lose one step in the very step that starts them.
            EXPECT_FLOAT_EQ(b->_skill_2_buff_time, 10 - EnemyWorld::kDt);
        }
        if (c.skill == 3) {
            EXPECT_TRUE(InState(b, "Skill_3"));
            EXPECT_EQ(a->_move_target_obj.Get(), s->GetGameObject());
            EXPECT_FLOAT_EQ(a->_move_speed, 15);
            EXPECT_FLOAT_EQ(a->_boss_range, 10);
        }
        if (c.skill == 0) {
            EXPECT_EQ(b->_boss_state, BossBaseState::MOVE);
        }
    }
}

TEST_F(ClipBosses, Boss123SlamStrikesEverySoldierWithinFifteenAndItsClipEndsIt) {
    // This soldier is 13 away and the captain 8, both within the slam's 15, so one clip event has
    // to hit both.
    PlayerControll* far = w.AddSoldier(Vector3(8, 0, 13));  // 13 from the boss
    EnemyWorld::SetHp(far, 1000);
    auto* b = w.MakeBoss<Boss123>(9113, Vector3(8, 0, 0));
    ASSERT_NE(b, nullptr);
    Hold(b);
    float lostFar = 0;
    float lost = Lost(w.captain, [&] { lostFar = Lost(far, [&] { w.StepSeconds(1); }); });
    EXPECT_FLOAT_EQ(lost, 24);
    EXPECT_FLOAT_EQ(lostFar, 24);
    EXPECT_TRUE(b->_used_skill_1);
    w.StepSeconds(0.6f);
    EXPECT_FALSE(b->_used_skill_1);
}

TEST_F(ClipBosses, Boss123WithNobodyInReachWalksAtItsFullSpeed) {
    auto* b = w.MakeBoss<Boss123>(9113, Vector3(60, 0, 0));
    ASSERT_NE(b, nullptr);
    w.Step(2);
    EXPECT_EQ(b->_boss_state, BossBaseState::MOVE);
    EXPECT_FLOAT_EQ(b->GetComponent<engine::NavMeshAgent>()->Speed(), b->_max_speed);
}

TEST_F(ClipBosses, Boss123DashesAtDoubleSpeedThenChopsWithinTen) {
    auto* b = w.MakeBoss<Boss123>(9113, Vector3(14, 0, 0));  // run speed 3
    ASSERT_NE(b, nullptr);
    // With the slam cooling, a soldier at 14 is too far for an immediate chop but near enough for
    // the dash.
    b->_is_used_skill_1 = true;
    w.Step();
    ASSERT_TRUE(b->_is_skill_2_buff);
    EXPECT_FLOAT_EQ(b->GetComponent<engine::NavMeshAgent>()->Speed(), 6);
    // Closing from 14 to 10 at 6 a second takes about 0.7 s, so 4 s is a generous limit.
    ASSERT_TRUE(w.RunUntil([&] { return InState(b, "Skill_2"); }, 4));
    EXPECT_FALSE(b->_is_skill_2_buff);
    EXPECT_TRUE(b->_used_skill_2);
    float lost = Lost(w.captain, [&] { w.StepSeconds(1.2f); });
    EXPECT_FLOAT_EQ(lost, 24);
    w.StepSeconds(0.9f);
    EXPECT_FALSE(b->_used_skill_2);
}

TEST_F(ClipBosses, Boss123DashThatFindsNobodyEndsAndTheBossDecidesAgain) {
    auto* b = w.MakeBoss<Boss123>(9113, Vector3(14, 0, 0));
    ASSERT_NE(b, nullptr);
    Hold(b);  // the dash never closes in
    b->_is_used_skill_1 = true;
    // The rush is kept out at first, so that it can be released later as proof that the dash
    // blocks it.
    b->_is_used_skill_3 = true;
    w.Step();
    ASSERT_TRUE(b->_is_skill_2_buff);
    w.StepSeconds(9.8f);
    EXPECT_TRUE(b->_used_skill_2);
    b->_is_used_skill_3 = false;  // the rush is ready; the dash still holds the loop
    w.StepSeconds(0.1f);
    EXPECT_FALSE(b->_used_skill_3);
    // The dash runs out: the chop skill ends, its cooldown runs on, and the loop decides again.
    ASSERT_TRUE(w.RunUntil([&] { return !b->_used_skill_2; }, 0.2f));
    EXPECT_FALSE(b->_is_skill_2_buff);
    // The chop's cooldown still runs, so the next decision goes to the rush and not to another
    // dash.
    EXPECT_TRUE(b->_is_used_skill_2);
    ASSERT_TRUE(w.RunUntil([&] { return b->_used_skill_3; }, 0.2f));
}

TEST_F(ClipBosses, Boss123RushRunsAtItsSoldierAndStrikes) {
    auto* b = w.MakeBoss<Boss123>(9113, Vector3(15, 0, 0));
    ASSERT_NE(b, nullptr);
    Hold(b);
    b->_is_used_skill_1 = b->_is_used_skill_2 = true;
    w.Step();
    ASSERT_TRUE(b->_used_skill_3);
    EXPECT_EQ(b->_skill_3_target.Get(), w.captain->GetGameObject());
    float lost = Lost(w.captain, [&] { w.StepSeconds(1.2f); });
    EXPECT_FLOAT_EQ(lost, 24);
    // From 0.3 s to 1.0 s of the clip at 15 a second.
    EXPECT_NEAR(b->GetTransform()->Position().x, 15 - 10.5f, 0.8f);
    w.StepSeconds(0.9f);
    EXPECT_FALSE(b->_used_skill_3);
}

TEST_F(ClipBosses, Boss123RushWhoseSoldierIsRemovedStops) {
    // The captain is moved far off so that the added soldier is the one the rush picks.
    w.captain->GetTransform()->SetPosition(Vector3(-40, 0, -40));
    PlayerControll* s = w.AddSoldier(Vector3(0, 0, 0));
    auto* b = w.MakeBoss<Boss123>(9113, Vector3(15, 0, 0));
    ASSERT_NE(b, nullptr);
    Hold(b);
    b->_is_used_skill_1 = b->_is_used_skill_2 = true;
    w.Step();
    ASSERT_TRUE(b->_used_skill_3);
    // Half a second lies inside the part of the clip that moves the boss, from 0.3 s to 1.0 s.
    w.StepSeconds(0.5f);
    ASSERT_TRUE(b->_boss_animator->_is_forward_move);
    engine::Destroy(s->GetTransform()->Parent()->GetGameObject());
    w.Step(2);
    const Vector3 stopped = b->GetTransform()->Position();
    w.StepSeconds(0.4f);
    EXPECT_FALSE(b->_boss_animator->_is_forward_move);
    EXPECT_TRUE(b->GetTransform()->Position() == stopped);
    w.StepSeconds(1.5f);
    // Losing the target stops the movement at once, but the skill itself lasts until its clip has
    // run out.
    EXPECT_FALSE(b->_used_skill_3);
    EXPECT_EQ(testing_support::DataWorld::AllErrors(), "");
}

// ---------------------------------------------------------------- boss 124

TEST_F(ClipBosses, Boss124ShellHomesLandsLeavesAZoneAndTheFirstLandingMakesOneCopy) {
    auto* b = w.MakeBoss<Boss124>(9114, Vector3(10, 0, 0));  // attack 22: zone 17 a tick
    ASSERT_NE(b, nullptr);
    Hold(b);
    b->_is_used_skill_2 = true;  // no summons in the way
    const int total = w.Stage()._all_enemy_number;
    w.Step();
    ASSERT_TRUE(b->_used_skill_1);
    EXPECT_TRUE(InState(b, "Skill_1"));
    ASSERT_TRUE(w.RunUntil([&] { return b->_is_launch_Shell; }, 1));
    ASSERT_NE(b->_skill_1_move_obj.Get(), nullptr);
    EXPECT_GT(b->_track_time, 1.9f);
    // The soldier moves during the homing: the shell follows.
    w.captain->GetTransform()->SetPosition(Vector3(0, 0, 3));
    // The cooldown ends while the shell flies: it still lands.
    b->_used_skill_1_time = 14.9f;
    ASSERT_TRUE(w.RunUntil([&] { return !b->_is_launch_Shell; }, 5));
    // The clock was set to 14.9, so a value under 14 shows that the cooldown finished during the
    // flight and the clock started over.
    EXPECT_LT(b->_used_skill_1_time, 14);  // the cooldown had ended
    EXPECT_EQ(b->_skill_1_move_obj.Get(), nullptr);
    // The soldier's first place is 3 away from his new one, so a bound of 1.5 rules out a shell
    // that kept its first aim.
    EXPECT_LT(Vector3::Distance(b->_shell_target, Vector3(0, 0, 3)), 1.5f);
    auto* zone = GameObject::FindObjectOfType<TrailDamageCheckCatch>();
    ASSERT_NE(zone, nullptr);
    EXPECT_EQ(zone->m_Damage, 17);
    EXPECT_FLOAT_EQ(zone->m_DamageRadius, 5);
    w.Step();
    ASSERT_EQ(w.LiveBosses().size(), 2u);
    Boss124* copy = nullptr;
    for (BossBaseClass* x : w.LiveBosses())
        if (x != b) copy = dynamic_cast<Boss124*>(x);
    ASSERT_NE(copy, nullptr);
    // Both bosses carry the used third skill from the start of the copy's life; this is what keeps
    // later landings from making more.
    EXPECT_TRUE(copy->_is_used_skill_3);
    EXPECT_TRUE(b->_is_used_skill_3);
    // The copy goes by another id than its maker, and its experience is later looked up under that
    // id.
    EXPECT_EQ(copy->_enemy_id, 9001);
    EXPECT_FLOAT_EQ(copy->GetTransform()->LocalScale().x, 0.8f);
    EXPECT_LT(Vector3::Distance(copy->GetTransform()->Position(), b->_shell_target), 1);
    // The copy joins the stage's total of enemies, so it has to die too before the stage can be
    // cleared.
    EXPECT_EQ(w.Stage()._all_enemy_number, total + 1);
    // Later landings of either boss make none.
    w.StepSeconds(8);
    EXPECT_EQ(w.LiveBosses().size(), 2u);
    EXPECT_EQ(testing_support::DataWorld::AllErrors(), "");
}

TEST_F(ClipBosses, Boss124ShellTargetsTheLastSoldierTheQueryReturnsDeadOrAlive) {
    PlayerControll* dead = w.AddSoldier(Vector3(4, 0, 4));
    Kill(dead);
    auto* b = w.MakeBoss<Boss124>(9114, Vector3(10, 0, 0));
    ASSERT_NE(b, nullptr);
    Hold(b);
    w.Step();
    ASSERT_TRUE(b->_used_skill_1);
    // The captain is alive, but the soldier added after him comes last in the query and is taken
    // without a look at his state. Boss 122's leap does the opposite: the first living one.
    EXPECT_EQ(b->_shell_target_obj.Get(), dead->GetGameObject());
}

TEST_F(ClipBosses, Boss124SummonsThirtyMarkedZombiesOntoTheSpawnPoints) {
    auto* b = w.MakeBoss<Boss124>(9114, Vector3(40, 0, 0));
    ASSERT_NE(b, nullptr);
    Hold(b);
    const int total = w.Stage()._all_enemy_number;
    w.Step();
    ASSERT_TRUE(b->_used_skill_2);
    EXPECT_TRUE(InState(b, "Skill_2"));
    // The summons appear on the spawn points, so an empty list would make the count below fail for
    // another reason.
    ASSERT_FALSE(w.spawner->SpwanPosList.empty());
    w.StepSeconds(2);
    EXPECT_FALSE(b->_used_skill_2);
    // The summoning goes on after its clip has ended, so the zombies are counted 4 s after the
    // start.
    w.StepSeconds(2);
    std::vector<EnemyControll*> zombies = w.LiveEnemies();
    EXPECT_EQ(zombies.size(), 30u);
    EXPECT_EQ(w.Stage()._all_enemy_number, total + 30);
    for (EnemyControll* z : zombies) {
        auto it = z->all_buff.find(MonsterBuffObjectType::Surplus);
        // Checked before use, because a zombie without the mark has no entry to read.
        ASSERT_NE(it, z->all_buff.end());
        ASSERT_TRUE(it->second);
        EXPECT_EQ(it->second->GetTransform()->Parent(), z->GetTransform());
    }
}

class ClipBossesWithoutSpawnPoints : public ClipBosses {
  protected:
    void SetUp() override {
        // Emptied before the base SetUp, since the launch there builds the field from these
        // options.
        options.rings = {};
        ClipBosses::SetUp();
    }
};

TEST_F(ClipBossesWithoutSpawnPoints, Boss124SummonsNobodyWithoutSpawnPoints) {
    auto* b = w.MakeBoss<Boss124>(9114, Vector3(40, 0, 0));
    ASSERT_NE(b, nullptr);
    Hold(b);
    const int total = w.Stage()._all_enemy_number;
    w.StepSeconds(4.5f);
    // The skill is spent and cools down even though nobody came, and the stage's total stays as it
    // was.
    EXPECT_TRUE(b->_is_used_skill_2);
    EXPECT_TRUE(w.LiveEnemies().empty());
    EXPECT_EQ(w.Stage()._all_enemy_number, total);
}

TEST(ClipBossStage, Boss124AndItsCopyClearTheBossStageOnceWhenBothHaveDied) {
    // Both orders of death are played, because the stage must wait for the last boss, whichever of
    // the two that is.
    for (bool copyDiesFirst : {false, true}) {
        SCOPED_TRACE(copyDiesFirst);
        EnemyWorld world;
        world.Launch();
        EnemyWorld::SetHp(world.captain, 100000);
        world.Stage()._stage_type = 2;
        auto* b = world.MakeBoss<Boss124>(9114, Vector3(10, 0, 0));
        ASSERT_NE(b, nullptr);
        Hold(b);
        b->_is_used_skill_2 = true;
        // The boss was made by the test and not by the spawner, so the spawner is told by hand
        // which boss its stage is waiting for.
        world.spawner->_boss_gameobj = b->GetGameObject();
        world.spawner->_boss_id = 9114;
        world.spawner->_endless_number = 1;
        const int wave = world.spawner->_wave_number;
        ASSERT_TRUE(world.RunUntil([&] { return world.LiveBosses().size() == 2; }, 6));
        BossBaseClass* copy =
            world.LiveBosses()[0] == b ? world.LiveBosses()[1] : world.LiveBosses()[0];
        BossBaseClass* first = copyDiesFirst ? copy : static_cast<BossBaseClass*>(b);
        BossBaseClass* second = copyDiesFirst ? static_cast<BossBaseClass*>(b) : copy;
        const int kills = world.Stage().kill_boss;
        const int exp = world.Stage().exp_number;
        first->EnemyHit(first->enemy_hp);
        world.Step();
        // After the first death the spawner still holds its boss and its wave, since the other one
        // lives.
        EXPECT_EQ(world.spawner->_boss_id, 9114);
        EXPECT_EQ(world.spawner->_wave_number, wave);
        second->EnemyHit(second->enemy_hp);
        world.Step();
        EXPECT_EQ(world.spawner->_boss_id, 0);
        EXPECT_EQ(world.spawner->_last_boss_id, 9114);
        EXPECT_EQ(world.spawner->_wave_number, wave + 1);
        EXPECT_EQ(world.Stage().kill_boss, kills + 2);
        // One share is looked up under the copy's id 9001 and one under 9114; the sum is cut to a
        // whole number once, after the addition.
        const int expected =
            static_cast<int>(ReadMonsterData::_instance->GetStaticDataByID(9001).Exp +
                             ReadMonsterData::_instance->GetStaticDataByID(9114).Exp);
        EXPECT_EQ(world.Stage().exp_number - exp, expected);
        // A further second shows that the cleared stage does not advance the wave again.
        world.StepSeconds(1);
        EXPECT_EQ(world.spawner->_wave_number, wave + 1);
    }
}

}  // namespace
}  // namespace enemy_test

// Bosses 116 to 119 in a scene: 116's sweep and barrage, the brothers 117 and 118 (the call-up,
// the enrage and fury on each other's hits, 118's ring and flight, the pair's kills), and 119's
// vanishing step, stalking strike and split; with the faults their old forms had.
#include <cmath>

#include "enemies/boss116.h"
#include "enemies/boss116_weapon.h"
#include "enemies/boss117.h"
#include "enemies/boss118.h"
#include "enemies/boss118_weapon.h"
#include "enemies/boss119.h"
#include "enemies/boss_blood.h"
#include "enemy_world.h"

namespace enemy_test {
namespace {

// Each test gets a freshly launched scene whose captain stands at the origin with 100000 health,
// so the few dozen points a boss deals never kill him and damage can be read as a plain
// difference. Tests that loop over cases share one scene and must remove their boss before the
// next case.
class LaterBosses : public ::testing::Test {
  protected:
    void SetUp() override {
        w.Launch();
        EnemyWorld::SetHp(w.captain, 100000);
    }
    // Runs fn and returns the health pc lost meanwhile. An ASSERT that fails inside fn leaves only
    // the lambda, so the code after the call still runs.
    template <class F>
    float Lost(PlayerControll* pc, F fn) {
        float before = pc->_hp;
        fn();
        return before - pc->_hp;
    }
    static void Hold(BossBaseClass* b) {  // keeps a boss where it stands
        // Only the walking stops: the boss goes on choosing and using its skills, so a case's
        // distance stays exact. A held boss can still be moved by setting its transform.
        b->GetComponent<engine::NavMeshAgent>()->SetEnabled(false);
    }
    static void Kill(PlayerControll* pc) {
        // Sets the state alone and leaves _hp as it is, so a soldier can be taken out without a
        // loss of health showing up in Lost.
        pc->_soldier_base->_soldier_state = SoldierState::DEATH;
    }
    // A soldier `dist` from `from` at `degrees` off the direction towards the origin.
    static Vector3 Off(Vector3 from, float dist, float degrees) {
        float a = degrees * engine::Mathf::Deg2Rad;
        Vector3 toward = (Vector3() - from).Normalized();
        // A quarter turn of toward in the ground plane. From (10, 0, 0), toward is (-1, 0, 0) and
        // side (0, 0, -1), so Off(at, 15, 40) gives about (-1.5, 0, -9.6). from must not be the
        // origin, which has no direction towards itself.
        Vector3 side(-toward.z, 0, toward.x);
        return from + (toward * std::cos(a) + side * std::sin(a)) * dist;
    }
    template <class B>
    std::vector<B*> Live() const {
        std::vector<B*> out;
        for (BossBaseClass* b : w.LiveBosses())
            if (auto* x = dynamic_cast<B*>(b)) out.push_back(x);
        return out;
    }
    EnemyWorld w;
};

TEST_F(LaterBosses, TheBombTakesAFifthOfEachLaterBoss) {
    const struct {
        int id;
        Vector3 at;
        // Four fifths of the record's health: 9109 starts with 5600, loses 1120 and keeps 4480.
        int64_t left;
    } rows[] = {{9106, {10, 0, -10}, 3920},
                {9107, {-10, 0, -10}, 2240},
                {9108, {15, 0, -15}, 2080},
                {9109, {-15, 0, -15}, 4480}};
    std::vector<BossBaseClass*> bosses;
    for (const auto& row : rows) bosses.push_back(w.MakeBoss(row.id, row.at));
    w.Step();
    w.enemyManager->FullScreenBoomb();
    for (size_t i = 0; i < bosses.size(); ++i)
        EXPECT_EQ(bosses[i]->enemy_hp, rows[i].left) << rows[i].id;
}

// ---------------------------------------------------------------- boss 116

TEST_F(LaterBosses, Boss116SweepsItsFrontConeThreeTimes) {
    const Vector3 at(10, 0, 0);
    // The cone is 90 degrees wide, 45 to each side of the line to the captain, so 40 lies inside
    // and 50 outside. All three soldiers stand 15 from the boss, which leaves the angle as the
    // only difference.
    PlayerControll* inside = w.AddSoldier(Off(at, 15, 40));
    PlayerControll* outside = w.AddSoldier(Off(at, 15, 50));
    PlayerControll* behind = w.AddSoldier(Vector3(25, 0, 0));
    for (PlayerControll* p : {inside, outside, behind}) EnemyWorld::SetHp(p, 10000);
    auto* b = w.MakeBoss<Boss116>(9106, at);  // attack 30: 6 a tick
    ASSERT_NE(b, nullptr);
    Hold(b);
    EXPECT_FLOAT_EQ(b->SweepAngle(), 90);
    ASSERT_TRUE(w.RunUntil([&] { return b->_is_used_skill_1; }, 2));
    const float start = engine::Time::GameTime();
    EXPECT_TRUE(b->_skill_1_range_effect->ActiveSelf());
    // Read once the sweep has begun but before its first tick at 1.5 s, so the differences below
    // cover exactly the three ticks.
    const float hp = inside->_hp;
    std::vector<float> ticks;
    bool effectShown = false;
    float last = w.captain->_hp;
    // Four seconds outlast the third tick, due at about 1.5 + 2 x 0.66 = 2.8 s, so a fourth one
    // would be caught by the count below.
    for (int i = 0; i < static_cast<int>(4 / EnemyWorld::kDt); ++i) {
        w.Step();
        // Latched, because the effect is gone again by the time the loop ends.
        effectShown = effectShown || b->_skill_1_effect->ActiveSelf();
        if (w.captain->_hp < last) {
            EXPECT_FLOAT_EQ(last - w.captain->_hp, 6);
            ticks.push_back(engine::Time::GameTime() - start);
            last = w.captain->_hp;
        }
    }
    ASSERT_EQ(ticks.size(), 3u);
    // The tolerance of 0.11 s is two frames of 0.05 s and a little more, since a tick is only seen
    // at the end of a step.
    EXPECT_NEAR(ticks[0], 1.5f, 0.11f);
    EXPECT_NEAR(ticks[1] - ticks[0], 0.66f, 0.11f);
    EXPECT_NEAR(ticks[2] - ticks[1], 0.66f, 0.11f);
    EXPECT_FLOAT_EQ(hp - inside->_hp, 18);
    EXPECT_FLOAT_EQ(hp - outside->_hp, 0);
    EXPECT_FLOAT_EQ(hp - behind->_hp, 0);
    EXPECT_FALSE(b->_is_used_skill_1);
    EXPECT_TRUE(b->_skill_1_used);  // cooling down
    EXPECT_TRUE(effectShown);       // shown by the sweep state's hook, taken down when it left
    EXPECT_FALSE(b->_skill_1_effect->ActiveSelf());
    EXPECT_FALSE(b->_skill_1_range_effect->ActiveSelf());
}

TEST_F(LaterBosses, Boss116ChoosesBySoldierDistanceAndReach) {
    struct Case {
        float dist, track;
        bool sweep, barrage;
    };
    // The sweep needs a soldier at 20 or nearer. The barrage needs one at 30 or farther who is
    // also nearer than the reach: at 30 a reach of 36 allows it and a reach of 30 does not.
    // Between the two the boss just moves.
    const Case cases[] = {
        {20, 36, true, false},     {20.3f, 36, false, false}, {30, 36, false, true},
        {29.7f, 36, false, false}, {30, 30, false, false},    {30.5f, 31, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dist << " with reach " << c.track);
        auto* b = w.MakeBoss<Boss116>(9106, Vector3(c.dist, 0, 0));
        Hold(b);
        // Set before the first step, so the boss's first choice already uses the case's reach.
        b->_track_range = c.track;
        w.Step(2);
        EXPECT_EQ(b->_is_used_skill_1, c.sweep);
        EXPECT_EQ(b->_is_used_skill_2, c.barrage);
        if (!c.sweep && !c.barrage) {
            EXPECT_EQ(b->_boss_state, BossBaseState::MOVE);
            // At a distance equal to the reach (30 and 30) the speed is left unchecked; only a
            // soldier inside the reach is expected to be chased at full speed.
            if (c.dist < c.track) {
                EXPECT_FLOAT_EQ(b->GetComponent<engine::NavMeshAgent>()->Speed(), b->_max_speed);
            }
        }
        // Leaves the next case a single boss; otherwise this one would go on acting beside it.
        engine::Destroy(b->GetGameObject());
        w.Step();
    }
}

TEST_F(LaterBosses, Boss116BarrageLobsThreeShellsAtAFarSoldier) {
    auto* b = w.MakeBoss<Boss116>(9106, Vector3(32, 0, 0));  // attack 30: 9 a shell
    Hold(b);
    w.Step();
    ASSERT_TRUE(b->_is_used_skill_2);
    GameObject* mark = GameObject::Find("Boss116_ShellMark(Clone)");
    ASSERT_NE(mark, nullptr);
    EXPECT_FLOAT_EQ(mark->GetTransform()->LocalScale().x, 10);
    // The captain never moves, so all three shells, thrown at where he stands, hit him: 3 x 9 =
    // 27.
    float lost = Lost(w.captain, [&] { w.StepSeconds(9); });
    EXPECT_FLOAT_EQ(lost, 27);
    EXPECT_FALSE(b->_is_used_skill_2);
    EXPECT_EQ(GameObject::FindObjectOfType<Boss116Weapon>(), nullptr);
}

TEST_F(LaterBosses, Boss116VolleyWithoutALivingTargetTakesTheNearestOrEnds) {
    // The target dies after the first throw: the other soldier in reach takes the rest.
    PlayerControll* first = w.AddSoldier(Vector3(35, 0, 31));
    // This soldier is 31 from the boss and the captain 35, so he is the nearer one and becomes the
    // target.
    EnemyWorld::SetHp(first, 10000);
    auto* b = w.MakeBoss<Boss116>(9106, Vector3(35, 0, 0));
    Hold(b);
    ASSERT_TRUE(w.RunUntil([&] { return b->_is_used_skill_2; }, 1));
    EXPECT_EQ(b->_target_obj.Get(), first->GetGameObject());
    // Long enough for the first shell to be thrown and too short for the second. The two left go
    // to the captain, hence 2 x 9 = 18 below.
    w.StepSeconds(1.6f);
    Kill(first);
    float lost = Lost(w.captain, [&] { w.StepSeconds(8); });
    EXPECT_FLOAT_EQ(lost, 18);
    EXPECT_FALSE(b->_is_used_skill_2);

    // The squad is wiped out (the chase's stand-in, the captain, too): the barrage ends at the
    // next volley.
    PlayerControll* only = w.AddSoldier(Vector3(-35, 0, 1));
    // Its target stands 31 away, again past the 30 the barrage needs, while the captain is about
    // 46 away.
    auto* lone = w.MakeBoss<Boss116>(9106, Vector3(-35, 0, -30));
    Hold(lone);
    ASSERT_TRUE(w.RunUntil([&] { return lone->_is_used_skill_2; }, 3));
    Kill(only);
    Kill(w.captain);
    w.StepSeconds(2.6f);
    EXPECT_FALSE(lone->_is_used_skill_2);
}

TEST_F(LaterBosses, Boss116DyingMidSweepHurtsNoMore) {
    auto* b = w.MakeBoss<Boss116>(9106, Vector3(10, 0, 0));
    Hold(b);
    ASSERT_TRUE(w.RunUntil([&] { return b->_is_used_skill_1; }, 2));
    // Falls between the first tick at about 1.5 s and the second at about 2.16 s. The 2 s watched
    // after the death cover the times of both remaining ticks.
    w.StepSeconds(1.7f);  // the first tick has hurt
    b->EnemyHit(b->enemy_hp);
    float lost = Lost(w.captain, [&] { w.StepSeconds(2); });
    EXPECT_FLOAT_EQ(lost, 0);
    EXPECT_FALSE(b->_is_used_skill_1);
    EXPECT_FALSE(b->_skill_1_effect->ActiveSelf());
}

TEST_F(LaterBosses, LobbedShotsBurstOneFrameShortOfTheirArcsAndHoldWhileTimeStandsStill) {
    struct Case {
        const char* shot;
        const char* burst;
        int frames;  // one step a frame once 0.01 s have passed
        bool burstOnAim;
    };
    for (const Case& c : {Case{"Prefab/Boss/Boss116Shell", "Boss116_ShellBurst(Clone)", 29, true},
                          Case{"Prefab/Boss/Boss118Bomb", "Boss118_BombBurst(Clone)", 59, false},
                          Case{"Prefab/Boss/Bomb", "Boss_BombBurst(Clone)", 29, false},
                          Case{"Prefab/Boss/VenomBomb", "Boss_VenomBurst(Clone)", 49, false}}) {
        SCOPED_TRACE(c.shot);
        const Vector3 aim(0, 0, 0), from(0, 3, -12);
        // The same entry point serves all four shots; the prefab decides the class, the length of
        // the flight and the burst effect.
        BossBoomWeapon* shot =
            BossBoomWeapon::Lob(engine::Resources::LoadPrefab(c.shot), from, aim, 9.9f, 5);
        ASSERT_NE(shot, nullptr);
        // A Ref turns false once its object is destroyed, which is how the loop below notices the
        // burst. The plain pointer in shot must not be used after that.
        engine::Ref<GameObject> g = shot->GetGameObject();
        const float hp = w.captain->_hp;
        w.Step(5);
        // Game time stands still (the pause window): the shot waits where it is, whatever
        // the number of frames, and goes on from there.
        const Vector3 held = g->GetTransform()->Position();
        engine::Time::SetTimeScale(0);
        // More frames than the longest flight here (59), so a shot that counted frames instead of
        // game time would have burst during the pause.
        w.Step(100);
        ASSERT_TRUE(g);
        EXPECT_EQ(g->GetTransform()->Position(), held);
        EXPECT_FLOAT_EQ(w.captain->_hp, hp);
        engine::Time::SetTimeScale(1);
        // Starts at the five steps made before the pause; the hundred paused ones do not count
        // towards the flight.
        int frames = 5;
        while (g && frames < 100) {
            w.Step();
            ++frames;
        }
        EXPECT_EQ(frames, c.frames);  // a 0.05 s frame passes the 0.01 s and steps at once
        // The damage handed to Lob was 9.9: the fraction is dropped before it reaches the soldier.
        EXPECT_FLOAT_EQ(hp - w.captain->_hp, 9);
        GameObject* fx = GameObject::Find(c.burst);
        ASSERT_NE(fx, nullptr);
        // 116's effect shows on the aim point; the others' where the shot burst, short of it.
        EXPECT_EQ(Vector3::Distance(fx->GetTransform()->Position(), aim) < 1e-4f, c.burstOnAim);
        engine::Destroy(fx);
        w.StepSeconds(11);  // the venom's slow wears off
    }
}

// ---------------------------------------------------------------- bosses 117 and 118

TEST_F(LaterBosses, Boss117BringsBoss118AndEachAnswersTheOthersHits) {
    auto* b117 = w.MakeBoss<Boss117>(9107, Vector3(60, 0, 0));  // speeds 1.6 and 3.2
    ASSERT_NE(b117, nullptr);
    // The brother is called up during the first step, so _boss_brother can only be read after it.
    w.Step();
    Boss118* b118 = b117->_boss_brother.Get();
    ASSERT_NE(b118, nullptr);
    EXPECT_EQ(b118->_enemy_id, 9108);
    EXPECT_EQ(b118->_boss_brother.Get(), b117);
    // The 118 that was called up does not bring further brothers.
    EXPECT_EQ(Live<Boss118>().size(), 1u);

    // A hit on one brother sets off the other: 118 is struck here and 117 doubles its speeds, from
    // 1.6 and 3.2 to 3.2 and 6.4.
    b118->EnemyHit(10);
    w.Step();
    EXPECT_TRUE(b117->is_used_skill);
    EXPECT_TRUE(b117->is_skill);  // stands for the first second
    EXPECT_FLOAT_EQ(b117->_min_speed, 3.2f);
    EXPECT_FLOAT_EQ(b117->_max_speed, 6.4f);
    EXPECT_TRUE(b117->_buff_effect->ActiveSelf());
    EXPECT_TRUE(b117->_enemy_animator->GetBool("skill"));
    w.StepSeconds(1.1f);
    EXPECT_FALSE(b117->is_skill);
    // About 10.2 s after the enrage, which by then has run out and given back the old speeds.
    w.StepSeconds(9);
    EXPECT_FLOAT_EQ(b117->_max_speed, 3.2f);
    EXPECT_FALSE(b117->_buff_effect->ActiveSelf());
    EXPECT_FALSE(b117->_enemy_animator->GetBool("skill"));
    b118->EnemyHit(10);  // 11 s from the enrage: still cooling down
    w.Step();
    EXPECT_FLOAT_EQ(b117->_max_speed, 3.2f);
    // Brings the time since the first enrage to a little over 15 s, past the cooldown, so the next
    // hit works again.
    w.StepSeconds(5);
    b118->EnemyHit(10);
    w.Step();
    EXPECT_FLOAT_EQ(b117->_max_speed, 6.4f);

    // 118 throws faster for 3 s when 117 is hit.
    b117->EnemyHit(10);
    w.Step();
    // The rate is the time between throws, so less is faster: 2 s falls to two thirds, about 1.33
    // s.
    EXPECT_FLOAT_EQ(b118->_attack_rate, 2.0f / 3 * 2);
    w.StepSeconds(3.1f);
    EXPECT_FLOAT_EQ(b118->_attack_rate, 2.0f);
}

TEST_F(LaterBosses, Boss118KeepsToItsRing) {
    struct Case {
        float dist;
        bool throws, flees;
    };
    // The ring runs from 20 to 30, both ends included. Nearer than that the boss flees, farther
    // out it walks up, and in neither case does it throw.
    for (const Case& c : {Case{25, true, false}, Case{20, true, false}, Case{30, true, false},
                          Case{15, false, true}, Case{33, false, false}}) {
        SCOPED_TRACE(c.dist);
        auto* b = w.MakeBoss<Boss118>(9108, Vector3(c.dist, 0, 0));  // attack 28
        Hold(b);
        EXPECT_FLOAT_EQ(b->_attack_range, 30);
        // Long enough for one bomb to be thrown and to land, too short for a second: a thrower
        // costs the captain exactly 28.
        float lost = Lost(w.captain, [&] { w.StepSeconds(3.5f); });
        EXPECT_FLOAT_EQ(lost, c.throws ? 28 : 0);
        EXPECT_EQ(b->is_out_player, c.flees);
        // Fleeing and closing in both count as moving, so the flag is off only while the boss
        // stands in its ring.
        EXPECT_EQ(b->is_move, !c.throws);
        if (c.flees) {
            // A spawn point 20 to 50 from the captain lying on the far side of the boss.
            const float d = Vector3::Distance(b->_out_player_point, Vector3());
            EXPECT_GE(d, 20);
            EXPECT_LE(d, 50);
            EXPECT_GT(b->_out_player_point.x, c.dist);
            EXPECT_TRUE(b->_out_run_effect->ActiveSelf());
        }
        engine::Destroy(b->GetGameObject());
        // Bombs outlive their thrower; one still in the air would hurt the captain during the next
        // case and spoil its count.
        for (auto* shot : GameObject::FindObjectsOfType<Boss118Weapon>())
            engine::Destroy(shot->GetGameObject());
        w.Step();
    }
}

TEST_F(LaterBosses, Boss118BearingsAndAFleePointWhenNoneIsInTheBand) {
    struct Case {
        Vector3 a, b;
        // Degrees from +z towards +x, signed, for the direction from a to b. Straight back must
        // give 180 even when x is -0.0, where a bare atan2(x, z) gives -180, and two equal points
        // must give 0.
        float bearing;
    };
    for (const Case& c :
         {Case{{}, {1, 0, 0}, 90}, Case{{}, {-1, 0, 0}, -90}, Case{{}, {0, 0, 1}, 0},
          Case{{0, 0, 5}, {}, 180}, Case{{}, {-0.0f, 0, -1}, 180}, Case{{2, 0, 2}, {2, 0, 2}, 0},
          Case{{}, {1, 0, 1}, 45}})
        EXPECT_NEAR(Boss118::GetAngle(c.a, c.b), c.bearing, 1e-4f);

    // Every spawn point is nearer than 20 to the captain: the boss still picks a point.
    auto* b = w.MakeBoss<Boss118>(9108, Vector3(10, 0, 0));
    Hold(b);
    // Keeps each point's direction but pulls it to 5 from the captain, so no point lies in the
    // band of 20 to 50.
    for (engine::Transform* p : w.spawner->GetTransform()->Children())
        p->SetPosition(p->Position().Normalized() * 5);
    b->OutPlayerPoint();
    EXPECT_LE(Vector3::Distance(b->_out_player_point, Vector3()), 5.01f);

    // Two points in the band, neither behind the boss: the draw never takes the last one.
    std::vector<engine::Transform*> points = w.spawner->GetTransform()->Children();
    // Both points are 25 from the captain, so in the band, while behind the boss at (10, 0, 0)
    // would mean a larger x. The order of the children matters: the second point is the last
    // candidate.
    points[0]->SetPosition(Vector3(-25, 0, 0));
    points[1]->SetPosition(Vector3(0, 0, -25));
    // Repeated because the pick is random: if both points were equally likely, ten equal picks
    // would come up by luck only once in 1024 runs.
    for (int i = 0; i < 10; ++i) {
        b->OutPlayerPoint();
        EXPECT_EQ(b->_out_player_point, Vector3(-25, 0, 0));
    }
}

TEST_F(LaterBosses, BrothersCountTwoKillsAndClearTheBossStageOnce) {
    struct Case {
        bool brotherFirst;
        int stageType;
    };
    for (const Case& c : {Case{false, 0}, Case{true, 0}, Case{false, 2}, Case{true, 2}}) {
        SCOPED_TRACE(testing::Message()
                     << "118 first " << c.brotherFirst << ", type " << c.stageType);
        // The four cases share one stage and spawner, so the counters are put back by hand. The
        // wave number is not reset but compared with its value at the start of the case.
        w.Stage()._stage_type = c.stageType;
        w.Stage().kill_boss = 0;
        w.Stage().exp_number = 0;
        w.spawner->_endless_number = 1;
        w.spawner->_boss_id = 9106;
        const int wave = w.spawner->_wave_number;
        // The stage's 117 from a record of its own (exp 90): 118 counts it under that record.
        GameObject* g = w.spawner->CreatBossZombiesByPoint(117, Vector3(60, 0, 0), 9106);
        auto* b117 = g->GetComponent<Boss117>();
        w.Step();
        Boss118* b118 = b117->_boss_brother.Get();
        ASSERT_NE(b118, nullptr);
        // The casts give both branches one common type; a Boss118* and a Boss117* have none that
        // the conditional operator could find.
        BossBaseClass* first = c.brotherFirst ? static_cast<BossBaseClass*>(b118) : b117;
        BossBaseClass* second = c.brotherFirst ? static_cast<BossBaseClass*>(b117) : b118;
        first->EnemyHit(first->enemy_hp);
        w.StepSeconds(7);  // the first one's object is gone
        // The order matters for the moment of counting only: 118 counts at its own death, while
        // 117 dying first counts nothing until its brother falls. Both orders end at 2.
        EXPECT_EQ(w.Stage().kill_boss, c.brotherFirst ? 1 : 0);
        EXPECT_EQ(w.spawner->_boss_id, 9106);
        second->EnemyHit(second->enemy_hp);
        w.Step();
        EXPECT_EQ(w.Stage().kill_boss, 2);
        EXPECT_EQ(w.Stage().exp_number, 90 + 80);
        // Only stage type 2 is cleared by the pair: the boss id goes to 0 and the wave moves on by
        // one, once and not once per brother.
        EXPECT_EQ(w.spawner->_boss_id, c.stageType == 2 ? 0 : 9106);
        EXPECT_EQ(w.spawner->_wave_number, wave + (c.stageType == 2 ? 1 : 0));
        w.StepSeconds(7);
    }
}

// ---------------------------------------------------------------- boss 119

TEST_F(LaterBosses, Boss119VanishesPastTwoPercentAndReappearsNearTheCaptain) {
    auto* b = w.MakeBoss<Boss119>(9109, Vector3(40, 0, 0));  // 5600 HP, out of reach
    ASSERT_NE(b, nullptr);
    // The flag blocks the stalk, and the far negative time keeps that block from running out
    // during the test.
    b->_used_skill_2 = true;  // it may land within stalking reach: no stalking here
    b->_skill_2_time = -1e6f;
    w.Step();
    auto* body = b->_now_mesh.Get();
    b->EnemyHit(112);  // exactly 2 %: not more
    w.Step();
    EXPECT_FALSE(b->is_used_skill_1);
    // The damage adds up over hits: 112 + 1 = 113 is the first total above 2 % of 5600.
    b->EnemyHit(1);
    EXPECT_TRUE(b->is_used_skill_1);
    EXPECT_EQ(b->GetGameObject()->Tag(), "Untagged");
    w.StepSeconds(2.1f);
    EXPECT_FALSE(body->Enabled());
    EXPECT_TRUE(b->_used_skill_1);
    w.StepSeconds(3);
    EXPECT_TRUE(body->Enabled());
    EXPECT_FALSE(b->is_used_skill_1);
    EXPECT_EQ(b->GetGameObject()->Tag(), "Enemy");
    const float d = Vector3::Distance(b->GetTransform()->Position(), Vector3());
    // The boss is not held and may have moved since it reappeared, hence the half unit of slack at
    // both ends of the 10 to 50 band.
    EXPECT_GE(d, 10 - 0.5f);
    EXPECT_LE(d, 50 + 0.5f);
}

TEST_F(LaterBosses, Boss119StalksInvisibleAndStrikesWithinTwelve) {
    auto* b = w.MakeBoss<Boss119>(9109, Vector3(18, 0, 0));  // attack 34, speeds 1.5 and 3
    Hold(b);
    w.Step();
    ASSERT_TRUE(b->_used_invisible);
    EXPECT_TRUE(b->is_skill_2_invisible);
    EXPECT_EQ(b->GetGameObject()->Tag(), "Untagged");
    EXPECT_TRUE(b->_skill_2_bs->ActiveSelf());
    w.StepSeconds(1.6f);
    EXPECT_EQ(b->_now_mesh->SharedMaterial(), b->_invisible_mesh);
    w.StepSeconds(1);
    // The fade is over within 2.6 s, and from then on the boss hunts at twice its speed, 6 instead
    // of 3.
    EXPECT_FALSE(b->is_skill_2_invisible);
    EXPECT_FLOAT_EQ(b->_max_speed, 6);
    // Moved by hand because the agent is off. Exactly 12 is already near enough for the strike.
    b->GetTransform()->SetPosition(Vector3(12, 0, 0));
    float lost = Lost(w.captain, [&] {
        ASSERT_TRUE(w.RunUntil([&] { return b->is_used_skill_2; }, 3));
        EXPECT_TRUE(b->_used_skill_2);
        EXPECT_EQ(b->GetGameObject()->Tag(), "Enemy");
        EXPECT_EQ(b->_now_mesh->SharedMaterial(), b->_normal_mesh);
        EXPECT_FLOAT_EQ(b->_max_speed, 3);
        // One of two strike angles is drawn, so the test accepts either.
        EXPECT_TRUE(b->_skill_2_angle == 10 || b->_skill_2_angle == 60);
        w.StepSeconds(2.6f);
    });
    EXPECT_FLOAT_EQ(lost, 34);
    EXPECT_FALSE(b->is_used_skill_2);
    EXPECT_FALSE(b->_skill_2_bs->ActiveSelf());
}

TEST_F(LaterBosses, Boss119StalkEndsAfterSevenSecondsWithoutAStrike) {
    auto* b = w.MakeBoss<Boss119>(9109, Vector3(20, 0, 0));  // exactly 20: it stalks
    Hold(b);
    w.Step();
    ASSERT_TRUE(b->_used_invisible);
    // Half of its health taken while stalking: the split counter restarts, nothing else.
    b->EnemyHit(2801);
    EXPECT_FALSE(b->is_used_skill_3);
    EXPECT_FALSE(b->is_used_skill_1);
    EXPECT_FLOAT_EQ(b->_skill_hp_number, 0);
    // With the first step this makes about 6.85 s; the next 0.3 s carry it past the limit of 7 s.
    w.StepSeconds(6.8f);
    EXPECT_TRUE(b->_used_invisible);
    w.StepSeconds(0.3f);
    EXPECT_FALSE(b->_used_invisible);
    // A stalk that ends without a strike still counts as used and has to cool down.
    EXPECT_TRUE(b->_used_skill_2);
    EXPECT_EQ(b->GetGameObject()->Tag(), "Enemy");
    EXPECT_FALSE(b->_skill_2_bs->ActiveSelf());
}

TEST_F(LaterBosses, Boss119SplitsIntoTwoClonesThatCountAsOneBossInTheBossStage) {
    for (int stageType : {0, 2}) {
        SCOPED_TRACE(stageType);
        w.Stage()._stage_type = stageType;
        w.Stage().kill_boss = 0;
        w.spawner->_endless_number = 1;
        w.spawner->_boss_id = 9109;
        auto* b = w.MakeBoss<Boss119>(9109, Vector3(40, 0, 0));
        Hold(b);
        w.Step();
        // One hit crosses both marks: the vanishing step and the split.
        b->EnemyHit(2801);
        EXPECT_TRUE(b->is_used_skill_1);
        EXPECT_TRUE(b->is_used_skill_3);
        w.StepSeconds(4.2f);
        EXPECT_TRUE(b->is_death);
        // The parent is already marked dead and no longer among the live bosses, so only the
        // clones are found.
        std::vector<Boss119*> clones = Live<Boss119>();
        ASSERT_EQ(clones.size(), 2u);
        for (Boss119* c : clones) {
            EXPECT_EQ(c->_enemy_id, 9109);
            // The clones share what the parent had left, in whole numbers: 2799 / 2 = 1399 each.
            EXPECT_EQ(c->enemy_hp, (5600 - 2801) / 2);
            EXPECT_LE(Vector3::Distance(c->GetTransform()->Position(), Vector3(40, 0, 0)), 20.5f);
        }
        // One parent goes and two clones come, so the count rises from 1 to 2, and the parent's
        // end is not a kill.
        EXPECT_EQ(w.spawner->_endless_number, 2);
        EXPECT_EQ(w.Stage().kill_boss, 0);
        // The parent's vanishing step comes due after its split: it stays gone.
        w.StepSeconds(1.5f);
        EXPECT_FALSE(b->_now_mesh->Enabled());
        EXPECT_EQ(b->GetGameObject()->Tag(), "Untagged");
        clones[0]->EnemyHit(clones[0]->enemy_hp);
        w.Step();
        // In stage type 2 the first clone's death counts nothing and the second makes one kill for
        // the pair; in type 0 each clone is a kill of its own.
        EXPECT_EQ(w.Stage().kill_boss, stageType == 2 ? 0 : 1);
        EXPECT_EQ(w.spawner->_boss_id, 9109);
        clones[1]->EnemyHit(clones[1]->enemy_hp);
        w.Step();
        EXPECT_EQ(w.Stage().kill_boss, stageType == 2 ? 1 : 2);
        EXPECT_EQ(w.spawner->_boss_id, stageType == 2 ? 0 : 9109);
        w.StepSeconds(7);
    }
}

TEST_F(LaterBosses, Boss119BlowsDoNotMultiplyWithItsVanishingSteps) {
    auto* b = w.MakeBoss<Boss119>(9109, Vector3(2, 0, 0));  // attack 34, rate 2, range 3.2
    Hold(b);
    b->_used_skill_2 = true;  // no stalking here
    b->_skill_2_time = -1e6f;
    w.Step();
    // Two vanishing steps first: if each one left an extra attack loop running, the blows counted
    // below would come about three times as often.
    for (int i = 0; i < 2; ++i) {
        b->UsedSkill1();
        w.StepSeconds(3.1f);
        ASSERT_FALSE(b->is_used_skill_1);
        b->GetTransform()->SetPosition(Vector3(2, 0, 0));
    }
    int blows = 0;
    float last = w.captain->_hp;
    for (int i = 0; i < static_cast<int>(10 / EnemyWorld::kDt); ++i) {
        w.Step();
        if (w.captain->_hp < last) {
            // Each drop must be one blow; two landing in the same step would show as 68.
            EXPECT_FLOAT_EQ(last - w.captain->_hp, 34);
            ++blows;
            last = w.captain->_hp;
        }
    }
    // A blow every 2 s makes about 5 in 10 s; one more or less depends on where the window starts.
    EXPECT_GE(blows, 4);
    EXPECT_LE(blows, 6);
}

TEST_F(LaterBosses, Boss119AttackStateHookStopsTheBossAndPlaysTheBlowEffectHalfWay) {
    // The agent stays enabled here, unlike in the held tests, because the hook's work is to stop
    // it and let it go again.
    auto* b = w.MakeBoss<Boss119>(9109, Vector3(40, 0, 0));
    auto* agent = b->GetComponent<engine::NavMeshAgent>();
    w.Step();
    b->is_used_skill_2 = true;  // its own decisions wait: only the hook acts
    b->_enemy_animator->SetTrigger("Attack");
    ASSERT_TRUE(w.RunUntil([&] { return b->is_attack_player; }, 1));
    const float entered = engine::Time::GameTime();
    EXPECT_TRUE(agent->IsStopped());
    EXPECT_FALSE(b->is_show_attack_effect);
    ASSERT_TRUE(w.RunUntil([&] { return b->is_show_attack_effect; }, 2));
    EXPECT_NEAR(engine::Time::GameTime() - entered, 0.6f, 0.08f);  // half of the 1.2 s clip
    ASSERT_TRUE(w.RunUntil([&] { return !b->is_attack_player; }, 2));
    EXPECT_NEAR(engine::Time::GameTime() - entered, 1.2f, 0.11f);
    EXPECT_FALSE(agent->IsStopped());
}

}  // namespace
}  // namespace enemy_test

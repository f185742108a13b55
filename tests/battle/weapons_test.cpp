// The heavier roles' weapons in the running loop: the shotgun fan and its pellets, rocket blasts,
// grenade arcs counted in frames, the flame cone, the medic's chained arcs, the dog robber's
// strike kinds, the sector drawing aid; and all nine roles fighting the real waves together.
#include <cmath>
#include <map>
#include <set>

#include "battle/bazooka_soldier.h"
#include "battle/bazooka_weapon.h"
#include "battle/dogrobber_soldier.h"
#include "battle/dogrobber_weapon.h"
#include "battle/draw_sector_solid.h"
#include "battle/firebat_soldier.h"
#include "battle/flame_projector.h"
#include "battle/fx_line.h"
#include "battle/grenadier_move.h"
#include "battle/grenadier_soldier.h"
#include "battle/medic_soldier.h"
#include "battle/sg_soldier.h"
#include "battle/soldier_templates.h"
#include "battle/weapon_templates.h"
#include "enemies/boss_base_class.h"
#include "enemies/enemy_content.h"
#include "enemies/enemy_spwan_manager.h"
#include "engine/physics/sphere_collider.h"
#include "scenes/game_templates.h"
#include "support/battle_world.h"

using engine::Vector3;
using testing_support::BattleWorld;

namespace {

// A target that records the damage it is handed, with the frame of each hit.
class HitRecorder : public BossBaseClass {
  public:
    // Both lists grow together, so frames[i] is the frame in which hits[i] arrived.
    std::vector<int64_t> hits;
    std::vector<int> frames;
    // Replaces the base handling without calling it, so a target is not worn down by the damage
    // and can be hit as often as a test needs.
    void EnemyHit(int64_t n) override {
        hits.push_back(n);
        frames.push_back(engine::Time::FrameCount());
    }
};

// Here a single role model fires at recording targets, with no squad and no battle scene. Model
// places the soldier, Target the enemies, and the test hands over a weapon record and calls the
// shooting itself. Shots gather under one BulletNode, where they can be counted, and the damage is
// read from the recorders.
class WeaponsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        world.Launch();
        // The content must be registered before Model loads a prefab by name.
        RegisterBattleContent();
        // No scene is loaded to supply this node, and Shots uses the result of Find without a null
        // check.
        engine::GameObject::Create("BulletNode");
    }
    // A role model standing at the origin facing +z (or the yaw given), started.
    template <class Role>
    Role* Model(int role, float yaw = 0) {
        // The role number picks the prefab, and the type argument must be the component that this
        // prefab carries, as GetComponent is asked for exactly that type.
        auto prefab =
            engine::Resources::LoadPrefab(SoldierTemplates::kModel + std::to_string(role));
        engine::GameObject* g =
            engine::Instantiate(prefab, Vector3{0, 0, 0}, engine::Quaternion::Euler(0, yaw, 0));
        world.Step();
        return g->GetComponent<Role>();
    }
    static HitRecorder* Target(Vector3 at, const std::string& tag = "Enemy") {
        engine::GameObject* g = engine::GameObject::Create("Target");
        g->SetTag(tag);
        g->SetLayer(9);
        g->GetTransform()->SetPosition(at);
        g->AddComponent<engine::SphereCollider>()->SetRadius(0.5f);
        return g->AddComponent<HitRecorder>();
    }
    // Children come in the order they were added, so the shots of a new volley stand behind those
    // already there.
    static std::vector<engine::Transform*> Shots() {
        return engine::GameObject::Find("BulletNode")->GetTransform()->Children();
    }
    // With the default critical chance of 0 the damage is exactly the attack value, which lets
    // tests compare hits with a fixed number. Rate, range and blast are starting values that a
    // test overrides where they matter.
    static DataStruct::WeaponStruct Weapon(int64_t attack, int number, float critical = 0) {
        DataStruct::WeaponStruct w;
        w.Attack = attack;
        w.Attack_Rate = 0.5f;
        w.Range = 30;
        w.Blast = 4;
        w.Attack_Number = number;
        w.Critical = critical;
        return w;
    }
    static engine::Ref<engine::GameObject> RefOf(HitRecorder* t) {
        return engine::Ref<engine::GameObject>(t->GetGameObject());
    }
    // Measured from +z towards +x, to match the engine's yaw: a forward of (1, 0, 0) gives 90. The
    // result lies between -180 and 180, so a heading near the turn would need wrapping.
    static float Yaw(engine::Transform* t) {
        const Vector3 f = t->Forward();
        return std::atan2(f.x, f.z) * 180.0f / 3.14159265f;
    }
    BattleWorld world;
};

// --- Shotgun ---------------------------------------------------------------------------------

struct FanCase {
    float range;
    int row;
    std::vector<float> angles;  // from the soldier's heading
};

// The shots spread evenly over the range, centred on the heading. Four shots over 60 degrees are
// 60 / 3 = 20 apart and start at -30. A row of 1 leaves no gap to divide by and needs its own
// answer, the heading itself.
TEST_F(WeaponsTest, TheShotgunFanLeavesAtItsAnglesRoundTheSoldiersHeading) {
    const std::vector<FanCase> cases = {
        {90, 3, {-45, 0, 45}},
        {60, 4, {-30, -10, 10, 30}},
        {90, 1, {0}},  // a fan of one leaves along the heading
        {90, 0, {}},   // no shot, but the volley still sounds
    };
    // A heading other than 0 tells angles relative to the soldier from angles in the world: with a
    // range of 90 and 3 shots the yaws are -15, 30 and 75.
    const float heading = 30;
    for (const auto& c : cases) {
        auto* sg = Model<SGSoldier>(2, heading);
        DataStruct::WeaponStruct w = Weapon(10, 1);
        w.SG_Range = c.range;
        w.SG_Row = c.row;
        sg->SetWeaponData(w);
        // The target stands off the heading: the fan follows the heading, not the target.
        HitRecorder* t = Target({-20, 0, 5});
        const size_t before = Shots().size();
        sg->Shooting(t->GetGameObject());
        auto shots = Shots();
        ASSERT_EQ(shots.size() - before, c.angles.size()) << c.range << "/" << c.row;
        for (size_t i = 0; i < c.angles.size(); ++i)
            EXPECT_NEAR(Yaw(shots[before + i]), heading + c.angles[i], 1e-3f)
                << c.range << "/" << c.row << " shot " << i;
        // The shots, the target and the model all go before the next case, so a leftover target
        // cannot be struck and two soldiers do not stand on one spot.
        for (auto* s : shots) engine::Destroy(s->GetGameObject());
        engine::Destroy(t->GetGameObject());
        engine::Destroy(sg->GetGameObject());
        world.Step();
    }
}

TEST_F(WeaponsTest, ShotgunPelletsDamageOnlyTheFirstEnemyTheyStrikeAndTheShotGoes) {
    auto* sg = Model<SGSoldier>(2);
    DataStruct::WeaponStruct w = Weapon(12, 1);
    w.SG_Range = 90;
    w.SG_Row = 1;
    sg->SetWeaponData(w);
    // Set after the weapon data, so the count written here is the one in force when the soldier
    // fires.
    sg->BulletCount_LinerCount = 1;  // one shot straight ahead
    HitRecorder* near = Target({0, 1.2f, 4});
    HitRecorder* far = Target({0, 1.2f, 6});
    sg->Shooting(near->GetGameObject());
    ASSERT_EQ(Shots().size(), 1u);
    // Thirty frames are half a second, enough to cover the 6 units to the second target if the
    // shot went on past the first.
    world.Step(30);
    EXPECT_EQ(near->hits, (std::vector<int64_t>{12}));
    EXPECT_TRUE(far->hits.empty());
    EXPECT_TRUE(Shots().empty());
}

TEST_F(WeaponsTest, AShotThatHitsNothingVanishesAfterTwoSeconds) {
    auto* sg = Model<SGSoldier>(2);
    sg->SetWeaponData(Weapon(12, 1));
    sg->BulletCount_LinerCount = 3;
    // The target stands behind the soldier while the fan leaves along +z, so nothing is struck and
    // the lifetime alone ends the shots.
    HitRecorder* aside = Target({0, 1.2f, -30});
    sg->Shooting(aside->GetGameObject());
    ASSERT_EQ(Shots().size(), 3u);
    world.StepSeconds(1.9);
    EXPECT_EQ(Shots().size(), 3u);
    world.StepSeconds(0.2);
    EXPECT_TRUE(Shots().empty());
}

// --- Rocket ----------------------------------------------------------------------------------

TEST_F(WeaponsTest, ARocketBlastHitsEachEnemyInItsRadiusExactlyOnce) {
    auto* rpg = Model<BazookaSoldier>(5);
    DataStruct::WeaponStruct w = Weapon(20, 1);
    // Measured from the first target, the others stand 2.24, 2.24, 2.24 and 2.69 units away,
    // within the radius of 3. The one outside is 6 away, and even the near side of its collider is
    // 5.5 away.
    w.Blast = 3;
    rpg->SetWeaponData(w);
    HitRecorder* first = Target({0, 1.2f, 10});
    std::vector<HitRecorder*> around = {first, Target({2, 1.2f, 11}), Target({-2, 1.2f, 11}),
                                        Target({1, 1.2f, 12}), Target({-1, 1.2f, 12.5f})};
    HitRecorder* outside = Target({6, 1.2f, 10});
    Target({0, 1.2f, 5}, "Player");  // a soldier in the way: the rocket flies on
    rpg->_Launch_target = RefOf(first);
    // The rocket soldier aims at _Launch_target, so the argument can be null. The shotgun tests
    // pass their target as the argument instead.
    rpg->Shooting(nullptr);
    ASSERT_EQ(Shots().size(), 1u);
    world.StepSeconds(2);
    // Comparing the whole list also catches a second hit on the same enemy, which a check of the
    // damage alone would miss.
    for (HitRecorder* t : around) EXPECT_EQ(t->hits, (std::vector<int64_t>{20}));
    EXPECT_TRUE(outside->hits.empty());
    EXPECT_TRUE(Shots().empty());
}

TEST_F(WeaponsTest, AVolleyFiresOneRocketAtEachEnemyRoundTheTargetUpToItsNumber) {
    auto* rpg = Model<BazookaSoldier>(5);
    rpg->SetWeaponData(Weapon(20, 3));
    // Two enemies within 5 units of the target: two rockets for three asked.
    HitRecorder* a = Target({0, 1.2f, 30});
    Target({3, 1.2f, 30});
    Target({20, 1.2f, 30});
    rpg->_Launch_target = RefOf(a);
    rpg->Shooting(nullptr);
    // The target itself is one of the two. The enemy 20 units away gets no rocket, and the spare
    // third one is not fired at an enemy already taken.
    EXPECT_EQ(Shots().size(), 2u);
}

TEST_F(WeaponsTest, ARocketThatTouchesNothingExplodesWhereItsRangeEnds) {
    auto* rpg = Model<BazookaSoldier>(5);
    DataStruct::WeaponStruct w = Weapon(20, 1);
    // The range ends well short of the target at 30, so contact cannot set off the blast.
    w.Range = 8;
    w.Blast = 2;
    rpg->SetWeaponData(w);
    HitRecorder* far = Target({0, 1.2f, 30});
    // Beside the end of the flight, clear of the rocket's path.
    HitRecorder* beside = Target({1.5f, 1.2f, 0.8f + 8});
    rpg->_Launch_target = RefOf(far);
    rpg->Shooting(nullptr);
    ASSERT_EQ(Shots().size(), 1u);
    world.StepSeconds(2);
    EXPECT_TRUE(far->hits.empty());
    EXPECT_EQ(beside->hits, (std::vector<int64_t>{20}));
    EXPECT_TRUE(Shots().empty());
}

// --- Grenade ---------------------------------------------------------------------------------

TEST_F(WeaponsTest, AGrenadeExplodesOnItsThirtyNinthFrameAtTheAimPoint) {
    auto* gr = Model<GrenadierSoldier>(4);
    gr->SetWeaponData(Weapon(15, 1));
    HitRecorder* t = Target({4, 0, 12});
    gr->_Launch_target = RefOf(t);
    gr->Shooting(nullptr);
    ASSERT_EQ(Shots().size(), 1u);
    auto* move = Shots()[0]->GetGameObject()->GetComponent<GrenadierMove>();
    // Checked with ASSERT because the next line reads index 39, the last of the 40.
    ASSERT_EQ(move->Points.size(), 40u);
    const Vector3 last = move->Points[39];
    EXPECT_NEAR(Vector3::Distance(last, {4, 0.1f, 12}), 0, 1.0f);
    EXPECT_GT(last.y, 0.1f);  // short of and above the landing point
    const int thrown = engine::Time::FrameCount();
    // The grenade takes one point of its arc per frame. After 38 steps it rests on Points[39], and
    // the next step finds no further point and explodes.
    world.Step(38);
    ASSERT_EQ(Shots().size(), 1u);
    EXPECT_TRUE(t->hits.empty());
    EXPECT_EQ(Shots()[0]->Position(), last);
    world.Step();
    EXPECT_TRUE(Shots().empty());
    ASSERT_EQ(t->hits, (std::vector<int64_t>{15}));
    // The damage lands in the very frame of the explosion, not one later.
    EXPECT_EQ(t->frames[0] - thrown, 39);
}

TEST_F(WeaponsTest, AGrenadeStandsStillWhileGameTimeIsStopped) {
    auto* gr = Model<GrenadierSoldier>(4);
    gr->SetWeaponData(Weapon(15, 2));
    std::vector<HitRecorder*> ts = {Target({0, 0, 12}), Target({2, 0, 12}), Target({-2, 0, 12})};
    gr->_Launch_target = RefOf(ts[0]);
    gr->Shooting(nullptr);
    ASSERT_EQ(Shots().size(), 2u);  // two of the three enemies
    world.Step(10);
    const Vector3 at = Shots()[0]->Position();
    // The flight is counted in frames, yet frames at time scale 0 must not count. Were they
    // counted, 60 steps would run past the end of the arc.
    engine::Time::SetTimeScale(0);
    world.Step(60);
    EXPECT_EQ(Shots()[0]->Position(), at);
    EXPECT_EQ(Shots().size(), 2u);
    engine::Time::SetTimeScale(1);
    // The 10 frames before the stop and these 29 make the usual 39.
    world.Step(29);
    EXPECT_TRUE(Shots().empty());
    // The enemies in between lie within 5 units of both explosions.
    for (HitRecorder* t : ts) EXPECT_EQ(t->hits.size(), 2u);
}

// --- Flame -----------------------------------------------------------------------------------

TEST_F(WeaponsTest, TheFlameConeHitsAnEnemyStraightAheadAndMissesOneThirtyDegreesOff) {
    auto* fb = Model<FirebatSoldier>(6);
    // The flame part is used through this pointer from here on, so the test stops if the model
    // lacks it.
    ASSERT_TRUE(fb->_flame_pro);
    DataStruct::WeaponStruct w = Weapon(9, 1);
    w.Range = 100;  // the record's range does not reach further
    fb->SetWeaponData(w);
    const Vector3 apex = fb->_Launch_point->GetTransform()->Position();
    const float off = 30 * 3.14159265f / 180;
    HitRecorder* ahead = Target(apex + Vector3{0, 0, 7});
    // This target is also 7 units from the apex, at about (3.5, 0, 6.06), so the angle alone
    // decides that it is missed.
    HitRecorder* aside = Target(apex + Vector3{7 * std::sin(off), 0, 7 * std::cos(off)});
    HitRecorder* beyond = Target(apex + Vector3{0, 0, 8.1f});
    fb->StartShooting();
    EXPECT_TRUE(fb->_flame_pro->MuzzleParticle->ActiveSelf());
    world.StepSeconds(2);
    // At one hit per half second, two seconds give four hits, and a fifth is allowed for where the
    // first and last fall.
    EXPECT_GE(ahead->hits.size(), 4u);
    EXPECT_LE(ahead->hits.size(), 5u);
    EXPECT_EQ(ahead->hits[0], 9);
    EXPECT_TRUE(aside->hits.empty());
    EXPECT_TRUE(beyond->hits.empty());
    fb->StopShooting();
    // Another second would bring about two more hits if the flame were still burning.
    const size_t burnt = ahead->hits.size();
    world.StepSeconds(1);
    EXPECT_EQ(ahead->hits.size(), burnt);
    EXPECT_FALSE(fb->_flame_pro->MuzzleParticle->ActiveSelf());
}

TEST_F(WeaponsTest, AFlameWithoutReachShowsNothingAndDamagesNothing) {
    auto* fb = Model<FirebatSoldier>(6);
    // With no reach, not even the enemy 1 unit ahead may be hit, and the muzzle effect stays off
    // as well, so the player sees no flame that does nothing.
    fb->_flame_pro->DamageRange = 0;
    fb->SetWeaponData(Weapon(9, 1));
    HitRecorder* ahead = Target(fb->_Launch_point->GetTransform()->Position() + Vector3{0, 0, 1});
    fb->StartShooting();
    world.StepSeconds(1);
    EXPECT_FALSE(fb->_flame_pro->is_damage);
    EXPECT_FALSE(fb->_flame_pro->MuzzleParticle->ActiveSelf());
    EXPECT_TRUE(ahead->hits.empty());
}

// --- Electric chain --------------------------------------------------------------------------

TEST_F(WeaponsTest, OneMedicVolleyGivesEveryArcTheSameCriticalResult) {
    auto* es = Model<MedicSoldier>(3);
    es->SetWeaponData(Weapon(10, 4, 500));  // a critical chance of one half
    std::vector<HitRecorder*> ts;
    // Makes two rows of three: x runs over -1, 0, 1 and z is 10 or 11. For i = 4 the remainder 1
    // gives x = 0 and the whole quotient 1 gives z = 11.
    for (int i = 0; i < 6; ++i)
        ts.push_back(Target({static_cast<float>(i % 3) - 1, 0, 10 + static_cast<float>(i / 3)}));
    es->_Launch_target = RefOf(ts[0]);
    std::set<int64_t> seen;
    for (int volley = 0; volley < 30; ++volley) {
        std::vector<size_t> before;
        // The hit counts before the volley show which targets it reached: a target whose list has
        // grown was struck this time.
        for (auto* t : ts) before.push_back(t->hits.size());
        es->Shooting(nullptr);
        std::vector<int64_t> dealt;
        for (size_t k = 0; k < ts.size(); ++k)
            if (ts[k]->hits.size() > before[k]) dealt.push_back(ts[k]->hits.back());
        // Four arcs go to four different enemies out of six. Two arcs on one enemy would leave
        // fewer entries here.
        ASSERT_EQ(dealt.size(), 4u);
        for (int64_t d : dealt) EXPECT_EQ(d, dealt[0]) << "volley " << volley;
        seen.insert(dealt[0]);
        world.Step();
    }
    // Both results have to appear, the plain 10 and the doubled 20. With a chance of one half, 30
    // volleys that all turn out alike happen about once in 537 million runs.
    EXPECT_EQ(seen, (std::set<int64_t>{10, 20}));
}

TEST_F(WeaponsTest, AnArcFollowsItsSoldierAndTargetForAQuarterSecond) {
    auto* es = Model<MedicSoldier>(3);
    es->SetWeaponData(Weapon(10, 1));
    HitRecorder* t = Target({0, 0, 8});
    es->_Launch_target = RefOf(t);
    es->Shooting(nullptr);
    auto arcs = es->GetComponentsInChildren<FXLine>();
    ASSERT_EQ(arcs.size(), 1u);
    world.Step();
    // Both ends are moved after the arc was made, so an arc that kept its first positions would
    // fail the checks below.
    es->GetTransform()->SetPosition({3, 0, 0});
    t->GetTransform()->SetPosition({5, 0, 9});
    world.Step();
    auto* line = arcs[0]->GetComponent<engine::LineRenderer>();
    // The arc is a child of the soldier, so its own position moves along and supplies the near end
    // of the line.
    EXPECT_EQ(line->GetPosition(0), arcs[0]->GetTransform()->Position());
    EXPECT_EQ(line->GetPosition(1), (Vector3{5, 0, 9}));
    // With the two steps already taken, this goes past the quarter second.
    world.StepSeconds(0.3);
    EXPECT_TRUE(es->GetComponentsInChildren<FXLine>().empty());
}

// --- Dog robber ------------------------------------------------------------------------------

TEST_F(WeaponsTest, TheDogRobbersStrikeKindFollowsItsWeaponRank) {
    auto* dog = Model<DogrobberSoldier>(7);
    struct RankCase {
        int rank, kind, slot;
    };
    // Each row holds a rank, the strike kind and the template slot. Ranks from 11 up repeat those
    // ten lower, so 13 acts like 3. Kinds 4, 5 and 6 share slot 4: rank 8 gives kind 5 with the
    // fourth template.
    const std::vector<RankCase> cases = {{1, 1, 1},  {11, 1, 1}, {2, 2, 2}, {3, 2, 2},  {12, 2, 2},
                                         {13, 2, 2}, {4, 3, 3},  {5, 3, 3}, {15, 3, 3}, {6, 4, 4},
                                         {7, 4, 4},  {8, 5, 4},  {9, 5, 4}, {10, 6, 4}, {20, 6, 4}};
    const engine::PrefabRef slots[] = {dog->_Launch_Bullet, dog->_Launch_Bullet_2,
                                       dog->_Launch_Bullet_3, dog->_Launch_Bullet_4};
    for (const auto& c : cases) {
        dog->SetLaunchRank(c.rank);
        EXPECT_EQ(dog->_launch_rank, c.kind) << "rank " << c.rank;
        EXPECT_EQ(dog->_launch_obj, slots[c.slot - 1]) << "rank " << c.rank;
    }
}

TEST_F(WeaponsTest, ADogRobberWithoutTheStrikeTemplateOfItsRankUsesTheHighestOne) {
    auto* dog = Model<DogrobberSoldier>(7);
    const engine::PrefabRef highest = dog->_Launch_Bullet_3;
    // With the second and fourth templates gone, the third is the highest left. Rank 2 therefore
    // falls back upwards and rank 8 downwards to the same one, and the kind follows the template
    // used, not the rank.
    dog->_Launch_Bullet_2 = nullptr;
    dog->_Launch_Bullet_4 = nullptr;
    dog->SetLaunchRank(2);
    EXPECT_EQ(dog->_launch_obj, highest);
    EXPECT_EQ(dog->_launch_rank, 3);
    dog->SetLaunchRank(8);
    EXPECT_EQ(dog->_launch_obj, highest);
    dog->SetLaunchRank(57);  // beyond the table
    EXPECT_EQ(dog->_launch_obj, highest);
}

// Puts strikes on the field directly, without a dog robber, so each kind can be tried with a pass
// count of the test's choosing.
class StrikeTest : public WeaponsTest {
  protected:
    // The slot picks the template and the kind its behaviour; they are separate because several
    // kinds share a slot. The data is handed over before the next step, so the strike has it from
    // its first frame.
    DogrobberWeapon* Strike(int slot, int kind, int number, Vector3 at) {
        auto prefab =
            engine::Resources::LoadPrefab(WeaponTemplates::kStrike + std::to_string(slot));
        engine::GameObject* g = engine::Instantiate(prefab, at, engine::Quaternion::Identity());
        auto* w = g->GetComponent<DogrobberWeapon>();
        w->SetWeaponData(Weapon(7, number), kind);
        return w;
    }
    // Looks at the component and not the name, so other objects under the node are left out.
    static int Rockets() {
        int n = 0;
        for (auto* s : Shots())
            if (s->GetGameObject()->GetComponent<BazookaWeapon>()) ++n;
        return n;
    }
};

TEST_F(StrikeTest, PulseKindsDamageRoundTheStrikeOncePerIntervalForThreeSeconds) {
    for (int kind : {1, 4, 5, 6}) {
        // Each kind gets its own place 30 units further along x, so no strike reaches the target
        // of another.
        HitRecorder* t = Target({kind * 30.0f, 0, 3});
        Strike(kind == 1 ? 1 : 4, kind, 6, {kind * 30.0f, 0, 0});
        world.StepSeconds(3.5);
        // Six passes asked for should give six hits in three seconds; a seventh is allowed for at
        // the edge.
        EXPECT_GE(t->hits.size(), 6u) << "kind " << kind;
        EXPECT_LE(t->hits.size(), 7u) << "kind " << kind;
        EXPECT_EQ(Rockets(), 0);
    }
}

TEST_F(StrikeTest, NoPassesAskedForGiveASinglePass) {
    HitRecorder* t = Target({0, 0, 3});
    // A pass count of 0 is treated as 1: the target is hit once, not left untouched.
    Strike(1, 1, 0, {0, 0, 0});
    world.StepSeconds(3.5);
    EXPECT_EQ(t->hits.size(), 1u);
}

TEST_F(StrikeTest, RocketKindsRainRocketsFromTheLaunchAreaOntoTheAimArea) {
    for (int kind : {2, 3}) {
        DogrobberWeapon* s = Strike(kind, kind, 6, {0, 0, 0});
        const Vector3 start = s->_rpg_start->GetTransform()->Position();
        const Vector3 end = s->_rpg_end->GetTransform()->Position();
        // A rocket stays on the field for many frames. Its instance id enters the set once, so
        // position and facing are recorded in the first frame it is seen.
        std::set<uint64_t> seen;
        std::vector<std::pair<Vector3, Vector3>> launches;  // position, facing at launch
        // 200 frames are about 3.3 seconds, a little longer than the strike lasts.
        for (int f = 0; f < 200; ++f) {
            world.Step();
            for (auto* r : Shots())
                if (r->GetGameObject()->GetComponent<BazookaWeapon>() &&
                    seen.insert(r->GetGameObject()->InstanceId()).second)
                    launches.push_back({r->Position(), r->Forward()});
        }
        EXPECT_EQ(launches.size(), 6u) << "kind " << kind;
        for (const auto& [p, f] : launches) {
            // Each rocket leaves toward the aim area round the strike's aim centre.
            const float along = Vector3::Dot(f, (end - p).Normalized());
            EXPECT_GT(along, 0.9f);
            const float dx = std::abs(p.x - start.x), dz = std::abs(p.z - start.z);
            // Kind 3 launches 10 to 15 units away on both axes, on either side of the start point,
            // which leaves the middle empty. Kind 2 launches from a disc of radius 5 round it.
            if (kind == 3) {
                EXPECT_GE(dx, 10 - 1.0f);  // moved by a frame's flight at most
                EXPECT_LE(dx, 15 + 1.0f);
                EXPECT_GE(dz, 10 - 1.0f);
                EXPECT_LE(dz, 15 + 1.0f);
            } else {
                EXPECT_LE(std::hypot(dx, dz), 5 + 1.0f);
            }
        }
        // Rockets still in flight get time to land and the rest are removed, so the next kind
        // starts with an empty node.
        world.StepSeconds(2);
        for (auto* sh : Shots()) engine::Destroy(sh->GetGameObject());
        world.Step();
    }
}

TEST_F(StrikeTest, AVolleyPlacesOneStrikeOnTheTargetAndNoneWithoutATarget) {
    auto* dog = Model<DogrobberSoldier>(7);
    DataStruct::WeaponStruct w = Weapon(7, 3);
    w.Role_Type = 7;
    dog->SetWeaponData(w);
    dog->SetLaunchRank(1);
    HitRecorder* t = Target({5, 0, 5});
    // Without a target there is no place for a strike, so the volley must pass without making one.
    dog->Shooting(nullptr);  // no target
    world.Step();
    EXPECT_EQ(engine::GameObject::FindObjectsOfType<DogrobberWeapon>().size(), 0u);
    dog->_Launch_target = RefOf(t);
    dog->Shooting(nullptr);
    world.Step();
    auto strikes = engine::GameObject::FindObjectsOfType<DogrobberWeapon>();
    // The weapon's number is 3 and still one strike appears: for this role the number sets the
    // passes of a strike, as the three hits at the end show.
    ASSERT_EQ(strikes.size(), 1u);
    EXPECT_EQ(strikes[0]->GetTransform()->Position(), (Vector3{5, 0, 5}));
    world.StepSeconds(3.1);
    EXPECT_EQ(engine::GameObject::FindObjectsOfType<DogrobberWeapon>().size(), 0u);
    EXPECT_EQ(t->hits.size(), 3u);
}

// --- Sector drawing --------------------------------------------------------------------------

TEST_F(WeaponsTest, ASectorDrawingFillsAFanOnOneSharedObject) {
    engine::GameObject* o = engine::GameObject::Create("Nozzle");
    DrawSectorSolid::ToDrawSectorSolid(o->GetTransform(), {0, 0, 0}, 90, 5);
    engine::GameObject* first = DrawSectorSolid::go.Get();
    ASSERT_TRUE(first);
    auto mesh = DrawSectorSolid::mf->GetMesh();
    // One apex and 98 points on the rim make 99 vertices. Neighbouring rim points span 97
    // triangles of three indices each.
    EXPECT_EQ(mesh->Vertices().size(), 99u);
    EXPECT_EQ(mesh->Triangles().size(), 97u * 3);
    const Vector3 rimStart = mesh->Vertices()[1], rimEnd = mesh->Vertices()[98];
    EXPECT_NEAR(std::atan2(rimStart.x, rimStart.z) * 180 / 3.14159265f, -45, 1e-3f);
    // The rim starts at -45 and moves on by 90 / 100 = 0.9 degrees per point. The last point is 97
    // steps on, at -45 + 87.3 = 42.3, so the fan ends short of +45.
    EXPECT_NEAR(std::atan2(rimEnd.x, rimEnd.z) * 180 / 3.14159265f, 42.3f, 1e-3f);
    DrawSectorSolid::ToDrawSectorSolid(o->GetTransform(), {0, 0, 0}, 30, 2);
    // The object is held in static members and reused by the next drawing, while its mesh is
    // replaced by a new one.
    EXPECT_EQ(DrawSectorSolid::go.Get(), first);
    EXPECT_NE(DrawSectorSolid::mf->GetMesh(), mesh);
    // The angle runs counter-clockwise from the first vector to the second and stays positive, so
    // swapping the two turns 90 into 270 rather than -90.
    EXPECT_NEAR(DrawSectorSolid::AngleGet({1, 0, 0}, {0, 1, 0}), 90, 1e-3f);
    EXPECT_NEAR(DrawSectorSolid::AngleGet({0, 1, 0}, {1, 0, 0}), 270, 1e-3f);
    DrawSectorSolid::ToDrawRectangle(o->GetTransform(), {0, 0, 0}, 8, 2);
    auto* lr = o->GetComponent<engine::LineRenderer>();
    ASSERT_TRUE(lr);
    // Four corners and the first one again close the outline. The third point, (1, 0, 8), is half
    // the width of 2 to the side and the full length of 8 ahead.
    ASSERT_EQ(lr->PositionCount(), 5);
    EXPECT_EQ(lr->GetPosition(0), lr->GetPosition(4));
    EXPECT_EQ(lr->GetPosition(2), (Vector3{1, 0, 8}));
}

// --- All nine roles --------------------------------------------------------------------------

TEST(WeaponsBattle, AllNineRolesFightSideBySideForAMinuteWithoutAnError) {
    // Uses a world of its own instead of the fixture, because here the battle scene must supply
    // the squad and the shot node.
    BattleWorld world;
    world.Launch();
    RegisterEnemyContent();
    world.UnlockRoles(9);
    ASSERT_TRUE(world.LoadBattle(1001));
    std::set<DataStruct::RoleType> roles;
    for (auto& s : world.Squad()._soldiers)
        roles.insert(s->GetComponent<PlayerControll>()->_role_type);
    // A set drops duplicates, so nine entries mean nine different roles, not just nine soldiers.
    EXPECT_EQ(roles.size(), 9u);
    ASSERT_TRUE(EnemySpwanManager::_instance);
    EnemySpwanManager::_instance->StarCreateEnemy();
    // What the heavier weapons put on the field over the minute.
    std::set<std::string> shots;
    // Flames, arcs and strikes come and go, so these flags are looked at each frame and, once set,
    // stay set.
    bool burned = false, arcs = false, strikes = false;
    std::set<DataStruct::RoleType> engaged;
    // Sixty frames a second for sixty seconds, 3600 steps.
    for (int frame = 0; frame < 60 * 60; ++frame) {
        // The waves fall at range; zombies summoned close by bring the short-range roles in.
        if (frame >= 20 * 60 && frame % 30 == 0) {
            for (auto& m : world.Squad()._soldiers) {
                const Vector3 at = m->GetTransform()->Position();
                // The angle grows by 30 x 0.37 = 11.1 radians between summons, nearly one and four
                // fifths turns, so the zombies appear on a different side of the soldier each
                // time, 4 units away.
                const float a = static_cast<float>(frame) * 0.37f;
                EnemySpwanManager::_instance->SummonZombies(
                    at + Vector3{4 * std::sin(a), 0, 4 * std::cos(a)});
            }
        }
        world.Step();
        for (auto* t : engine::GameObject::Find("BulletNode")->GetTransform()->Children())
            shots.insert(t->GetGameObject()->Name());
        for (auto* f : engine::GameObject::FindObjectsOfType<FlameProjector>())
            burned |= f->is_damage;
        arcs |= !engine::GameObject::FindObjectsOfType<FXLine>().empty();
        strikes |= !engine::GameObject::FindObjectsOfType<DogrobberWeapon>().empty();
        for (auto& m : world.Squad()._soldiers)
            if (m->GetComponent<PlayerControll>()->is_atk_traget)
                engaged.insert(m->GetComponent<PlayerControll>()->_role_type);
    }
    // Six roles leave objects under the shot node. The flame, the arcs and the strikes do not
    // count as shots here and are covered by the three flags, which makes nine.
    for (std::string kind :
         {"SGShot", "BazookaWeapon", "Grenade", "ARweapon", "SniperWeapon", "CommanderWeapon"})
        EXPECT_TRUE(shots.count(kind + "(Clone)"))
            << kind << " of " << ::testing::PrintToString(shots);
    // Every role must have had a target at some time during the minute; being on the field is not
    // enough.
    EXPECT_EQ(engaged.size(), 9u);
    EXPECT_TRUE(burned);
    EXPECT_TRUE(arcs);
    EXPECT_TRUE(strikes);
    // The whole log is searched, so an error from loading the battle fails the test just as one
    // from the fighting does.
    for (const auto& e : engine::Debug::Entries())
        EXPECT_NE(e.level, engine::LogLevel::Error) << e.text;
    EXPECT_GT(world.Stage().kill_enemy, 0);
}

}  // namespace

// Landing and rescue, merging, healing, shared role buffs and the battle screen's boosts, on
// a squad in its battle scene.
#include "battle/formation.h"
#include "battle/soldier_base.h"
#include "data/read_buff_data.h"
#include "support/battle_world.h"

using DataStruct::RoleType;
using engine::Vector3;
using testing_support::BattleWorld;

namespace {

// Runs the growth rules on a real squad. Load unlocks roles before it loads the battle, since the
// squad is formed from the roles unlocked by then; roles unlocked afterwards are available without
// being in the squad. Tests then drop further soldiers with AddLandingPlayer, change health or
// boosts, and step frames to watch them join, merge or heal.
class GrowthTest : public ::testing::Test {
  protected:
    void Load(int roles) {
        world.Launch();
        world.UnlockRoles(roles);
        ASSERT_TRUE(world.LoadBattle(1001));
    }
    // A landing soldier is added at the end of the list, so this names the newcomer only if called
    // straight after AddLandingPlayer. Keep the reference, because later landings and merges
    // change which one is last.
    PlayerControll& Last() { return world.Member(world.Squad()._soldiers.size() - 1); }
    Vector3 CaptainAt() { return world.Squad()._captain->GetTransform()->Position(); }
    BattleWorld world;
};

TEST_F(GrowthTest, ALandedSoldierJoinsWhenTheCaptainComesWithinFiveUnits) {
    Load(2);
    world.UnlockRoles(3);  // the medic, who has no partner in the squad
    // Eight units along +x is outside the joining distance of five, so the fall and the joining
    // can be watched separately.
    const Vector3 spot = CaptainAt() + Vector3{8, 0, 0};
    world.Squad().AddLandingPlayer(RoleType::MEDIC, spot, false);
    PlayerControll& m = Last();
    EXPECT_EQ(m.GetGameObject()->Tag(), "Untagged");

    // The fall closes a tenth of the height each frame and touches down at the 45th update.
    world.Step(44);
    EXPECT_TRUE(m.IsLanding);
    EXPECT_FALSE(m.is_join_team);
    EXPECT_EQ(m._soldier_base->_soldier_state, SoldierState::LANDING);
    world.Step(1);
    EXPECT_FALSE(m.IsLanding);
    EXPECT_EQ(m._soldier_base->_soldier_state, SoldierState::LANDINGFALSE);
    EXPECT_TRUE(m._soldier_base->_help_effect->ActiveSelf());
    // Touching down and finishing are two stages: the parachute is still there after the first,
    // and within these 1.8 s it is gone and IsLandingOver is set.
    world.StepSeconds(1.8);
    EXPECT_TRUE(m.IsLandingOver);
    EXPECT_FALSE(m._soldier_base->ParachuteObj);

    // Eight units away it waits, counts as no survivor and fights nobody.
    world.StepSeconds(1);
    EXPECT_FALSE(m.is_join_team);
    EXPECT_EQ(world.Squad().GetSurvivorsNumber(), 2);
    EXPECT_EQ(world.Stage().rescue_number, 0);

    // Walks the captain along +x towards the soldier. The axis keeps its value until it is set
    // back, so it is cleared once the soldier has joined.
    engine::Input::SetAxis("Horizontal", 1);
    ASSERT_TRUE(world.E().RunUntil([&] { return m.is_join_team; }, 120));
    engine::Input::SetAxis("Horizontal", 0);
    EXPECT_LT(Vector3::Distance(CaptainAt(), spot), 5.0f);
    EXPECT_EQ(world.Stage().rescue_number, 1);
    // Joining is what turns the newcomer into a full member: it gets the Player tag, can be
    // attacked, loses its help marker and counts as a survivor, 2 + 1 = 3.
    EXPECT_EQ(m.GetGameObject()->Tag(), "Player");
    EXPECT_FALSE(m._is_no_attack);
    EXPECT_FALSE(m._soldier_base->_help_effect->ActiveSelf());
    EXPECT_EQ(world.Squad().GetSurvivorsNumber(), 3);
}

TEST_F(GrowthTest, ASoldierLandingBesideTheCaptainJoinsWhileItsParachuteFolds) {
    Load(2);
    world.UnlockRoles(3);
    world.Squad().AddLandingPlayer(RoleType::MEDIC, CaptainAt() + Vector3{2, 0, 0}, true);
    PlayerControll& m = Last();
    // Touchdown comes at the 45th update, so this is one frame later. Joining depends on the
    // distance, here 2, and does not wait for the parachute to be folded.
    world.Step(46);
    EXPECT_TRUE(m.is_join_team);
    EXPECT_FALSE(m.IsLandingOver);
    EXPECT_EQ(world.Stage().rescue_number, 1);
}

TEST_F(GrowthTest, TwoOneStarRiflemenMergeIntoTheCaptainWithTheStarFactors) {
    Load(2);
    PlayerControll& cap = world.Captain();
    ASSERT_EQ(cap._role_type, RoleType::RIFLEMAN);
    // The values are copied before the merge because the captain's component survives it and is
    // changed in place.
    const float hp0 = cap.Max_HP;
    const int64_t attack0 = cap._soldier_base->_struct_data.Attack;
    const float rate0 = cap._soldier_base->_struct_data.Attack_Rate;

    world.Squad().AddLandingPlayer(RoleType::RIFLEMAN, CaptainAt() + Vector3{3, 0, 0}, false);
    ASSERT_EQ(world.Squad()._soldiers.size(), 3u);
    // Long enough for the fall of 45 frames and the merge after it. The squad goes from 3 back to
    // 2, with the newcomer used up and the captain kept.
    world.StepSeconds(3);

    ASSERT_EQ(world.Squad()._soldiers.size(), 2u);
    EXPECT_EQ(&world.Captain(), &cap);
    EXPECT_EQ(cap.CurrentRoleStartLevel, 2);
    EXPECT_NEAR(cap.Max_HP, hp0 * 1.35f, 1e-3f * hp0);
    // The product is cut to a whole number, so an attack of 15 would become 22.
    EXPECT_EQ(cap._soldier_base->_struct_data.Attack,
              static_cast<int64_t>(1.5f * static_cast<float>(attack0)));
    // The interval is divided, not multiplied, so the second star shoots faster: 0.6 s would
    // become 0.4 s.
    EXPECT_NEAR(cap._soldier_base->_struct_data.Attack_Rate, rate0 / 1.5f, 1e-5f);
    EXPECT_NEAR(cap.GetTransform()->LocalScale().x, 0.8f * 1.2f, 1e-5f);
    EXPECT_TRUE(cap._star_obj);
    EXPECT_EQ(world.Squad()._captain->GetGameObject()->Tag(), "Captain");
}

TEST_F(GrowthTest, AfterAMergeTheKeeperLooksForItsNextPartnerOnItsNextFrame) {
    Load(2);
    PlayerControll& cap = world.Captain();
    // A two-star rifleman far off, and a one-star one coming down beside the captain, whom the
    // captain watches.
    world.Squad().AddLandingPlayer(RoleType::RIFLEMAN, CaptainAt() + Vector3{30, 0, 0}, false);
    PlayerControll& far = Last();
    // Only equal stars pair up. Raising this one to two stars keeps it out of the first merge and
    // makes it the fitting partner once the captain has two stars as well.
    far.CurrentRoleStartLevel = 2;
    world.Squad().AddLandingPlayer(RoleType::RIFLEMAN, CaptainAt() + Vector3{3, 0, 0}, false);
    PlayerControll& near = Last();
    // Called by hand so that the captain already watches the nearer rifleman before any frame
    // runs.
    cap.LandingRoleTypeDetection();
    ASSERT_EQ(cap.TheSameRoleTypeObject.Get(), &near);
    ASSERT_TRUE(cap.IsUpdateDistance);

    // Two members and two landings make four; three left means that the first merge has just
    // happened.
    ASSERT_TRUE(world.E().RunUntil([&] { return world.Squad()._soldiers.size() == 3; }, 180));
    EXPECT_EQ(cap.CurrentRoleStartLevel, 2);
    // The keeper still watches: on its next frame its partner is gone and it finds the other
    // two-star rifleman at once, not only when the re-check a second later comes.
    EXPECT_TRUE(cap.IsUpdateDistance);
    world.Step(2);
    EXPECT_TRUE(cap.IsUpdateDistance);
    EXPECT_EQ(cap.TheSameRoleTypeObject.Get(), &far);
}

TEST_F(GrowthTest, TheMedicsBuffHealsEveryMemberOncePerSecondAfterASecond) {
    Load(3);
    auto buff = ReadBuffData::_instance->GetStructData(8001);
    ASSERT_EQ(buff->Type, DataStruct::BuffType::RECOVERY_HP);
    PlayerControll& cap = world.Captain();
    ASSERT_TRUE(cap.IsTreatment());
    PlayerControll* medic = nullptr;
    for (size_t i = 0; i < world.Squad()._soldiers.size(); ++i)
        if (world.Member(i)._role_type == RoleType::MEDIC) medic = &world.Member(i);
    ASSERT_NE(medic, nullptr);

    cap.PlayerHit(60);
    const float hurt = cap._hp;
    // UpNumber is a percentage of the maximum, not of the health left: 5 on a maximum of 200 would
    // heal 10 each time.
    const float tick = cap.Max_HP * buff->UpNumber * 0.01f;
    world.Step(1);
    EXPECT_TRUE(cap.is_Treatment);
    EXPECT_TRUE(medic->_soldier_base->_buff_effect_HP_ADD->ActiveSelf());
    // The buff is noticed on the first frame but pays only after a full second. After 1 + 54
    // frames nothing is healed, after 67 there is one tick, and after 127 two.
    world.StepSeconds(0.9);
    EXPECT_FLOAT_EQ(cap._hp, hurt);
    world.StepSeconds(0.2);
    EXPECT_NEAR(cap._hp, hurt + tick, 1e-3f);
    world.StepSeconds(1);
    EXPECT_NEAR(cap._hp, hurt + 2 * tick, 1e-3f);
}

TEST_F(GrowthTest, ABuffStopsCountingWhenItsLastBearerLeavesAndNobodyDiesOfIt) {
    // The commander's buff as a 50 % hit-point raise, so its leaving lowers every maximum.
    world.Launch();
    // The record is changed between Launch and LoadBattle: a new engine has to be running for the
    // reader to exist, and the squad must be built with the changed buff.
    auto buff = ReadBuffData::_instance->GetStructData(8011);
    buff->Type = DataStruct::BuffType::UP_HP;
    buff->UpType = 1;
    buff->UpNumber = 50;
    world.UnlockRoles(8);
    ASSERT_TRUE(world.LoadBattle(1001));
    PlayerControll& cap = world.Captain();
    PlayerControll* commander = nullptr;
    for (size_t i = 0; i < world.Squad()._soldiers.size(); ++i)
        if (world.Member(i)._role_type == RoleType::COMMANDER) commander = &world.Member(i);
    ASSERT_NE(commander, nullptr);
    const float raised = cap.Max_HP;
    // Leaves the captain about 5 hit points, far fewer than the maximum is about to lose.
    cap.PlayerHit(static_cast<int>(raised) - 5);
    ASSERT_GT(cap._hp, 0);

    // The buff is withdrawn within this call, as no frame is stepped before the checks. A raised
    // maximum of 150 would fall to 100; taking the same 50 from the 5 points left would kill the
    // captain, so health must stop at 1 or above.
    commander->PlayerHit(1000000);
    EXPECT_NEAR(cap.Max_HP, raised / 1.5f, 1e-2f);
    EXPECT_GE(cap._hp, 1.0f);
    EXPECT_NE(cap._soldier_base->_soldier_state, SoldierState::DEATH);
}

TEST_F(GrowthTest, BoostsRaiseAttackHitPointsAndFireRateAndSurviveARecomputation) {
    Load(2);
    PlayerControll& cap = world.Captain();
    const int64_t attack0 = cap._soldier_base->_struct_data.Attack;
    const float rate0 = cap._soldier_base->_struct_data.Attack_Rate;
    const float hp0 = cap.Max_HP;
    // Wounded first, so that the test can tell scaling from refilling: the boost multiplies the
    // current health by 1.1 along with the maximum.
    cap.PlayerHit(20);
    const float hurt = cap._hp;

    // The first argument picks what is raised: 1 attack, 2 hit points, 3 fire rate. The second is
    // a fraction, so 0.2 means a fifth more.
    world.Squad().StartStrengthen(1, 0.2f);
    world.Squad().StartStrengthen(2, 0.1f);
    world.Squad().StartStrengthen(3, 0.25f);
    EXPECT_EQ(cap._soldier_base->_struct_data.Attack,
              static_cast<int64_t>(static_cast<float>(attack0) * 1.2f));
    EXPECT_NEAR(cap.Max_HP, hp0 * 1.1f, 1e-3f);
    EXPECT_NEAR(cap._hp, hurt * 1.1f, 1e-3f);
    EXPECT_NEAR(cap._soldier_base->_struct_data.Attack_Rate, rate0 / 1.25f, 1e-5f);
    EXPECT_EQ(cap.all_buff.count(PlayerControll::PlayerBuffObjectType::strengthen), 1u);

    // Recomputing must start again from the unboosted values. Applied on top of the boosted ones,
    // the attack factor would grow from 1.2 to 1.44.
    cap.UpdateBuff();
    EXPECT_EQ(cap._soldier_base->_struct_data.Attack,
              static_cast<int64_t>(static_cast<float>(attack0) * 1.2f));
    EXPECT_NEAR(cap.Max_HP, hp0 * 1.1f, 1e-3f);
    EXPECT_NEAR(cap._soldier_base->_struct_data.Attack_Rate, rate0 / 1.25f, 1e-5f);

    // A soldier landing later takes the last announced boost at its start.
    world.Squad().AddLandingPlayer(RoleType::SGMAN, CaptainAt() + Vector3{30, 0, 0}, true);
    PlayerControll& late = Last();
    world.Step(2);
    // Only two frames in, the soldier is still falling 30 units away, so a boost does not wait for
    // it to join.
    EXPECT_EQ(late.all_buff.count(PlayerControll::PlayerBuffObjectType::strengthen), 1u);
}

TEST_F(GrowthTest, ASmallBoostShowsNoEffect) {
    Load(1);
    // Five percent is too little for the effect to appear, unlike the boosts of 10 to 25 percent
    // in the test before.
    world.Squad().StartStrengthen(1, 0.05f);
    EXPECT_EQ(world.Captain().all_buff.count(PlayerControll::PlayerBuffObjectType::strengthen), 0u);
}

TEST(FormationSlots, SlotsFollowTheirFormationRules) {
    struct Case {
        int id, count;
        FormationType type;
        Vector3 slot;
    };
    // Col is static and so shared by all callers; it is set here because the Rank rows depend on
    // it.
    Formation::Col = 3;
    const Case cases[] = {
        {1, 3, FormationType::Surround, {1, 0, 0}},
        {2, 3, FormationType::Surround, {-1, 0, 0}},
        {1, 2, FormationType::Surround, {1, 0, 0}},
        {1, 5, FormationType::Square, {1, 0, 0}},
        {2, 5, FormationType::Square, {0, 0, 1}},
        {3, 5, FormationType::Square, {1, 0, 1}},
        {4, 5, FormationType::Square, {0, 0, 2}},
        {4, 7, FormationType::Rank, {1, 0, 1}},
        {6, 7, FormationType::Rank, {0, 0, 2}},
        {3, 4, FormationType::Line, {0, 0, 3}},
        {2, 4, FormationType::FormatrionCount, {0, 0, 2}},
    };
    // Rank fills rows of Col: id 4 gives 4 % 3 = 1 across and 4 / 3 = 1 back. Square with 5
    // members is two wide, so id 3 lands at 1 across, 1 back. Line puts each id that many places
    // back. Surround shares the circle among count - 1 members, so with 3 they stand 180 degrees
    // apart.
    for (const auto& c : cases) {
        Vector3 got = Formation::Compute(c.id, c.count, c.type);
        EXPECT_NEAR(Vector3::Distance(got, c.slot), 0, 1e-4) << "id " << c.id << " of " << c.count;
    }
    // Surround with 5 members: 90 degrees apart, +90 turning +x into -z.
    EXPECT_NEAR(Vector3::Distance(Formation::Compute(2, 5, FormationType::Surround), {0, 0, 1}), 0,
                1e-4);
}

// The number is 31 + 4 x (role - 1) + sound % 4. For the sniper, the ninth role, sound 3 gives 31
// + 32 + 3 = 66. Sound 4 wraps to the start of the role's block, which is why the rifleman's
// fourth is 31 and his first 32. Sound 0 or no role gives 0.
TEST(RoleSounds, EachRoleHasFourSoundsFromThirtyOne) {
    EXPECT_EQ(PlayerControll::GetSoundName(RoleType::SNIPER, 3), 66);
    EXPECT_EQ(PlayerControll::GetSoundName(RoleType::RIFLEMAN, 4), 31);
    EXPECT_EQ(PlayerControll::GetSoundName(RoleType::RIFLEMAN, 1), 32);
    EXPECT_EQ(PlayerControll::GetSoundName(RoleType::RIFLEMAN, 0), 0);
    EXPECT_EQ(PlayerControll::GetSoundName(RoleType::NONE, 1), 0);
}

}  // namespace

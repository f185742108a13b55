// The squad in its battle scene: building, formation, joystick captain, targeting and the
// first shot, captain switches and deaths.
#include "battle/ar_weapon.h"
#include "battle/soldier_base.h"
#include "battle/soldier_move.h"
#include "engine/physics/sphere_collider.h"
#include "scenes/game_templates.h"
#include "support/battle_world.h"

using engine::Vector3;
using testing_support::BattleWorld;

namespace {

// Each test owns a fresh BattleWorld and drives the squad through it: soldiers are reached by the
// world's Squad, Captain and Member calls, time passes by stepping, and results are read from the
// squad's own fields. Load hands over a battle that is already running. The first test builds its
// battle by hand, because it has to see the squad at the moment it appears.
class SquadTest : public ::testing::Test {
  protected:
    // The roles are unlocked before the battle loads, and the tests then find that many soldiers
    // in the squad. ASSERT_TRUE needs a function that returns void, and a failure here ends this
    // helper, not the test that called it.
    void Load(int roles, int stage = 1001) {
        world.Launch();
        world.UnlockRoles(roles);
        ASSERT_TRUE(world.LoadBattle(stage));
    }
    // A target the soldiers may shoot: tagged "Enemy", a small ball on the enemy layer.
    static engine::GameObject* Dummy(Vector3 at, const std::string& name = "Dummy") {
        engine::GameObject* g = engine::GameObject::Create(name);
        g->SetTag("Enemy");
        g->SetLayer(9);
        g->GetTransform()->SetPosition(at);
        g->AddComponent<engine::SphereCollider>()->SetRadius(0.5f);
        return g;
    }
    // A node that does not exist counts as zero shots, so a test can ask before anything has been
    // fired.
    static int Bullets() {
        engine::GameObject* node = engine::GameObject::Find("BulletNode");
        return node ? node->GetTransform()->ChildCount() : 0;
    }
    BattleWorld world;
};

TEST_F(SquadTest, ThreeRolesStandAtOneBirthPointAroundTheCaptain) {
    world.Launch();
    world.UnlockRoles(3);
    RegisterBattleContent();
    world.Stage()._stage_type = 0;
    world.Stage()._stage_now_id = 1001;
    engine::SceneManager::LoadScene(BattleMap::SceneName(1));
    // The wait ends as soon as the third soldier is listed, which catches the squad before it
    // spreads out. The instance is tested first because the condition may run while there is none.
    ASSERT_TRUE(world.E().RunUntil(
        [] { return SoldierMgr::_Instance && SoldierMgr::_Instance->_soldiers.size() == 3; }, 60));

    auto& squad = world.Squad();
    const Vector3 birth = squad._BirthPoint->Position();
    // Made on the birth point; the followers have taken at most their first step.
    for (const auto& s : squad._soldiers)
        EXPECT_LT(Vector3::Distance(s->GetTransform()->Position(), birth), 0.2f);
    EXPECT_EQ(squad._soldiers[0]->GetGameObject()->Tag(), "Captain");
    EXPECT_EQ(squad._soldiers[1]->GetGameObject()->Tag(), "Player");
    EXPECT_EQ(squad._soldiers[2]->GetGameObject()->Tag(), "Player");
    EXPECT_EQ(squad._captain.Get(), squad._soldiers[0].Get());
    EXPECT_EQ(squad._soldiers[1]->_formationType, FormationType::Surround);

    // The followers take their ring slots 2 units out on either side of the captain.
    world.Step(2);
    const Vector3 cap = squad._captain->GetTransform()->Position();
    const Vector3 a = squad._soldiers[1]->_targetPosition - cap;
    const Vector3 b = squad._soldiers[2]->_targetPosition - cap;
    EXPECT_NEAR(a.Magnitude(), 2, 1e-4);
    EXPECT_NEAR(b.Magnitude(), 2, 1e-4);
    // Two offsets of length 2 that add up to zero point in opposite directions, such as (2, 0, 0)
    // and (-2, 0, 0). The length checks alone would also pass with both followers in one slot.
    EXPECT_NEAR((a + b).Magnitude(), 0, 1e-4);
    world.StepSeconds(2);
    for (int i = 1; i <= 2; ++i)
        EXPECT_LT(Vector3::Distance(squad._soldiers[i]->GetTransform()->Position(),
                                    squad._soldiers[i]->_targetPosition),
                  0.5f);

    // The stick moves the captain; the others follow into their slots.
    engine::Input::SetAxis("Vertical", 1);
    world.StepSeconds(1);
    // Released before the position is read, so the captain stops there and the followers can
    // settle round that point.
    engine::Input::SetAxis("Vertical", 0);
    const Vector3 moved = squad._captain->GetTransform()->Position();
    EXPECT_GT(moved.z - cap.z, 8.0f);
    world.StepSeconds(3);
    for (int i = 1; i <= 2; ++i) {
        const Vector3 p = squad._soldiers[i]->GetTransform()->Position();
        // The leeway accepts 1.4 to 2.6 units from where the captain stopped.
        EXPECT_NEAR(Vector3::Distance(p, moved), 2, 0.6f) << "member " << i;
    }
    EXPECT_EQ(world.Member(0)._soldier_base->_soldier_state, SoldierState::IDLE);
}

TEST_F(SquadTest, TheNearestEnemyStrictlyInsideTheRangeIsChosenAndShotHalfASecondLater) {
    Load(1);
    PlayerControll& cap = world.Captain();
    const Vector3 at = cap.GetTransform()->Position();
    const float range = cap._atk_range;
    // The later enemies stand 9.5 and 9 units away, so the range must exceed 9.5 for both to be
    // candidates.
    ASSERT_GT(range, 9.5f);

    // An enemy at exactly the attack range is never chosen.
    engine::GameObject* edge = Dummy(at + Vector3{range, 0, 0}, "Edge");
    world.StepSeconds(1.2);
    EXPECT_FALSE(cap.is_atk_traget);
    EXPECT_EQ(Bullets(), 0);

    // The farther enemy is made first, so picking by order of creation would give the wrong one.
    // With Edge still standing, the three distances are the range itself, 9.5 and 9.
    engine::GameObject* far = Dummy(at + Vector3{0, 0, 9.5f}, "Far");
    engine::GameObject* near = Dummy(at + Vector3{-9, 0, 0}, "Near");
    (void)far;
    (void)edge;
    ASSERT_TRUE(world.E().RunUntil([&] { return cap.is_atk_traget; }, 40));
    EXPECT_EQ(cap._soldier_base->_Launch_target.Get(), near);
    const float acquired = engine::Time::GameTime();
    ASSERT_TRUE(world.E().RunUntil([] { return Bullets() > 0; }, 60));
    // The leeway of 1.5 / 60 is 0.025 seconds, one and a half frames, because both moments are
    // seen at frame steps.
    EXPECT_NEAR(engine::Time::GameTime() - acquired, 0.5f, 1.5f / 60);
}

TEST_F(SquadTest, LosingTheTargetBeforeTheFirstShotFiresNothing) {
    Load(1);
    PlayerControll& cap = world.Captain();
    engine::GameObject* e = Dummy(cap.GetTransform()->Position() + Vector3{5, 0, 0});
    ASSERT_TRUE(world.E().RunUntil([&] { return cap.is_atk_traget; }, 40));
    // Destroyed within the half second between choosing a target and the first shot. The two
    // seconds that follow are four times that delay, so a shot still pending would show up.
    engine::Destroy(e);
    world.StepSeconds(2);
    EXPECT_FALSE(cap.is_atk_traget);
    EXPECT_EQ(Bullets(), 0);
}

TEST_F(SquadTest, SwitchingCaptainsSkipsMembersWhoHaveNotJoined) {
    Load(3);
    auto& squad = world.Squad();
    // Plain pointers are taken before the switch, because the switch reorders the list and an
    // index would then name another soldier.
    Soldier* A = squad._soldiers[0].Get();
    Soldier* B = squad._soldiers[1].Get();
    Soldier* C = squad._soldiers[2].Get();
    B->GetComponent<PlayerControll>()->is_join_team = false;
    squad.SwitchRole();
    ASSERT_EQ(squad._soldiers.size(), 3u);
    // From A, B, C the next joined member is C, as B is passed over. C moves to the front, and A
    // and B keep their order behind it.
    EXPECT_EQ(squad._soldiers[0].Get(), C);
    EXPECT_EQ(squad._soldiers[1].Get(), A);
    EXPECT_EQ(squad._soldiers[2].Get(), B);
    EXPECT_EQ(C->GetGameObject()->Tag(), "Captain");
    EXPECT_EQ(A->GetGameObject()->Tag(), "Player");
    EXPECT_TRUE(C->_isCaptain);
    EXPECT_FALSE(A->_isCaptain);
    EXPECT_EQ(A->_formationType, FormationType::Rank);
    EXPECT_EQ(squad.SceneJoystick()->BoundTransform(), C->GetTransform());
}

TEST_F(SquadTest, ACaptainDyingWithOnlyUnjoinedSoldiersLeftLosesTheBattle) {
    Load(2);
    auto& squad = world.Squad();
    world.Member(1).is_join_team = false;
    // The damage is meant to exceed any health. The defeat is checked without a step in between,
    // so it must be declared inside the hit itself.
    world.Member(0).PlayerHit(100000);
    EXPECT_TRUE(squad.is_game_fail);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.25f);
}

TEST_F(SquadTest, TheCaptainDyingHandsOverToTheNextJoinedMember) {
    Load(3);
    auto& squad = world.Squad();
    Soldier* B = squad._soldiers[1].Get();
    Soldier* C = squad._soldiers[2].Get();
    B->GetComponent<PlayerControll>()->is_join_team = false;
    world.Member(0).PlayerHit(100000);
    EXPECT_FALSE(squad.is_game_fail);
    ASSERT_EQ(squad._soldiers.size(), 2u);
    EXPECT_EQ(squad._soldiers[0].Get(), C);
    EXPECT_EQ(squad._soldiers[1].Get(), B);
    EXPECT_EQ(C->GetGameObject()->Tag(), "Captain");
    // The indices are renumbered to match the list once the dead captain has left it: C moves from
    // 2 to 0, while B stays at 1.
    EXPECT_EQ(C->_index, 0);
    EXPECT_EQ(B->_index, 1);
}

TEST_F(SquadTest, DefeatSlowsTimeThenAsksForTheDefeatScreenAfterHalfASecondOfGameTime) {
    Load(2);
    auto& squad = world.Squad();
    world.Member(1).PlayerHit(100000);
    EXPECT_FALSE(squad.is_game_fail);
    EXPECT_EQ(squad._soldiers[0]->_formationType, FormationType::Surround);
    world.Member(0).PlayerHit(100000);
    EXPECT_TRUE(squad.is_game_fail);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.25f);
    // The log keeps entries from earlier on, so the test compares against a count taken
    // beforehand.
    const int asked = BattleWorld::CountLog("defeat settlement");
    // StepSeconds counts unscaled time. At a quarter of normal speed, 1.9 seconds give 0.475 of
    // game time, just short of the half second; the next 0.2 bring it to 0.525.
    world.StepSeconds(1.9);
    EXPECT_EQ(BattleWorld::CountLog("defeat settlement"), asked);
    world.StepSeconds(0.2);
    EXPECT_EQ(BattleWorld::CountLog("defeat settlement"), asked + 1);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);

    // The defeat screen ends the stage; a racing second end scores nothing more.
    world.Stage().Kill_Enemy(1001);
    // Read after the kill and before the end: a kill's gold stays with the run until StageOver
    // credits it to the profile.
    const int64_t gold = world.Profile().GetGoldNumber();
    world.Stage().StageOver();
    world.Stage().StageOver();
    EXPECT_EQ(world.Profile().GetGoldNumber(), gold + 3);
    EXPECT_EQ(world.Stage()._stage_score, 0);
    EXPECT_EQ(world.Stage().GetStarNumber(1001), 0);
}

TEST_F(SquadTest, AMemberDiesFiveSecondsBeforeItsObjectsGo) {
    Load(2);
    PlayerControll& m = world.Member(1);
    engine::Transform* holder = m.GetTransform()->Parent();
    // A Ref turns false once its object is destroyed, whereas the plain holder pointer could no
    // longer be used then.
    engine::Ref<engine::GameObject> h(holder->GetGameObject());
    m.PlayerHit(100000);
    // The dead member leaves the squad list at once; what lingers is its holder object. The
    // captain lives, so there is no defeat to slow the clock during the wait.
    EXPECT_EQ(world.Squad()._soldiers.size(), 1u);
    world.StepSeconds(4.9);
    EXPECT_TRUE(h);
    world.StepSeconds(0.2);
    EXPECT_FALSE(h);
}

}  // namespace

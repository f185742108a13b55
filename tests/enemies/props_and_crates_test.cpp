// The slow-down and bomb props on the whole crowd, and the air-drop crates: the fall, the
// 1.5 s stay that opens one, the bonus for joined soldiers and its running time.
#include "enemies/boss_common.h"
#include "enemies/item_box.h"
#include "enemy_world.h"

namespace enemy_test {
namespace {

// Each fixture launches an EnemyWorld, acts on it through the enemy manager or the crate list, and
// steps simulated time before reading enemies and soldiers back. The Props tests call the manager
// directly. The Crates tests follow one path: Drop puts a crate in the list, Land waits out its
// fall, and Open keeps the captain beside it until the bonus is handed out, so the three must run
// in that order. GoogleTest builds a new fixture for each test, so no slow-down or bonus carries
// over.
class Props : public ::testing::Test {
  protected:
    void SetUp() override { w.Launch(); }
    EnemyWorld w;
};

// The steps add up to 29.6 s after the prop, just short of its 30 s, and then to 30.2 s, just past
// it. Enemies made in between must come out slowed as well, 3 * 0.2 = 0.6, while one made after
// the end keeps its full 3.
TEST_F(Props, SlowDownPutsEveryoneAtTwentyPercentAndRestoresEveryone) {
    std::vector<EnemyControll*> enemies;
    for (int i = 0; i < 4; ++i) enemies.push_back(w.MakeEnemy(1001, Vector3(20 + i, 0, 30), 3));
    auto* boss = w.MakeBoss<BossCommon>(9001, Vector3(-30, 0, 30));
    w.Step();
    w.enemyManager->PropSlowDoun();
    EXPECT_NE(GameObject::Find("FullScreenSlowDown(Clone)"), nullptr);  // the ray met the ground
    for (EnemyControll* e : enemies) EXPECT_FLOAT_EQ(e->_max_speed, 3.0f * 0.2f);
    EXPECT_FLOAT_EQ(boss->_max_speed, 3.0f * 0.2f);
    w.StepSeconds(10);
    EnemyControll* later = w.MakeEnemy(1001, Vector3(25, 0, 30), 3);
    EXPECT_FLOAT_EQ(later->_max_speed, 0.6f);
    w.StepSeconds(19.6f);
    EnemyControll* lastSecond = w.MakeEnemy(1001, Vector3(25, 0, 32), 3);
    EXPECT_FLOAT_EQ(lastSecond->_max_speed, 0.6f);
    w.StepSeconds(0.6f);  // the 30 s are over: everyone, the last comer too, runs again
    EXPECT_FALSE(w.enemyManager->IsPropSlow);
    for (EnemyControll* e : {enemies[0], later, lastSecond}) EXPECT_FLOAT_EQ(e->_max_speed, 3.0f);
    EXPECT_FLOAT_EQ(boss->_max_speed, 3.0f);
    EXPECT_FLOAT_EQ(w.MakeEnemy(1001, Vector3(25, 0, 34), 3)->_max_speed, 3.0f);
}

// The second use comes at 20 s. Without a restart the slow-down would be over at 30 s, yet it
// still holds at 40 s and has ended by 50.1 s.
TEST_F(Props, ASecondSlowDownRestartsItsTime) {
    w.enemyManager->PropSlowDoun();
    w.StepSeconds(20);
    w.enemyManager->PropSlowDoun();
    w.StepSeconds(20);
    EXPECT_TRUE(w.enemyManager->IsPropSlow);
    EXPECT_FLOAT_EQ(w.MakeEnemy(1001, Vector3(25, 0, 30), 3)->_max_speed, 0.6f);
    w.StepSeconds(10.1f);
    EXPECT_FALSE(w.enemyManager->IsPropSlow);
}

// One slow-down turns 6 into 1.2 and 3 into 0.6; a second factor on top would give 0.24 and 0.12.
// The restore also removes the PropSlow entry from all_buff, not just its effect on the speed.
TEST_F(Props, TheRestoreEventGivesTheSpeedBackAndASlowedEnemyIsNotSlowedTwice) {
    EnemyControll* e = w.MakeEnemy(1005, Vector3(25, 0, 30), 3);  // speeds 3 and 6
    w.Step();
    w.enemyManager->PropSlowDoun();
    w.enemyManager->PropSlowDoun();
    EXPECT_NEAR(e->_max_speed, 1.2f, 1e-5f);
    EXPECT_NEAR(e->_min_speed, 0.6f, 1e-5f);
    w.enemyManager->RestoreEnemySpeed();
    EXPECT_FLOAT_EQ(e->_max_speed, 6);
    EXPECT_EQ(e->all_buff.count(MonsterBuffObjectType::PropSlow), 0u);
}

TEST_F(Props, BombKillsCommonEnemiesWithinFortyAndTakesAFifthOfEachBossOnce) {
    std::vector<EnemyControll*> inside;
    // x runs from -30 to 25 at z 10, so the farthest of the twelve is about 31.6 from the origin.
    for (int i = 0; i < 12; ++i)
        inside.push_back(w.MakeEnemy(1004, Vector3(-30.0f + 5 * i, 0, 10), 10));
    // Speed 0 keeps this enemy at 45, so the step before the bomb cannot bring it into range.
    EnemyControll* outside = w.MakeEnemy(1001, Vector3(0, 0, 45), 0);
    auto* boss = w.MakeBoss<BossCommon>(9001, Vector3(10, 0, -10));  // 2000 hit points
    // A second collider on the boss: the bomb still strikes it once.
    auto* extra = boss->GetGameObject()->AddComponent<engine::SphereCollider>();
    extra->SetRadius(1.5f);
    w.Step();
    // Taken before the bomb, so the check below counts just the twelve deaths it causes.
    int kills = w.Stage().kill_enemy;
    w.enemyManager->FullScreenBoomb();
    for (EnemyControll* e : inside) EXPECT_TRUE(e->is_death);
    EXPECT_EQ(w.Stage().kill_enemy, kills + 12);
    EXPECT_FALSE(outside->is_death);
    // 2000 less a fifth is 1600. Two strikes, one per collider, would leave less, such as 1200.
    EXPECT_EQ(boss->enemy_hp, 1600);
    EXPECT_EQ(w.enemyManager->boss.Get(), boss);
    // The blast sounds once as a whole, not once per victim.
    EXPECT_EQ(EnemyCallTrace::Count("PlayEffecctSound"), 1);
}

// The enemy stands 5 from the origin, so distance is not what saves it: when the aiming ray finds
// no ground, the kill, the blast object and the sound are all left out.
TEST_F(Props, BombAimedAtNoGroundDoesNothing) {
    GameObject::Find("Main Camera")->GetTransform()->LookAt(Vector3(0, 100, 0));
    EnemyControll* e = w.MakeEnemy(1001, Vector3(0, 0, 5), 0);
    w.Step();
    w.enemyManager->FullScreenBoomb();
    EXPECT_FALSE(e->is_death);
    EXPECT_EQ(GameObject::Find("FullScreenBoom(Clone)"), nullptr);
    EXPECT_EQ(EnemyCallTrace::Count("PlayEffecctSound"), 0);
}

class Crates : public ::testing::Test {
  protected:
    void SetUp() override { w.Launch(); }
    // AddBoxByList answers false when it has added the crate and true when it refuses, hence the
    // inverted check. The last list entry is the new crate only after a false answer. EXPECT is
    // used because ASSERT cannot return from a function with a result.
    ItemBox* Drop(ItemBoxType type, Vector3 at, float time = 60) {
        EXPECT_FALSE(w.boxes->AddBoxByList(type, at, time));
        return w.boxes->_item_box_list.back()->GetComponent<ItemBox>();
    }
    // Falls 1 s and settles 1 s.
    void Land() { w.StepSeconds(2.1f); }
    // The captain waits 2 units from the crate for 1.6 s, a little over the 1.5 s needed. The
    // second wait covers the 2.0 s of the symbol with 0.1 s to spare. A failed ASSERT leaves this
    // helper but not the calling test.
    void Open(ItemBox* box) {
        w.captain->GetTransform()->SetPosition(box->GetTransform()->Position() + Vector3(2, 0, 0));
        w.StepSeconds(1.6f);
        ASSERT_TRUE(box->_is_open_item);
        w.StepSeconds(2.1f);  // symbol after 0.5 s, flies 1 s later for 0.5 s
    }
    EnemyWorld w;
};

TEST_F(Crates, OneContinuousStayOfOneAndAHalfSecondsOpensACrate) {
    ItemBox* box = Drop(ItemBoxType::ADD_SPEED, Vector3(20, 0, 0));
    w.Step();
    // The tolerance allows for about 0.05 s of falling at 20 units a second.
    EXPECT_NEAR(box->GetTransform()->Position().y, 20, 1.01f);  // falls 20 in 1 s
    Land();
    EXPECT_NEAR(box->GetTransform()->Position().y, 0, 0.01f);
    EXPECT_TRUE(box->_is_jump_over);
    w.captain->GetTransform()->SetPosition(Vector3(17, 0, 0));
    w.StepSeconds(1.4f);
    EXPECT_FALSE(box->_is_open_item);
    EXPECT_TRUE(box->_pro_obj->ActiveSelf());
    w.captain->GetTransform()->SetPosition(Vector3(0, 0, 0));  // steps away: the wait starts over
    w.Step();
    EXPECT_FLOAT_EQ(box->_wait_time, 1.5f);
    w.captain->GetTransform()->SetPosition(Vector3(17, 0, 0));
    // Had the first stay counted, the total of 2.8 s would have opened the crate by now. The
    // further 0.15 s bring this stay alone to 1.55 s.
    w.StepSeconds(1.4f);
    EXPECT_FALSE(box->_is_open_item);
    w.StepSeconds(0.15f);
    EXPECT_TRUE(box->_is_open_item);
}

TEST_F(Crates, TheBonusReachesJoinedSoldiersOnlyAndASecondCrateExtendsIt) {
    PlayerControll* joined = w.AddSoldier(Vector3(-5, 0, 0));
    PlayerControll* waiting = w.AddSoldier(Vector3(-8, 0, 0));
    waiting->is_join_team = false;
    // The crate's object is destroyed once its bonus is handed out, so the test holds a Ref, which
    // turns false then, instead of a bare pointer.
    engine::Ref<GameObject> box(Drop(ItemBoxType::ADD_SPEED, Vector3(20, 0, 0))->GetGameObject());
    Land();
    Open(box->GetComponent<ItemBox>());
    EXPECT_FALSE(box);  // handed out and gone
    auto role = [](PlayerControll* pc) { return pc->GetComponent<ItemBoxRole>(); };
    EXPECT_NEAR(role(w.captain)->GetBuffTime(ItemBoxType::ADD_SPEED), 60, 0.3f);
    EXPECT_NEAR(role(joined)->GetBuffTime(ItemBoxType::ADD_SPEED), 60, 0.3f);
    EXPECT_FALSE(role(waiting)->IsHaveByType(ItemBoxType::ADD_SPEED));
    EXPECT_EQ(EnemyCallTrace::Count("AddNewDrop"), 1);
    // The squad has the bonus, so even the waiting soldier runs faster on its default share.
    EXPECT_FLOAT_EQ(role(waiting)->GetRoleSpeed(9.5f), 9.5f * 1.25f);
    // Two bonuses give 120 s. Of these, 30 s pass here, 2.1 s in Land and 3.7 s in Open, which
    // leaves 84.2 s. The moment of the second hand-out does not alter the sum, as the first bonus
    // is still running.
    w.StepSeconds(30);
    ItemBox* second = Drop(ItemBoxType::ADD_SPEED, Vector3(-20, 0, 0));
    Land();
    Open(second);
    // About 30 s were left (less the opening of the second), plus 60.
    EXPECT_NEAR(role(w.captain)->GetBuffTime(ItemBoxType::ADD_SPEED), 90 - 2.1f - 3.7f, 0.3f);
    // The squad-wide time in the crate list and the captain's own must run down together.
    EXPECT_NEAR(w.boxes->GetItemDataByType(ItemBoxType::ADD_SPEED),
                role(w.captain)->GetBuffTime(ItemBoxType::ADD_SPEED), 1e-4f);
}

// The refusal goes by the point, not the type: the second crate carries a different bonus and is
// still turned away.
TEST_F(Crates, ASecondCrateOnTheSamePointIsNotDropped) {
    Drop(ItemBoxType::ADD_ATTACK, Vector3(20, 0, 0));
    EXPECT_TRUE(w.boxes->AddBoxByList(ItemBoxType::ADD_DEFENSE, Vector3(20, 0, 0), 60));
    EXPECT_EQ(w.boxes->_item_box_list.size(), 1u);
}

TEST_F(Crates, BonusRules) {
    ItemBoxRole* r = w.captain->GetComponent<ItemBoxRole>();
    EXPECT_FLOAT_EQ(r->GetAttackRange(7), 7);  // no bonus yet
    r->AddBuffByType(ItemBoxType::ADD_ATTACK_RANGE, 0.1f, 60);
    r->AddBuffByType(ItemBoxType::ADD_ATTACK_RATE, 0.25f, 60);
    r->AddBuffByType(ItemBoxType::ADD_ATTACK, 0.2f, 60);
    r->AddBuffByType(ItemBoxType::ADD_DEFENSE, 0.25f, 60);
    struct {
        float in, out;
    } range[] = {{7, 7}, {10, 11}};
    // A bonus of 0.1 makes 7.7 out of 7, and the fraction is cut off, giving 7 rather than 8. From
    // 10 the result is a whole 11.
    for (const auto& c : range) EXPECT_FLOAT_EQ(r->GetAttackRange(c.in), c.out) << c.in;
    // The rate is divided by 1.25, giving 0.8; taking a quarter off would give 0.75.
    EXPECT_FLOAT_EQ(r->GetAttackRate(1), 0.8f);
    EXPECT_EQ(r->GetAttackNumber(100), 120);
    EXPECT_FLOAT_EQ(r->DownDefens(40), 30);
    // The defence bonus is the soldier's own: one who never got it takes full damage.
    PlayerControll* other = w.AddSoldier(Vector3(3, 0, 0));
    EXPECT_FLOAT_EQ(other->GetComponent<ItemBoxRole>()->DownDefens(40), 40);
    // The answer tells whether the bonus is new to this soldier: true the first time, false when
    // the type is already held.
    EXPECT_TRUE(r->AddBuffByType(ItemBoxType::ADD_SPEED, 0.25f, 60));
    EXPECT_FALSE(r->AddBuffByType(ItemBoxType::ADD_SPEED, 0.25f, 60));
}

}  // namespace
}  // namespace enemy_test

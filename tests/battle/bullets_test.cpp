// Rifle, sniper and commander volleys and their bullets in flight: scatter and aim, range,
// piercing, what a bullet ignores, the damage number and the wait-first routine.
#include <limits>

#include "battle/ar_soldier.h"
#include "battle/commander_soldier.h"
#include "battle/sniper_soldier.h"
#include "battle/sniper_weapon.h"
#include "battle/soldier_templates.h"
#include "battle/weapon_damage.h"
#include "enemies/boss_base_class.h"
#include "engine/physics/sphere_collider.h"
#include "scenes/game_templates.h"
#include "support/battle_world.h"

using engine::Vector3;
using testing_support::BattleWorld;

namespace {

// A target that records the damage it is handed.
class HitRecorder : public BossBaseClass {
  public:
    // Damage in order of arrival. The override only records and does not call the base class, so a
    // target stays standing however hard it is hit, and one bullet striking twice would show as
    // two entries.
    std::vector<int64_t> hits;
    void EnemyHit(int64_t n) override { hits.push_back(n); }
};

// Builds single soldiers and targets at chosen points, without a squad or a battle scene. Content
// is registered before Model loads a prefab, and the object named BulletNode must exist before a
// shot because the bullets are gathered under it. Tests call Shooting for one immediate volley, or
// StartShooting for the timed routine, then step the world and read the targets' hits and the
// bullets left.
class BulletsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        world.Launch();
        RegisterBattleContent();
        engine::GameObject::Create("BulletNode");
    }
    // The role number chooses the prefab and the template argument the component to fetch from it,
    // so the two must match: 1 with ARSoldier, 8 with CommanderSoldier, 9 with SniperSoldier.
    template <class Role>
    Role* Model(int role) {
        auto prefab =
            engine::Resources::LoadPrefab(SoldierTemplates::kModel + std::to_string(role));
        engine::GameObject* g =
            engine::Instantiate(prefab, Vector3{0, 0, 0}, engine::Quaternion::Identity());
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
    // A snapshot of the bullets alive now. Take it again after stepping, since a bullet that has
    // hit or run out of range is gone.
    static std::vector<engine::Transform*> Bullets() {
        auto* node = engine::GameObject::Find("BulletNode")->GetTransform();
        return node->Children();
    }
    // Attack_Rate is the interval in seconds between volleys, so a smaller value fires faster.
    static DataStruct::WeaponStruct Weapon(int64_t attack, float range, int number,
                                           int pierce = 0) {
        DataStruct::WeaponStruct w;
        w.Attack = attack;
        w.Attack_Rate = 0.5f;
        w.Range = range;
        w.Attack_Number = number;
        w.PierceThroughNumber = pierce;
        w.Critical = 0;
        return w;
    }
    BattleWorld world;
};

TEST_F(BulletsTest, ARifleVolleyScattersItsBulletsRoundTheMuzzleAllAimedAtOnePoint) {
    auto* rifle = Model<ARSoldier>(1);
    rifle->SetWeaponData(Weapon(10, 20, 3));
    HitRecorder* t = Target({6, 0, 8});
    rifle->_Launch_target = engine::Ref<engine::GameObject>(t->GetGameObject());
    rifle->Shooting(nullptr);
    auto bullets = Bullets();
    ASSERT_EQ(bullets.size(), 3u);
    const Vector3 muzzle = rifle->_Launch_point->GetTransform()->Position();
    for (auto* b : bullets) {
        const Vector3 p = b->Position();
        EXPECT_LE(Vector3::Distance(p, muzzle), 0.3f + 1e-5f);
        // The aim point takes the bullet's own height, so each bullet flies level from wherever it
        // was scattered and they converge only on x = 6, z = 8.
        const Vector3 aim = Vector3{6, p.y, 8} - p;
        EXPECT_NEAR(Vector3::Angle(b->Forward(), aim), 0, 0.05f);
    }
}

TEST_F(BulletsTest, ARifleVolleyOfNoBulletsStillFiresTheRest) {
    auto* rifle = Model<ARSoldier>(1);
    rifle->SetWeaponData(Weapon(10, 20, 0));
    HitRecorder* t = Target({0, 0, 8});
    rifle->_Launch_target = engine::Ref<engine::GameObject>(t->GetGameObject());
    rifle->Shooting(nullptr);
    // A count of zero is valid input: the volley completes and leaves no bullet behind.
    EXPECT_TRUE(Bullets().empty());
}

TEST_F(BulletsTest, ARifleBulletDamagesTheFirstEnemyAndIsGoneSoldiersAreIgnored) {
    auto* rifle = Model<ARSoldier>(1);
    rifle->SetWeaponData(Weapon(25, 30, 1));
    HitRecorder* soldier = Target({0, 1.2f, 4}, "Player");
    HitRecorder* first = Target({0, 1.2f, 8});
    HitRecorder* second = Target({0, 1.2f, 12});
    // Aiming at the farthest target puts the other two in the path. The bullet passes the one
    // tagged Player at 4 and is spent on the enemy at 8, so the one aimed at, at 12, is never
    // reached.
    rifle->_Launch_target = engine::Ref<engine::GameObject>(second->GetGameObject());
    rifle->Shooting(nullptr);
    world.StepSeconds(1);
    EXPECT_TRUE(soldier->hits.empty());
    ASSERT_EQ(first->hits.size(), 1u);
    // Either a plain hit of 25 or a doubled one of 50 is accepted.
    EXPECT_TRUE(first->hits[0] == 25 || first->hits[0] == 50);
    EXPECT_TRUE(second->hits.empty());
    EXPECT_TRUE(Bullets().empty());
}

TEST_F(BulletsTest, ASniperBulletPiercesAsManyEnemiesAsItsRecordSays) {
    struct Case {
        int pierce;
        size_t hit;
    };
    // The record gives the total of enemies struck, not the extra ones after the first, and at
    // least one is always struck: 3 gives 3, while 1 and 0 both give 1.
    for (const Case c : {Case{3, 3}, Case{0, 1}, Case{1, 1}}) {
        auto* sniper = Model<SniperSoldier>(9);
        sniper->SetWeaponData(Weapon(40, 60, 1, c.pierce));
        std::vector<HitRecorder*> line;
        for (int i = 0; i < 5; ++i) line.push_back(Target({0, 1.2f, 5.0f + 3 * i}));
        sniper->_Launch_target = engine::Ref<engine::GameObject>(line.back()->GetGameObject());
        sniper->Shooting(nullptr);
        world.StepSeconds(1.5);
        size_t struck = 0;
        for (auto* t : line) struck += t->hits.size();
        EXPECT_EQ(struck, c.hit) << "pierce " << c.pierce;
        // Together with the total above, this shows that the nearest targets took one hit each and
        // those behind them none.
        for (size_t i = 0; i < c.hit; ++i) EXPECT_EQ(line[i]->hits.size(), 1u);
        EXPECT_TRUE(Bullets().empty());
        for (auto* t : line) engine::Destroy(t->GetGameObject());
        engine::Destroy(sniper->GetGameObject());
        // The frame lets the destruction take effect; targets left standing in the same places
        // would soak up the next case's bullet.
        world.Step();
    }
}

TEST_F(BulletsTest, ABulletOfNoRangeIsGoneInItsFirstFrame) {
    auto* rifle = Model<ARSoldier>(1);
    rifle->SetWeaponData(Weapon(10, 0, 1));
    HitRecorder* t = Target({0, 0, 50});
    rifle->_Launch_target = engine::Ref<engine::GameObject>(t->GetGameObject());
    rifle->Shooting(nullptr);
    ASSERT_EQ(Bullets().size(), 1u);
    // The bullet does come into being, as the count of 1 shows, and its own update then removes
    // it.
    world.Step(2);
    EXPECT_TRUE(Bullets().empty());
}

TEST_F(BulletsTest, SniperAndCommanderWaitOneIntervalBeforeTheirFirstShot) {
    for (int role : {8, 9}) {
        // Both branches are cast because the two unrelated pointer types have no common type for
        // the conditional.
        SoldierBase* s = role == 8 ? static_cast<SoldierBase*>(Model<CommanderSoldier>(8))
                                   : static_cast<SoldierBase*>(Model<SniperSoldier>(9));
        s->SetWeaponData(Weapon(10, 60, 1, 1));
        HitRecorder* t = Target({0, 0, 40});
        s->_Launch_target = engine::Ref<engine::GameObject>(t->GetGameObject());
        s->StartShooting();
        world.StepSeconds(0.4);
        s->StopShooting();
        world.StepSeconds(1);
        EXPECT_TRUE(Bullets().empty()) << "role " << role;
        s->StartShooting();
        // Stopping throws away the time already waited. If the earlier 0.4 s counted, 0.45 s more
        // would pass the 0.5 s interval and a bullet would be out; instead it appears only between
        // 0.45 and 0.55 s after the restart.
        world.StepSeconds(0.45);
        EXPECT_TRUE(Bullets().empty()) << "role " << role;
        world.StepSeconds(0.1);
        EXPECT_EQ(Bullets().size(), 1u) << "role " << role;
        s->StopShooting();
        // Gives the bullet time to run out, so the next role starts with an empty node.
        world.StepSeconds(2);
        engine::Destroy(s->GetGameObject());
        engine::Destroy(t->GetGameObject());
        world.Step();
    }
}

TEST_F(BulletsTest, StartingToShootTwiceRunsOneRoutine) {
    auto* rifle = Model<ARSoldier>(1);
    rifle->SetWeaponData(Weapon(10, 60, 1));  // one volley each 0.5 s; bullets live 1.5 s
    HitRecorder* t = Target({0, 0, 80});
    rifle->_Launch_target = engine::Ref<engine::GameObject>(t->GetGameObject());
    rifle->StartShooting();
    rifle->StartShooting();  // fires at once and replaces the first routine
    EXPECT_EQ(Bullets().size(), 2u);
    // One routine adds volleys at 0.5 and 1.0 s, making 2 + 2 = 4; two routines would make 6. The
    // first bullets live 1.5 s and the target at 80 lies beyond their range of 60, so none has
    // vanished by 1.2 s.
    world.StepSeconds(1.2);
    EXPECT_EQ(Bullets().size(), 4u);
}

// The fraction is cut towards zero, so -2.5 gives -2 and not -3. Values outside the 32-bit range
// stop at its ends, because converting such a float directly to that type is undefined.
TEST(WeaponDamageRule, DamageReachesTheEnemyAsAClampedWholeNumber) {
    EXPECT_EQ(WeaponDamage::ToDamage(2500000000.0f), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(WeaponDamage::ToDamage(-3e9f), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(WeaponDamage::ToDamage(17.9f), 17);
    EXPECT_EQ(WeaponDamage::ToDamage(-2.5f), -2);
}

}  // namespace

// The health bar and the see-through buildings; and a won ordinary stage from the squad's end
// to the stage save, the unlocked next stage and a reload.
#include "battle/alp_controll.h"
#include "battle/ray_cast_detection_house.h"
#include "battle/role_blood.h"
#include "engine/physics/box_collider.h"
#include "engine/render/mesh_renderer.h"
#include "support/battle_world.h"

using engine::Vector3;
using testing_support::BattleWorld;

namespace {

// Gives each test a running engine with the game's services, but no battle scene, so the tests
// build by hand the few objects they need and step frames to let the components work.
class AidsTest : public ::testing::Test {
  protected:
    void SetUp() override { world.Launch(); }
    // The bar is a child that starts inactive, so finding it active later means that a hit
    // switched it on. The engine owns the objects, and the returned pointer is good only while
    // this world's engine lives.
    RoleBlood* Bar() {
        engine::GameObject* g = engine::GameObject::Create("Model");
        auto* blood = g->AddComponent<RoleBlood>();
        engine::GameObject* bar = engine::GameObject::Create("Blood", g->GetTransform());
        bar->SetActive(false);
        blood->Blood_Obj = engine::Ref<engine::GameObject>(bar);
        return blood;
    }
    BattleWorld world;
};

TEST_F(AidsTest, TheHealthBarShowsForFiveSecondsAfterTheLastHit) {
    RoleBlood* b = Bar();
    b->InitBlood(100, false);
    world.Step();
    b->ReduceBlood(10);
    EXPECT_TRUE(b->Blood_Obj->ActiveSelf());
    world.StepSeconds(1);
    b->ReduceBlood(10);
    // The second hit restarts the time. Here 5.9 s have passed since the first hit but only 4.9 s
    // since the second, so the bar is still up; 0.2 s more makes 5.1 s and hides it.
    world.StepSeconds(4.9);
    EXPECT_TRUE(b->Blood_Obj->ActiveSelf());
    world.StepSeconds(0.2);
    EXPECT_FALSE(b->Blood_Obj->ActiveSelf());
    EXPECT_FLOAT_EQ(b->now_blood, 80);
}

TEST_F(AidsTest, TheHealthBarKeepsDamageAcrossANewMaximumAndStaysHiddenAtZero) {
    RoleBlood* b = Bar();
    b->InitBlood(100, false);
    b->ReduceBlood(30);
    // The damage taken is carried over as an amount, not as a share: 100 - 30 = 70, then 150 - 30
    // = 120. Keeping the share would give 105.
    b->InitBlood(150, true);
    EXPECT_FLOAT_EQ(b->now_blood, 120);
    EXPECT_FLOAT_EQ(b->allblood, 150);
    b->ReduceBlood(500);
    EXPECT_FLOAT_EQ(b->now_blood, 0);
    EXPECT_FALSE(b->Blood_Obj->ActiveSelf());
    // Zero is final for the bar: the overkill was clamped to 0, and healing afterwards neither
    // raises the value nor shows the bar again.
    b->AddBlood(50);
    EXPECT_FLOAT_EQ(b->now_blood, 0);
    EXPECT_FALSE(b->Blood_Obj->ActiveSelf());
}

TEST_F(AidsTest, TheBuildingInTheLineOfSightTurnsSeeThroughAndBack) {
    auto normal = engine::Material::Create("Standard", "Normal");
    auto clear = engine::Material::Create("Transparent", "Clear");
    // Renderer and AlpControll sit on the house itself, the collider on a child in layer 8. A ray
    // therefore strikes the child, yet CurrentBuilding is expected to answer the house. Zeroing
    // the local position centres the box on the house.
    auto house = [&](const std::string& name, Vector3 at, bool alp) {
        engine::GameObject* h = engine::GameObject::Create(name);
        h->GetTransform()->SetPosition(at);
        h->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(normal);
        if (alp) h->AddComponent<AlpControll>();
        engine::GameObject* body = engine::GameObject::Create("Collider", h->GetTransform());
        body->SetLayer(8);
        body->GetTransform()->SetLocalPosition({});
        body->AddComponent<engine::BoxCollider>()->SetSize({4, 4, 4});
        return h;
    };
    engine::GameObject* a = house("A", {0, 0, 20}, true);
    engine::GameObject* plain = house("Plain", {30, 0, 0}, false);
    engine::GameObject* eye = engine::GameObject::Create("Eye");
    auto* det = eye->AddComponent<RayCastDetectionHouse>();
    det->newMat = {clear};
    det->oldMat = {normal};
    // The eye stands at the origin looking along +z, straight at A, 20 units ahead. The 90 degree
    // turn below faces it along +x towards Plain, and 180 degrees faces it along -z, where nothing
    // stands.
    world.StepSeconds(0.1);
    EXPECT_EQ(a->GetComponent<engine::MeshRenderer>()->SharedMaterial(), clear);
    EXPECT_EQ(det->CurrentBuilding(), a);

    // Turning to a building without the component restores the first and changes nothing else.
    eye->GetTransform()->SetRotation(engine::Quaternion::Euler(0, 90, 0));
    world.StepSeconds(0.1);
    EXPECT_EQ(a->GetComponent<engine::MeshRenderer>()->SharedMaterial(), normal);
    EXPECT_EQ(plain->GetComponent<engine::MeshRenderer>()->SharedMaterial(), normal);

    // Nothing in sight: the current one (without the component) stays noted.
    eye->GetTransform()->SetRotation(engine::Quaternion::Euler(0, 180, 0));
    world.StepSeconds(0.1);
    EXPECT_EQ(a->GetComponent<engine::MeshRenderer>()->SharedMaterial(), normal);
}

TEST(Victory, AWonStageScoresStarsSavesUnlocksAndReloads) {
    BattleWorld world;
    world.Launch();
    ASSERT_TRUE(world.LoadBattle(1001));
    auto R = ReadStageData::_instance->GetStructData(1001);
    // The thresholds are deliberately out of order, because stars count how many are reached, not
    // how far down the list one gets. A score of 350 reaches 100 and 300 but not 600, which makes
    // two stars. The rewards follow the star count, so the first two chests are due although the
    // thresholds reached are the second and third.
    R->_Star_List = {600, 100, 300};
    R->_Reward_list = {1001, 1002, 1003};
    auto& stage = world.Stage();
    ASSERT_EQ(world.Squad().GetSurvivorsNumber(), 2);

    // 190 kills + 80 x 2 survivors = 350: two of the three thresholds.
    for (int i = 0; i < 190; ++i) stage.Kill_Enemy(1001);
    stage.StageOver();
    EXPECT_EQ(stage._stage_score, 350);
    EXPECT_EQ(stage._star_number, 2);
    EXPECT_EQ(stage._reward_list, (std::vector<int>{1001, 1002}));
    EXPECT_EQ(world.ReadSave(StageDataManage::kSaveFile), R"([{"stage_id":1001,"star_number":2}])");
    EXPECT_EQ(world.Profile().GetNowLevelID(), 1002);
    // The star record is updated in memory as well as in the file, so it can be asked for without
    // a reload.
    EXPECT_EQ(stage.GetStarNumber(1001), 2);

    // Three stars the next time: only the third star's chest; an older stage unlocks nothing.
    ASSERT_TRUE(world.LoadBattle(1001));
    // Even with only two survivors the score would be 490 + 160 = 650, past the highest threshold
    // of 600. The edited record still holds, since the engine is the same.
    for (int i = 0; i < 490; ++i) stage.Kill_Enemy(1001);
    stage.StageOver();
    EXPECT_EQ(stage._star_number, 3);
    EXPECT_EQ(stage._reward_list, (std::vector<int>{1003}));
    EXPECT_EQ(world.Profile().GetNowLevelID(), 1002);

    // One star later (the levels gained have unlocked more roles, so the thresholds move
    // out of reach of the bigger squad): nothing, the record keeps three.
    ASSERT_TRUE(world.LoadBattle(1001));
    // With no kills, the survivors' points reach only the threshold of 1, so this run earns a
    // single star.
    R->_Star_List = {100000, 1, 200000};
    stage.StageOver();
    EXPECT_EQ(stage._star_number, 1);
    EXPECT_TRUE(stage._reward_list.empty());
    EXPECT_EQ(world.ReadSave(StageDataManage::kSaveFile), R"([{"stage_id":1001,"star_number":3}])");

    // The new engine reads the same data folder, so the three stars can only come from the save.
    // The manager is fetched again through the world instead of through the earlier reference.
    // Stage 1002 is unlocked but has no result yet, which reads as -1.
    world.Launch();
    EXPECT_EQ(world.Stage().GetStarNumber(1001), 3);
    EXPECT_EQ(world.Stage().GetStarNumber(1002), -1);
}

// Three stars are earned from survivors alone, but the list names one chest. The run must hand out
// that chest and still get as far as writing the save and unlocking the next stage.
TEST(Victory, AShortRewardListCannotLoseTheRunsProgress) {
    BattleWorld world;
    world.Launch();
    ASSERT_TRUE(world.LoadBattle(1001));
    auto R = ReadStageData::_instance->GetStructData(1001);
    R->_Star_List = {1, 2, 3};
    R->_Reward_list = {1001};
    world.Stage().StageOver();
    EXPECT_EQ(world.Stage()._star_number, 3);
    EXPECT_EQ(world.Stage()._reward_list, (std::vector<int>{1001}));
    EXPECT_EQ(world.ReadSave(StageDataManage::kSaveFile), R"([{"stage_id":1001,"star_number":3}])");
    EXPECT_EQ(world.Profile().GetNowLevelID(), 1002);
}

}  // namespace

// The screen-edge marker of an off-screen object: hidden on screen, kept on the edge towards
// the object, an arrow turned to point at it; and the tips the victory test hands out.
#include "enemies/enemy_direct_tip.h"
#include "enemy_world.h"

namespace enemy_test {
namespace {

class ScreenEdgeTip : public ::testing::Test {
  protected:
    void SetUp() override {
        w.Launch();
        cam = engine::Camera::Main();
    }
    // A tip on an object at `at` with a marker element standing in for the battle screen's.
    EnemyDirectTip* Track(Vector3 at, int type = 1) {
        GameObject* target = GameObject::Create("Tracked");
        target->GetTransform()->SetPosition(at);
        auto* tip = target->AddComponent<EnemyDirectTip>();
        tip->_type = type;
        tip->enemyDirectUI = GameObject::Create("Marker");
        tip->is_Open = true;
        return tip;
    }
    Vector3 Viewport(EnemyDirectTip* tip) {
        Vector3 p = tip->enemyDirectUI->GetTransform()->Position();
        return Vector3(p.x / static_cast<float>(cam->PixelWidth()),
                       p.y / static_cast<float>(cam->PixelHeight()), p.z);
    }
    EnemyWorld w;
    engine::Camera* cam = nullptr;
};

TEST_F(ScreenEdgeTip, AnObjectOnScreenHidesItsMarker) {
    EnemyDirectTip* tip = Track(Vector3(0, 0, 0));
    w.Step();
    EXPECT_FALSE(tip->enemyDirectUI->ActiveSelf());
}

TEST_F(ScreenEdgeTip, FarRightSitsOnTheRightEdgeAndPointsRight) {
    Vector3 far(200, 0, 0);
    EnemyDirectTip* tip = Track(far);
    w.Step();
    ASSERT_TRUE(tip->enemyDirectUI->ActiveSelf());
    Vector3 v = Viewport(tip), real = cam->WorldToViewportPoint(far);
    EXPECT_NEAR(v.x, 0.95f, 1e-4f);
    EXPECT_NEAR(v.y, real.y, 1e-4f);  // at the object's screen height
    float z = tip->enemyDirectUI->GetTransform()->EulerAngles().z;
    EXPECT_NEAR(std::remainder(z + 90, 360.0f), 0, 2);  // atan2 of a rightward vector, less 90
}

TEST_F(ScreenEdgeTip, AboveTheTopSitsAtNinetyNinePercent) {
    EnemyDirectTip* tip = Track(Vector3(0, 0, 150));
    w.Step();
    EXPECT_NEAR(Viewport(tip).y, 0.99f, 1e-4f);
}

TEST_F(ScreenEdgeTip, BehindTheCameraTheMirroredViewportIsTurnedBack) {
    // Behind and to the right of the camera the projection comes out on the left; negated, the
    // marker sits on the right, the object's own side.
    Vector3 at(60, 40, -80);
    EnemyDirectTip* tip = Track(at);
    w.Step();
    Vector3 raw = cam->WorldToViewportPoint(at);
    ASSERT_LT(raw.z, 0);
    ASSERT_LT(raw.x, 0);
    EXPECT_NEAR(Viewport(tip).x, 0.95f, 1e-4f);
}

TEST_F(ScreenEdgeTip, IconsAreNotTurnedAndDestroyingRemovesTheMarker) {
    EnemyDirectTip* tip = Track(Vector3(200, 0, 0), 2);
    w.Step();
    EXPECT_NEAR(tip->enemyDirectUI->GetTransform()->EulerAngles().z, 0, 1e-3f);
    engine::Ref<GameObject> marker(tip->enemyDirectUI.Get());
    tip->DestroyDirect();
    EXPECT_FALSE(tip->is_Open);
    w.Step();
    EXPECT_FALSE(marker);
}

TEST_F(ScreenEdgeTip, TheLastFiveEnemiesEachGetOneTip) {
    w.StartOrdinary(1001);
    auto live = w.LiveEnemies();
    for (size_t i = 5; i < live.size(); ++i) live[i]->EnemyDeath();
    w.spawner->_wave_number = 2;
    w.spawner->NextEnemyTime();  // after the last wave: the victory test
    w.StepSeconds(3);
    for (EnemyControll* e : w.LiveEnemies()) {
        EXPECT_TRUE(e->is_Track);
        EXPECT_EQ(e->GetGameObject()->GetComponents<EnemyDirectTip>().size(), 1u);
    }
    // The one who dies takes its marker with it.
    EnemyControll* one = w.LiveEnemies().front();
    auto* tip = one->GetComponent<EnemyDirectTip>();
    tip->enemyDirectUI = GameObject::Create("Marker");
    tip->is_Open = true;
    engine::Ref<GameObject> marker(tip->enemyDirectUI.Get());
    one->EnemyDeath();
    w.Step();
    EXPECT_FALSE(marker);
}

}  // namespace
}  // namespace enemy_test

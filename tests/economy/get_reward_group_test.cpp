// The lobby's fly-to-counter animation: which layer takes a request, icons that land on the
// top bar's counters, layers that fall idle again, the background that swallows touches only
// when asked, and the group's instance once its object is gone.
#include "economy/get_reward_group.h"

#include <gtest/gtest.h>

#include "economy/get_reward_layer.h"
#include "economy/get_reward_node.h"
#include "engine/ui/ui.h"
#include "support/lobby_world.h"

namespace {

using engine::Vector3;

class FlyToCounter : public ::testing::Test {
  protected:
    void SetUp() override {
        w.Profile(1005, 2);
        w.OpenLobby();
        ASSERT_NE(GetRewardGroup::_instence(), nullptr);
    }
    static GetRewardGroup& Group() { return *GetRewardGroup::_instence(); }
    static GetRewardLayer& Layer(size_t i) {
        return *Group().itemList.at(i)->GetComponent<GetRewardLayer>();
    }
    static bool Busy(size_t i) { return Layer(i)._hidShowLayer->ActiveSelf(); }
    static engine::Transform* Counter(int type) {
        auto& menu = testing_support::Menu();
        return (type == 1 ? menu.coin_text : menu.diamonds_text)->GetTransform();
    }
    // The world position of the fight button: a reward icon somewhere low on the screen.
    static Vector3 Start() {
        return engine::UI::FindWidget("Canvas/MainPlane/BeginButton")->Position();
    }
    // Every icon of the request is shown at its counter, in full (gold) or shrunk away.
    static void ExpectIconsAtCounter(GetRewardLayer& layer, int type) {
        const int icons = type == 1 ? GetRewardLayer::kGoldIcons : GetRewardLayer::kDiamondIcons;
        const Vector3 target = Counter(type)->Position();
        for (int i = 0; i < icons; ++i) {
            SCOPED_TRACE(i);
            engine::Transform* t = layer.allImageList.at(static_cast<size_t>(i))->GetTransform();
            EXPECT_TRUE(t->GetGameObject()->ActiveSelf());
            EXPECT_NEAR(t->Position().x, target.x, 0.01f);
            EXPECT_NEAR(t->Position().y, target.y, 0.01f);
            EXPECT_FLOAT_EQ(t->LocalScale().x, type == 1 ? 1.0f : 0.0f);
            // A diamond's tilt is taken back before it flies.
            EXPECT_TRUE(t->LocalRotation() == engine::Quaternion::Identity());
        }
    }
    testing_support::LobbyWorld w;
};

TEST_F(FlyToCounter, BothRewardDisplaysLiveInTheLobbyOverTheMainScreen) {
    EXPECT_TRUE(GetRewardNode::_instence);
    engine::Transform* canvas = engine::UI::FindWidget("Canvas");
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->GetChild(canvas->ChildCount() - 1)->GetGameObject(), Group().GetGameObject());
    ASSERT_EQ(Group().itemList.size(), 1u);
    EXPECT_FALSE(Busy(0));
}

TEST_F(FlyToCounter, ARequestTakesTheFirstIdleLayerAndMakesOneOnlyWhenAllAreBusy) {
    Group().ShowThisLayer(1, Start(), false);
    EXPECT_TRUE(Group().is_active);
    ASSERT_EQ(Group().itemList.size(), 1u);
    EXPECT_TRUE(Busy(0));

    // The first layer still flies: a second request gets a layer of its own.
    Group().ShowThisLayer(2, Start(), false);
    EXPECT_FALSE(Group().is_active);
    ASSERT_EQ(Group().itemList.size(), 2u);
    EXPECT_TRUE(Busy(0));
    EXPECT_TRUE(Busy(1));

    // The diamonds are done first; the next request takes their layer, not a new one.
    w.StepSeconds(1.1);
    ASSERT_TRUE(Busy(0));
    ASSERT_FALSE(Busy(1));
    Group().ShowThisLayer(2, Start(), false);
    EXPECT_TRUE(Group().is_active);
    EXPECT_EQ(Group().itemList.size(), 2u);
    EXPECT_TRUE(Busy(1));

    // Once every layer is idle again the first one is taken.
    w.StepSeconds(2);
    ASSERT_FALSE(Busy(0));
    ASSERT_FALSE(Busy(1));
    Group().ShowThisLayer(1, Start(), true);
    EXPECT_EQ(Group().itemList.size(), 2u);
    EXPECT_TRUE(Busy(0));
    EXPECT_FALSE(Busy(1));
}

TEST_F(FlyToCounter, IconsLandOnTheirCounterAndTheLayerFallsIdle) {
    struct Case {
        int type;
        double stillBusyAt;  // seconds after the request
    };
    for (const Case c : {Case{1, 1.3}, Case{2, 0.85}}) {
        SCOPED_TRACE(c.type);
        Group().ShowThisLayer(c.type, Start(), false);
        GetRewardLayer& layer = Layer(0);
        if (c.type == 1) {
            // Coins scatter within 100 units of the start point on each axis.
            for (const auto& p : layer.goldsPos) {
                EXPECT_LE(std::abs(p.x - layer._localPos.x), 100.0f);
                EXPECT_LE(std::abs(p.y - layer._localPos.y), 100.0f);
            }
        }
        w.StepSeconds(c.stillBusyAt);
        EXPECT_TRUE(Busy(0));
        w.StepSeconds(1.0);
        EXPECT_FALSE(Busy(0));
        ExpectIconsAtCounter(layer, c.type);
    }
}

TEST_F(FlyToCounter, CoinsSpringUpInTheLayersPlaneWhateverTheStartPointsDepth) {
    Group().ShowThisLayer(1, Start() + Vector3{0, 0, 50}, false);
    GetRewardLayer& layer = Layer(0);
    ASSERT_NE(layer._localPos.z, 0.0f);
    const Vector3 first = layer.allImageList.at(0)->GetTransform()->LocalPosition();
    EXPECT_FLOAT_EQ(first.x, layer._localPos.x);
    EXPECT_FLOAT_EQ(first.y, layer._localPos.y);
    EXPECT_FLOAT_EQ(first.z, 0.0f);
}

TEST_F(FlyToCounter, ALayerMadeForARequestFliesToTheCountersAtOnce) {
    Group().ShowThisLayer(1, Start(), false);
    Group().ShowThisLayer(2, Start(), false);
    ASSERT_EQ(Group().itemList.size(), 2u);
    w.StepSeconds(2);
    ExpectIconsAtCounter(Layer(0), 1);
    ExpectIconsAtCounter(Layer(1), 2);
}

TEST_F(FlyToCounter, TheBackgroundSwallowsTouchesOnlyWhenAskedAndOnlyWhileFlying) {
    engine::Transform* fight = engine::UI::FindWidget("Canvas/MainPlane/BeginButton");
    const engine::Vector2 point = engine::UI::ScreenCenter(fight);
    for (bool swallow : {true, false}) {
        SCOPED_TRACE(swallow);
        Group().ShowThisLayer(2, Start(), swallow);
        w.Step();
        engine::GameObject* hit = engine::UI::Raycast(point);
        if (swallow) {
            EXPECT_EQ(hit, Layer(0)._bg->GetGameObject());
        } else {
            EXPECT_EQ(hit, fight->GetGameObject());
        }
        w.StepSeconds(1.5);
        ASSERT_FALSE(Busy(0));
        EXPECT_EQ(engine::UI::Raycast(point), fight->GetGameObject());
    }
}

TEST_F(FlyToCounter, AnUnknownRewardTypeLeavesTheLayerIdle) {
    Group().ShowThisLayer(3, Start(), true);
    EXPECT_FALSE(Busy(0));
    EXPECT_EQ(testing_support::LobbyWorld::CountLog("unknown reward type 3"), 1);
}

TEST_F(FlyToCounter, TheInstanceIsNoneOnceTheGroupIsDestroyed) {
    engine::Destroy(Group().GetGameObject());
    w.Step();
    EXPECT_EQ(GetRewardGroup::_instence(), nullptr);
}

}  // namespace

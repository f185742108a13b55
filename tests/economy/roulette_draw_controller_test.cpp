// The simple draw model of six fixed slots: made when the controller first becomes active,
// renewed once every slot is drawn and on a new day of the month; a slot index past the list is
// an error that changes nothing.
#include "economy/roulette_draw_controller.h"

#include <gtest/gtest.h>

#include <memory>

#include "support/engine_fixture.h"

namespace {

using testing_support::EngineTest;

engine::EngineConfig ClockAt(const std::shared_ptr<engine::ManualClock>& clock) {
    engine::EngineConfig cfg = testing_support::QuietConfig();
    cfg.clock = clock;
    return cfg;
}

// The clock is made before the engine that reads it.
struct WithClock {
    std::shared_ptr<engine::ManualClock> clock_ =
        std::make_shared<engine::ManualClock>(engine::DateTime::FromParts(2026, 12, 30, 9));
};

class RouletteDraw : private WithClock, public EngineTest {
  protected:
    RouletteDraw() : EngineTest(ClockAt(clock_)) {
        draw_ = engine::GameObject::Create("RouletteDrawController")
                    ->AddComponent<RouletteDrawController>();
        Step();
    }
    static int ErrorsWith(const std::string& text) {
        int n = 0;
        for (const auto& e : engine::Debug::Errors()) n += e.find(text) != std::string::npos;
        return n;
    }
    using WithClock::clock_;
    RouletteDrawController* draw_ = nullptr;
};

TEST_F(RouletteDraw, SixFixedSlotsRenewedOnceDrawnAndEachNewDay) {
    ASSERT_EQ(RouletteDrawController::_instance.Get(), draw_);
    ASSERT_EQ(draw_->rewards.size(), 6u);
    EXPECT_EQ(draw_->rewards[4]._type, 5);
    EXPECT_EQ(draw_->rewards[4]._ID, 1002);
    EXPECT_EQ(draw_->rewards[4]._weight, 40);
    // Every slot starts drawn, so a draw renews the list to the same six slots.
    draw_->GetRouletteDrawIndex(2);
    EXPECT_EQ(draw_->rewards.size(), 6u);
    // A slot index past the list logs the error and changes nothing.
    draw_->GetRouletteDrawIndex(6);
    EXPECT_EQ(ErrorsWith("GetRouletteDrawIndex:转盘数据错误"), 1);
    EXPECT_EQ(draw_->rewards.size(), 6u);
    // The first ask of a day renews; a second the same day does not.
    draw_->GetRouletteDrawReward();
    EXPECT_TRUE(draw_->bPassDay);
    EXPECT_EQ(draw_->DateDay, 30);
    EXPECT_EQ(draw_->GetRouletteDrawReward().size(), 6u);
    EXPECT_FALSE(draw_->bPassDay);
    clock_->Advance(24 * 3600);
    draw_->GetRouletteDrawReward();
    EXPECT_TRUE(draw_->bPassDay);
    EXPECT_EQ(draw_->DateDay, 31);
}

}  // namespace

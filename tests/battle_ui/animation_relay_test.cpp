// The animation relay answers every event the screens' clips raise, and does nothing for a
// screen that is not there.
#include <gtest/gtest.h>

#include "battle_ui/animation_event.h"
#include "engine/engine_all.h"

// The engine holds nothing but the relay object, so each event meets a missing screen. SendMessage
// returning true shows that the relay has a method of that name, and the empty error log shows
// that the method coped.
TEST(AnimationRelay, EveryEventHasItsReceiverAndAnAbsentScreenIsSkipped) {
    engine::EngineConfig cfg;
    cfg.logEcho = false;
    engine::Engine e(cfg);
    engine::GameObject* go = engine::GameObject::Create("Relay");
    go->AddComponent<AnimationEvent>();
    // Events are found by their text, so spellings such as IsCompetent_ennd must match the relay's
    // method names letter for letter.
    const char* kEvents[] = {"End321",
                             "OpenStopWin",
                             "CloseStopWin",
                             "GameOver",
                             "CloseSettlementWin",
                             "MoreReward",
                             "MoreReward_Center",
                             "MoreReward_End",
                             "IsCompetent_center",
                             "IsCompetent_ennd",
                             "EndRightMove",
                             "TurnMapEnd",
                             "RoleShowBack",
                             "CloseSetUpPlane_Ai",
                             "menu_button",
                             "OpenLevelTip",
                             "OpenEndAnimal"};
    for (const char* name : kEvents) EXPECT_TRUE(go->SendMessage(name)) << name;
    // Sent apart from the list because this event carries a string argument.
    EXPECT_TRUE(go->SendMessage("Begin321", std::string("3")));
    EXPECT_EQ(engine::Time::TimeScale(), 1) << "the countdown's end runs time";
    EXPECT_TRUE(engine::Debug::Errors().empty());
}

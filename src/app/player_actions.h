// The catalogue of what a player can do, screen by screen: each errand and the battle's hands
// register the actions they take, the autopilot counts each one it does, and the run's summary
// lists the actions used with their counts and those never used.
//
//   [[maybe_unused]] const bool kActions = app::RegisterActions({
//       {"shop", "claim the free diamonds"}, {"shop", "buy a chest"}});
#pragma once

#include <string>
#include <vector>

namespace app {

struct PlayerAction {
    std::string screen;  // where it is done, as the player names it ("shop", "battle screen")
    std::string action;  // what is done there ("buy a chest")
    bool operator==(const PlayerAction&) const = default;
    bool operator<(const PlayerAction& o) const {
        return screen != o.screen ? screen < o.screen : action < o.action;
    }
};

// Adds actions to the catalogue; answers true (for a static initialiser). An action registered
// twice is listed once.
bool RegisterActions(const std::vector<PlayerAction>& actions);
// Every registered action, by screen, each screen's actions in the order they were registered.
std::vector<PlayerAction> ActionCatalogue();
// Whether the catalogue lists the action.
bool InCatalogue(const PlayerAction& action);

}  // namespace app

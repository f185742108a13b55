#include "app/player_actions.h"

#include <algorithm>
#include <map>

namespace app {

namespace {
struct Catalogue {
    std::vector<std::string> screens;  // in the order of their first action
    std::map<std::string, std::vector<std::string>> actions;
};
Catalogue& TheCatalogue() {
    static Catalogue c;  // filled by static initialisers: made on first use
    return c;
}
}  // namespace

bool RegisterActions(const std::vector<PlayerAction>& actions) {
    Catalogue& c = TheCatalogue();
    for (const PlayerAction& a : actions) {
        auto [at, fresh] = c.actions.try_emplace(a.screen);
        if (fresh) c.screens.push_back(a.screen);
        if (std::find(at->second.begin(), at->second.end(), a.action) == at->second.end())
            at->second.push_back(a.action);
    }
    return true;
}

std::vector<PlayerAction> ActionCatalogue() {
    const Catalogue& c = TheCatalogue();
    // Registration follows the link order: screens go by name so the list stays the same.
    std::vector<std::string> screens = c.screens;
    std::sort(screens.begin(), screens.end());
    std::vector<PlayerAction> out;
    for (const std::string& s : screens)
        for (const std::string& a : c.actions.at(s)) out.push_back({s, a});
    return out;
}

bool InCatalogue(const PlayerAction& action) {
    const Catalogue& c = TheCatalogue();
    auto at = c.actions.find(action.screen);
    return at != c.actions.end() &&
           std::find(at->second.begin(), at->second.end(), action.action) != at->second.end();
}

}  // namespace app

// How the transcript words what it tells: a count with its noun in agreement, and the names a
// player reads on the screens for roles, chests and bosses, never an object's engine name. The
// game shows its texts in Chinese; the transcript is English, so a name comes from the
// localisation table's English column of the row the screen shows.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "data/role_type.h"

namespace app {

// "1 fragment", "2 fragments"; `many` where the plural is not `one` with an "s" ("1 boss",
// "2 bosses"; "1 save was", "2 saves were").
std::string Counted(int64_t n, std::string_view one, std::string_view many = {});
// The role's name on its card: "Rifleman".
std::string RoleName(DataStruct::RoleType type);
// The chest's name on its row: "Common Chest".
std::string ChestName(int chestId);
// A boss kind (its monster key) as the stage texts name it: "Butcher"; `copy` for the smaller
// copy a boss makes of itself.
std::string BossName(int key, bool copy = false);

}  // namespace app

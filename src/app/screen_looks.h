// What the autopilot and its errands read off the screens: whether a widget shows, whether a
// button takes a press, and a shown widget by name.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/reward_struct.h"
#include "engine/core/game_object.h"
#include "lobby/menubutton_type.h"

namespace app {

bool Shown(const engine::GameObject* go);
bool Shown(const engine::Ref<engine::GameObject>& go);
// Shown, and a button on it (if any) is interactable.
bool Usable(const engine::GameObject* go);
// The first shown descendant of `root` with that name, breadth first.
engine::Transform* FindShown(engine::Transform* root, std::string_view name);

// The lobby's page of that type is the open one and no page slides.
bool OnPage(MenubuttonType type);
// The bottom menu's button of that page; none outside the lobby.
engine::Transform* MenuButton(MenubuttonType type);
// An item of the lobby's item numbering (1 diamonds, 2 gold, 3 bomb, 4 slow-down, 5 chest,
// 6 time acceleration, 7 signal gun) as the transcript writes it: "300 diamonds", "1 bomb",
// "1 Epic Chest".
std::string ItemText(int type, int64_t number, int chestId);
// A prop of the profile's numbering (1 bomb, 2 slow-down, 3 time acceleration, 4 signal gun)
// as the transcript writes it: "1 slow-down".
std::string PropText(int prop, int64_t number);
// Rewards as the transcript writes them: "120 gold, 5 diamonds".
std::string RewardsText(const std::vector<DataStruct::RewardStruct>& rewards);

}  // namespace app

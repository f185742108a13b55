// The battle scenes "Fight_Level_00" + map number, one per map asset: what a battle scene is
// made of, in the order its objects wake.
#pragma once

struct BattleMap;

// Builds the battle scene of that map into the scene being loaded: ground on layer 14,
// buildings on layer 8, "BirthPointParent", the wave spawner with its points, "Enemy",
// "BulletNode", the enemy and crate managers, the camera and joystick, the squad, the battle
// screens; the navigation mesh is baked from the ground and buildings.
void BuildBattleScene(const BattleMap& map);

// (Re)registers the battle scenes, replacing stand-ins.
void RegisterBattleScenes();

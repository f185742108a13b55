// Registers the battle's scenes (one per map asset) and the soldier templates.
#pragma once

// Safe to call more than once.
void RegisterBattleContent();

// (Re)registers the battle scenes "Fight_Level_00" + map number, replacing stand-ins.
void RegisterBattleScenes();

// The entry points that register the object templates of each subsystem with the engine's
// resources. The templates themselves are built next to the components they carry; each entry
// point is safe to call more than once.
#pragma once

// The soldier templates and the battle scenes.
void RegisterBattleContent();
// Monsters, bosses, their effects and shots, crates and the flare; again for another assets
// folder, since which bosses exist is read from the assets.
void RegisterEnemyContent();
// The battle screens' templates and the battle coin.
void RegisterBattleUiContent();
// The settlement screen.
void RegisterSettlementContent();
// The reward pop-up.
void RegisterRewardPopContent();

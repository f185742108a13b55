// The enemy side's object templates (monsters, bosses, their effects and shots, crates, the
// flare), its animation-state hooks, and the scene settings its managers take from them.
#pragma once

class EnemyManager;
class EnemySpwanManager;
class ItemBoxManager;

class EnemyContent {
  public:
    // Registers every template and hook; safe to call more than once.
    static void RegisterEnemyContent();
    // The scene settings of the battle's managers: effect, crate and flare templates.
    static void ApplySceneSettings(EnemyManager& manager);
    static void ApplySceneSettings(ItemBoxManager& manager);
};

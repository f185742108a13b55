// The stage map's selection: the newest unlocked stage and the stage (and special kind) the
// player picked, restored from the selection kept across scenes when the lobby starts.
#pragma once

#include "engine/core/behaviour.h"

class UILevelControl : public engine::Behaviour {
  public:
    static engine::Ref<UILevelControl> _instance;

    int now_LevelID = 1001;      // newest unlocked stage
    int Select_LevelID = 1001;   // stage picked on the map
    int Select_SpecialType = 0;  // 0 ordinary, 1 survival special, 2 boss special

    // Puts the selection back: the remembered stage when it is still in the table (and not
    // beyond the newest), else the newest stage.
    void RestoreSelection();
    // The boss model of a stage goes back to its resting state before the battle loads.
    void ReductionBossState();

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};

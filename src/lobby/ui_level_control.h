// The lobby's stage map: builds the path of stage markers from the stage table in groups of
// five, keeps the player's selection across scenes, offers the open special stage through its
// button and countdown, and hands the selection to the fight button.
#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"

class LevelItem;

class UILevelControl : public engine::Behaviour {
  public:
    static engine::Ref<UILevelControl> Instance;
    // The same field under the name the menu and the guide were written against.
    static inline engine::Ref<UILevelControl>& _instance = Instance;

    static constexpr const char* kGroupTemplate = "UIPrefab/level/";
    static constexpr const char* kMarkerTemplate = "UIPrefab/level/public";
    static constexpr const char* kBossMarkerTemplate = "UIPrefab/level/boss_";
    static constexpr const char* kBossModelTemplate = "Prefab/Boss/Boss_";

    int now_LevelID = 1001;  // newest unlocked stage
    engine::Ref<engine::GameObject> now_LevelObj, end_LevelObj, Super_Obj;
    int scence_index = 0;
    int Select_LevelID = 1001;
    int Select_levelType = 0;
    int Select_SpecialType = 0;  // 0 ordinary, 1 survival special, 2 boss special
    int Select_scenceType = 0;
    engine::Ref<engine::GameObject> Select_Obj;
    engine::Ref<engine::Transform> Newest_Group, now_Group;
    float alllength_Group = 0;
    int AllLevelNumber = 0, group_number = 0;
    int number = 5;  // stages per group
    int index = 0;
    float value = 0.3f;  // gap between groups
    bool is_SpecialLevel = false;
    int Surper_Select_SpecialType = 0;
    std::vector<engine::Ref<engine::GameObject>> ALLLevel_UI;
    float wait = 0.016f;

    // Boss models go back to their resting look before a battle loads.
    void ReductionBossState();
    // The special-stage button: selects the open special stage and starts it.
    void FightRandomLevel();
    void ISOpenSuperLevel(bool is_open, int specialType);
    void UpdataSpecial(int specialType);
    void UpText();
    // Puts the selection back as the lobby starts: the remembered stage when the table still
    // has it and it is unlocked, else the newest stage.
    void RestoreSelection();

    // The ordinary marker of a stage; none when the map has none.
    LevelItem* FindLevelItem(int levelID) const;
    // The marker the selection memory names (the newest when it names none that can be played).
    bool IsRememberedMarker(const LevelItem& item) const;

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    void BuildMap();
    engine::Routine SpecialButtonCountdown();
    int remembered_id_ = 0;  // the marker the selection memory names
    int remembered_type_ = 0;
};

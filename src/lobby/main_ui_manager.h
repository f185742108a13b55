// The lobby's main screen: top bar (level, experience, gold, diamonds), the fight button and
// the stage description, and the hand-over of the selected stage to the battle scene.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_all.h"

class MainUIManager : public engine::Behaviour {
  public:
    static engine::Ref<MainUIManager> _MainUIManager;
    static constexpr const char* kFightScenePrefix = "Fight_Level_00";

    engine::Ref<engine::GameObject> level_tip, MainPlane, SetButton, BeginButton;
    engine::Ref<engine::Text> role_grade_text, exp_text, coin_text, diamonds_text;
    engine::Ref<engine::Transform> exp_tra;
    engine::Ref<engine::Text> map_fight_text, set_on_1_text, set_off_1_text, set_on_2_text,
        set_off_2_text;

    // Builds the main screen's widget tree under `canvas` and the manager on it.
    static MainUIManager* Build(engine::Transform* canvas);

    void UpDataCoinUI();
    void UpDataDiamondsUI();
    void UpDataGrade();
    // Fight button: hands the map's selection to the stage run and loads its battle map.
    void BeginGame();
    // The guide's start of a battle on the given map number.
    void TurnScence(int m_scenetype);
    void PlayLevelTips(int levelID);
    void PersonalInformation();
    void OpenMainPlane();
    void CloseMainPlane();

    // ---- Stage map and bottom menu ----------------------------------------------------------
    std::vector<engine::Ref<engine::GameObject>> menu_buttin;  // the five menu buttons, by type
    engine::Ref<engine::GameObject> rangdom_level;             // the special-stage button
    engine::Ref<engine::GameObject> map_left_plane;            // column shown with the map
    engine::Ref<engine::GameObject> BlueBG, ZhiDan;            // background off the map page
    engine::Ref<engine::GameObject> up_positioning, down_positioning;  // toward the newest stage
    bool is_play_mapAn = false;                                        // nothing waits on any page
    bool is_play_menubutton = false;                                   // a menu button wiggles
    int menuTipAn_index = 0;
    // Glides the map to the newest stage.
    void LevelPositioning();
    // Whether something waits on the page of that menu type (screens not built answer false).
    bool IsComplete(int m_type) const;
    // Wiggles the next menu button whose page has something waiting.
    void MenuTipAnimtion();
    // The arrow toward the newest stage when it is out of view.
    void UpdatePositioning();
    // -----------------------------------------------------------------------------------------

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    void InitUI();
    // Remembers the map's selection and writes it into the stage run.
    void HandOverSelection();
};

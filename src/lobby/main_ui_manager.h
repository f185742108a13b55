// The lobby's main screen: top bar (level, experience, gold, diamonds), the fight and challenge
// buttons, the side buttons beside the map, the red dots, the stage description, and the
// hand-over of the selected stage to the battle scene.
#pragma once

#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_all.h"

class MainUIManager : public engine::Behaviour {
  public:
    static engine::Ref<MainUIManager> _MainUIManager;
    static constexpr const char* kFightScenePrefix = "Fight_Level_00";
    // Animator layers of the screen.
    static constexpr int kLevelTipsLayer = 9;
    static constexpr int kDiamondTipsLayer = 10;
    static constexpr int kChallengeLayer = 12;
    // Newest stage from which the side buttons and the challenge button show.
    static constexpr int kSideButtonsStage = 1002;
    static constexpr int kChallengeStage = 1016;

    engine::Ref<engine::GameObject> level_tip, challengemodel_Button, MainPlane, SetButton,
        BeginButton;
    engine::Ref<engine::Text> role_grade_text, exp_text, coin_text, diamonds_text;
    engine::Ref<engine::Transform> exp_tra;
    engine::Ref<engine::Image> topImage;
    engine::Ref<engine::GameObject> role_redpoint, achivePoint, achivePointSmall, testPointSmall,
        mailPoint, chestPoint;
    engine::Ref<engine::Text> role_redpoint_text, achiveNumber, mailNumber, chestNumber;
    engine::Ref<engine::GameObject> turntable_button, first_gift_button, limited_gift_button,
        sign_button, prop_button;
    bool map_left_red_display = false;

    // Fixed labels written by InitText: the map page, the settings page, the soldier page.
    engine::Ref<engine::Text> map_text, EPIC_CHALLENGE_text, map_fight_text;
    engine::Ref<engine::Text> set_title_text, set_music_text, set_sound_text, set_on_1_text,
        set_off_1_text, set_on_2_text, set_off_2_text, set_likeus_text, set_likedes_text,
        set_comment_text, set_contactus_text, set_contactdes_text, set_confirm_text, set_langeage;
    engine::Ref<engine::Text> role_title_text, role_health_text, role_crit_text, role_attack_text,
        role_speed_text, role_levelup_text, role_back_text;

    // The side buttons' dots, taken from their "Effect" children.
    engine::Ref<engine::GameObject> turntable_red, first_gift_red, limited_gift_red, sign_red,
        prop_red;
    bool is_playerDimAnim = true;

    // Builds the main screen's widget tree under `canvas` and the manager on it.
    static MainUIManager* Build(engine::Transform* canvas);

    void UpDataCoinUI();
    void UpDataDiamondsUI();
    void UpDataGrade();
    // Fight button: hands the map's selection to the stage run and loads its battle map.
    void BeginGame();
    // The same from another button (the special-stage button), which bounces instead.
    void BeginGame(engine::GameObject* pressed);
    // The guide's start of a battle on the given map number.
    void TurnScence(int m_scenetype);
    void PlayLevelTips(int levelID);
    void IsDisPlayChallengeModel(int NowLevel, int difficulty);
    void OpenChallengeModelUI();
    void SetUpButton();
    void AddDiamonds();
    void AddCoin() {}
    void PersonalInformation();
    void OpenMainPlane();
    void CloseMainPlane();
    void SetTopLevelShark();
    void InitText();
    void FontLaugSize();
    // With 1 the side buttons also take their dots and highlights and their visibility is set.
    void UpdataMapLeftButton(int is_init);
    // The mail dot; 1 refreshes it even while the mail page is open.
    void MailRedPoint(int is_refresh);
    void RoleRedPoint();

    // The lobby screen's animator (on the bottom menu's object; layers 9 to 12 are the main
    // menu's); none before the lobby is built.
    engine::Animator* ScreenAnimator() const;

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
    // The task, achievement and chest dots of the red-dot table.
    void UpdateRedPoints();
    void UpdateDiamondTips();
    void SideButtonDots();
    // Remembers the map's selection and writes it into the stage run.
    void HandOverSelection();
};

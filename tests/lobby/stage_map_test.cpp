// The stage map as the lobby builds it: groups and markers from the stage table, the look of
// each marker, the selection kept across a battle, taps through the map camera, the glide
// and the special-stage button.
#include <gtest/gtest.h>

#include "data/player_data_manage.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio_log.h"
#include "engine/render/screen.h"
#include "engine/render/text_mesh.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_all.h"
#include "lobby/lobby_widgets.h"
#include "lobby/special_stage_data_manage.h"
#include "services/ui_data_manger.h"
#include "stage_map_world.h"

namespace {

using namespace lobby_test;
using namespace testing_support;
using engine::Color;
using engine::Vector2;

bool SameColor(Color a, Color b) {
    return std::abs(a.r - b.r) < 1e-3f && std::abs(a.g - b.g) < 1e-3f &&
           std::abs(a.b - b.b) < 1e-3f;
}
Color MainColor(LevelItem& m) {
    return m.renderer->GetMaterial()->GetColor("_Color");
}
std::string Plate(LevelItem& m) {
    return m.Unlocked_Obj->GetComponent<engine::TextMesh>()->Text();
}
engine::GameObject* FlagPart(LevelItem& m, const char* name) {
    return m.Unlock_Obj->GetTransform()->Find(name)->GetGameObject();
}

TEST(StageMap, ThirtyStagesMakeSixGroupsOfFiveMarkersInStageOrder) {
    MapWorld w;
    w.Profile(1013, 2);
    w.OpenLobby();
    EXPECT_EQ(Map().AllLevelNumber, 30);
    EXPECT_EQ(Map().group_number, 6);
    ASSERT_EQ(Map().ALLLevel_UI.size(), 30u);
    engine::Transform* root = Map().GetTransform();
    ASSERT_EQ(root->ChildCount(), 6);
    float lastZ = -1;
    for (int i = 0; i < 30; ++i) {
        engine::GameObject* m = Map().ALLLevel_UI[i].Get();
        EXPECT_EQ(m->Name(), std::to_string(i + 1));
        EXPECT_EQ(m->GetTransform()->Parent()->GetGameObject()->Name(), std::to_string(i / 5));
        EXPECT_EQ(m->GetComponent<LevelItem>()->LevelID, 1001 + i);
        EXPECT_EQ(m->Tag(), LevelItem::kTag);
        const float z = m->GetTransform()->Position().z;
        EXPECT_GT(z, lastZ);
        lastZ = z;
    }
    EXPECT_EQ(Map().end_LevelObj.Get(), Map().ALLLevel_UI.back().Get());
    EXPECT_EQ(testing_support::DataWorld::CountLog("数据分发完毕"), 0);
    EXPECT_EQ(testing_support::DataWorld::AllErrors(), "");
}

TEST(StageMap, TwelveStagesGiveThreeGroupsTheLastWithTwoMarkers) {
    Json rows = Json::array();
    Json all = engine::json::Parse(ShippedText("Resources/Json/stageData_CH_an.json"))["stageData"];
    for (int i = 0; i < 12; ++i) rows.push_back(all[i]);
    MapWorld w(
        {{"Resources/Json/stageData_CH_an.json", testing_support::Table("stageData", rows)}});
    w.Profile(1012, 2);
    w.OpenLobby();
    EXPECT_EQ(Map().group_number, 3);
    ASSERT_EQ(Map().GetTransform()->ChildCount(), 3);
    EXPECT_EQ(Map().GetTransform()->GetChild(2)->ChildCount() -
                  Map().GetTransform()->GetChild(0)->ChildCount(),
              -3);
    EXPECT_EQ(testing_support::DataWorld::CountLog("数据分发完毕"), 1);
    // The newest stage lies beyond what the short map can scroll to: the glide stops at the
    // map's far end.
    const float lowest = -(Map().alllength_Group * Cam().ratio - 1280);
    Cam().JumpLevel(false);
    w.StepSeconds(3);
    EXPECT_FLOAT_EQ(Cam().targe, lowest);
    EXPECT_FLOAT_EQ(Cam().Slide->LocalPosition().y, lowest);
}

struct LookCase {
    int id;
    bool tappable, flag, flagNumber, plate, bossModel;
    int stars;          // "_StarNumb" of a shown flag
    const char* color;  // main colour; none for boss markers
};

TEST(StageMap, MarkersLookLockedNewestOrClearedAndBossStagesShowTheirBoss) {
    MapWorld w;
    w.Profile(1013, 2);
    w.Stars({{1001, 3}, {1002, 1}, {1003, 2}});
    w.OpenLobby();
    for (const LookCase& c : {
             LookCase{1001, true, true, true, false, false, 3, LevelItem::color_1},
             LookCase{1002, true, true, true, false, false, 1, LevelItem::color_1},
             LookCase{1003, true, true, false, false, false, 2, nullptr},  // cleared boss
             LookCase{1013, true, false, false, true, false, 0, LevelItem::color_1},
             LookCase{1015, false, false, false, false, true, 0, nullptr},  // locked boss
             LookCase{1029, false, false, false, true, false, 0, LevelItem::color_2},
         }) {
        SCOPED_TRACE(c.id);
        LevelItem* m = Marker(c.id);
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->is_Unlock, c.tappable);
        EXPECT_EQ(Active(m->Unlock_Obj), c.flag);
        EXPECT_EQ(Active(m->Unlocked_Obj), c.plate);
        EXPECT_EQ(static_cast<bool>(m->boss_model), c.bossModel);
        if (c.flag) {
            EXPECT_EQ(FlagPart(*m, "Level")->ActiveSelf(), c.flagNumber);
            EXPECT_EQ(FlagPart(*m, "SM_Flag_002")
                          ->GetComponent<engine::MeshRenderer>()
                          ->GetMaterial()
                          ->GetFloat("_StarNumb"),
                      c.stars);
        }
        if (c.plate) {
            EXPECT_EQ(Plate(*m), std::to_string(c.id - 1000));
        }
        if (c.color) {
            EXPECT_TRUE(SameColor(MainColor(*m), LevelItem::HexColor(c.color)));
        }
    }
    // The newest stage's number plate is green and it is the selection on a first visit.
    LevelItem& newest = *Marker(1013);
    EXPECT_TRUE(SameColor(newest.Unlocked_Obj->GetComponent<engine::TextMesh>()->GetColor(),
                          LevelItem::HexColor(LevelItem::color_4)));
    EXPECT_EQ(Map().now_LevelObj.Get(), newest.GetGameObject());
    EXPECT_EQ(Map().Select_LevelID, 1013);
    EXPECT_TRUE(Active(newest.clickEffect));
    EXPECT_FALSE(Active(Marker(1001)->clickEffect));
    // A boss marker gets the boss's model of the table's key (1015: boss 9003, key 103),
    // posed for the map and stripped to its transform and animator.
    engine::GameObject* boss = Marker(1015)->boss_model.Get();
    EXPECT_EQ(boss->Name(), "Boss_103(Clone)");
    EXPECT_EQ(boss->Components().size(), 2u);
    EXPECT_NE(boss->GetComponent<engine::Animator>(), nullptr);
    EXPECT_FLOAT_EQ(boss->GetComponent<engine::Animator>()->Speed(), 0.5f);
    EXPECT_NEAR(boss->GetTransform()->LocalScale().x, 0.08f, 1e-5f);
    EXPECT_NEAR(boss->GetTransform()->LocalScale().y, 0.05f, 1e-5f);
    EXPECT_EQ(boss->GetTransform()->LocalPosition(),
              Marker(1015)->GetTransform()->Find("boss")->LocalPosition());
}

TEST(StageMap, TheLaterBossStagesShowTheirBossesPosedForTheMap) {
    MapWorld w;
    w.Profile(1013, 2);
    w.OpenLobby();
    const struct {
        int id;
        const char* model;
        float xz, tilt;
    } rows[] = {{1016, "Boss_116(Clone)", 0.07f, 0},
                {1019, "Boss_117(Clone)", 0.06f, -30},
                {1022, "Boss_119(Clone)", 0.06f, 0}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.id);
        engine::GameObject* boss = Marker(row.id)->boss_model.Get();
        ASSERT_NE(boss, nullptr);
        EXPECT_EQ(boss->Name(), row.model);
        EXPECT_EQ(boss->Components().size(), 2u);
        EXPECT_NEAR(boss->GetTransform()->LocalScale().x, row.xz, 1e-5f);
        EXPECT_NEAR(boss->GetTransform()->LocalEulerAngles().x,
                    row.tilt < 0 ? 360 + row.tilt : row.tilt, 0.01f);
    }
}

struct RoundTrip {
    const char* what;
    int played;
    bool won;  // the newest stage was won: the next one unlocks
    int expected;
};

TEST(StageMap, TheSelectionSurvivesABattleAndMovesOnToANewlyUnlockedStage) {
    for (const RoundTrip& c : {RoundTrip{"newest won", 1013, true, 1014},
                               RoundTrip{"older stage lost", 1004, false, 1004},
                               RoundTrip{"newest lost", 1013, false, 1013}}) {
        SCOPED_TRACE(c.what);
        MapWorld w;
        w.Profile(1013, 2);
        w.OpenLobby();
        if (c.played != 1013) Marker(c.played)->OnPointerClick();
        ASSERT_EQ(Map().Select_LevelID, c.played);
        Menu().BeginGame();
        w.StepSeconds(2);
        ASSERT_EQ(w.TotalLoads(), 1);
        if (c.won) PlayerDataManage::_instance->_save_data.stage_id = 1014;
        engine::SceneManager::LoadScene("UIScenes");
        w.StepSeconds(0.5);
        EXPECT_EQ(Map().Select_LevelID, c.expected);
        EXPECT_EQ(Map().Select_Obj.Get(), Marker(c.expected)->GetGameObject());
        EXPECT_TRUE(Active(Marker(c.expected)->clickEffect));
    }
}

TEST(StageMap, AChallengeBattleReturnsToTheNewestStage) {
    MapWorld w;
    w.Profile(1013, 2);
    w.OpenLobby(1004, 3);
    EXPECT_EQ(Map().Select_LevelID, 1013);
    EXPECT_EQ(Map().Select_SpecialType, 0);
}

// The point of a stage's marker that a finger would tap; the camera rests on the newest
// stage, so the one after it lies up the screen.
Vector2 MarkerPoint(int id) {
    auto p = Cam().StageScreenPoint(id);
    EXPECT_TRUE(p.has_value()) << "stage " << id << " cannot be tapped";
    return p.value_or(Vector2{-1, -1});
}

TEST(StageMap, ATapOnAMarkerSelectsItOnceAndADragOrAControlAboveItDoNot) {
    MapWorld w;
    w.Profile(1013, 2);
    w.OpenLobby();
    const Vector2 older = MarkerPoint(1012);
    const Vector2 locked = MarkerPoint(1014);
    ASSERT_EQ(Map().Select_LevelID, 1013);

    // A locked stage takes no tap; a drag of more than 5 pixels from a marker is a scroll.
    w.Tap(locked);
    EXPECT_EQ(Map().Select_LevelID, 1013);
    w.Drag(older, older + Vector2{0, 6});
    EXPECT_EQ(Map().Select_LevelID, 1013);
    // A window over the map takes the press.
    auto* cover = LobbyWidgets::Panel("Cover", engine::UI::FindWidget("Canvas"), {300, 300});
    engine::RectTransform::Of(cover)->SetAnchoredPosition(older - Vector2{540, 960});
    w.Step();
    EXPECT_FALSE(Cam().StageScreenPoint(1012).has_value());
    w.Tap(older);
    EXPECT_EQ(Map().Select_LevelID, 1013);
    engine::Destroy(cover);
    w.Step();

    // A tap as a person makes it: the marker bounces, a sound plays, the tip and memory follow.
    const size_t sounds = engine::AudioLog::Entries().size();
    w.Tap(MarkerPoint(1012));
    EXPECT_EQ(Map().Select_LevelID, 1012);
    EXPECT_EQ(LobbyToServices::NowLevelID(), 1012);
    EXPECT_TRUE(Active(Marker(1012)->clickEffect));
    EXPECT_FALSE(Active(Marker(1013)->clickEffect));
    EXPECT_EQ(engine::AudioLog::Entries().size(), sounds + 1);
    // The selected marker again: nothing, not even a sound.
    w.StepSeconds(0.5);
    w.Tap(MarkerPoint(1012));
    EXPECT_EQ(engine::AudioLog::Entries().size(), sounds + 1);
    // While a battle loads the map takes no taps.
    Menu().BeginGame();
    Marker(1011)->OnPointerClick();
    EXPECT_EQ(Map().Select_LevelID, 1012);
}

struct ShapeCase {
    int width, height;
    float d;
};

TEST(CameraMove, AdaptationShortensTheScrollOnScreensWiderThanNineBySixteen) {
    for (const ShapeCase& c :
         {ShapeCase{1080, 1920, 0}, ShapeCase{1080, 2400, 0}, ShapeCase{768, 1024, -0.09375f}}) {
        SCOPED_TRACE(c.width);
        MapWorld w;
        w.Profile(1001, 2);
        w.onLaunch = [&] { engine::Screen::SetResolution(c.width, c.height); };
        w.OpenLobby();
        // The device set-up scales the screen down (whole pixels) before the lobby opens.
        const float W = static_cast<float>(engine::Screen::Width());
        const float H = static_cast<float>(engine::Screen::Height());
        EXPECT_NEAR(Cam().difference_value, c.d, 1e-3f);
        const float h = Cam().Slide->OffsetMax().y - Cam().Slide->OffsetMin().y;
        EXPECT_NEAR(h, 640 * Map().alllength_Group + Cam().difference_value * H, 0.01f);
        EXPECT_FLOAT_EQ(Cam().Slide->OffsetMax().x - Cam().Slide->OffsetMin().x, W);
    }
}

TEST(CameraMove, TheGlideStaysWithinTheMapAndTheArrowsPointToTheNewestStage) {
    {
        MapWorld w;
        w.Profile(1001, 2);
        w.OpenLobby();
        // The first stage sits at the top: the scroll cannot go above it.
        EXPECT_FLOAT_EQ(Cam().targe, 0);
        EXPECT_FLOAT_EQ(Cam().Slide->LocalPosition().y, 0);
    }

    MapWorld far;
    far.Profile(1025, 2);
    far.OpenLobby();
    const float z = Marker(1025)->GetTransform()->Position().z;
    EXPECT_FLOAT_EQ(Cam().targe, -220 * (z - 1));
    EXPECT_FLOAT_EQ(Cam().Slide->LocalPosition().y, Cam().targe);
    // The camera follows the scroll.
    EXPECT_NEAR(Cam().GetTransform()->Position().z, -Cam().Slide->LocalPosition().y / 220, 1e-3f);
    EXPECT_EQ(Cam().PositionDirection(), 0);
    EXPECT_FALSE(Menu().up_positioning->ActiveSelf());
    EXPECT_FALSE(Menu().down_positioning->ActiveSelf());
    // Scrolled back to the start, the newest stage lies up the map; past it, down.
    Cam().Slide->SetLocalPosition({0, 0, 0});
    far.Step(2);
    EXPECT_EQ(Cam().PositionDirection(), 2);
    EXPECT_TRUE(Menu().up_positioning->ActiveSelf());
    EXPECT_FALSE(Menu().down_positioning->ActiveSelf());
    // A shown arrow and the main screen's buttons do not overlap: each takes a press at its
    // own centre.
    auto buttonsFree = [] {
        for (engine::GameObject* b : {Menu().SetButton.Get(), Menu().BeginButton.Get(),
                                      Menu().up_positioning.Get(), Menu().down_positioning.Get()})
            if (b->ActiveInHierarchy() &&
                engine::UI::Raycast(engine::UI::ScreenCenter(b->GetTransform())) != b)
                return false;
        return true;
    };
    EXPECT_TRUE(buttonsFree());
    Cam().Slide->SetLocalPosition({0, Cam().targe - 2000, 0});
    far.Step(2);
    EXPECT_EQ(Cam().PositionDirection(), 1);
    EXPECT_TRUE(Menu().down_positioning->ActiveSelf());
    EXPECT_TRUE(buttonsFree());
    // The arrow glides back to the newest stage.
    ASSERT_TRUE(engine::UI::ClickWidget(Menu().down_positioning->GetTransform()));
    far.StepSeconds(3);
    EXPECT_FLOAT_EQ(Cam().Slide->LocalPosition().y, Cam().targe);
    EXPECT_EQ(Cam().PositionDirection(), 0);
}

TEST(StageMap, TheSpecialStageButtonCountsDownAndClosesWhenItsTimeIsUp) {
    MapWorld w;
    w.Profile(1013, 2);
    w.OpenLobby();
    engine::GameObject* button = Menu().rangdom_level.Get();
    EXPECT_FALSE(button->ActiveSelf());
    auto text = [&](const char* child) {
        return button->GetTransform()
            ->Find(child)
            ->GetGameObject()
            ->GetComponent<engine::Text>()
            ->GetText();
    };
    EXPECT_EQ(text("文本"), "随机关卡");
    // A special stage that opens while the lobby shows is offered at once.
    SpecialStageDataManage::_instance->EnterSpecialLevel();
    const int type = SpecialStageDataManage::_instance->IsSpecialStage();
    w.Step(2);
    EXPECT_TRUE(button->ActiveSelf());
    EXPECT_TRUE(Map().is_SpecialLevel);
    EXPECT_EQ(text("时间"), "00:10:00");
    w.clock->Advance(61);
    w.Step(2);
    EXPECT_EQ(text("时间"), "00:08:59");
    w.clock->Advance(9 * 60);
    w.Step(2);
    EXPECT_EQ(text("时间"), "00:00:00");
    EXPECT_FALSE(button->ActiveSelf());
    EXPECT_FALSE(Map().is_SpecialLevel);

    // Opened again and pressed: the special stage of the newest stage's record starts.
    SpecialStageDataManage::_instance->EnterSpecialLevel();
    w.Step(2);
    ASSERT_TRUE(engine::UI::ClickWidget(button->GetTransform()));
    w.StepSeconds(0.05);
    // The pressed button bounces, not the fight button.
    EXPECT_GT(button->GetTransform()->LocalScale().x, 1);
    EXPECT_EQ(Menu().BeginButton->GetTransform()->LocalScale().x, 1);
    EXPECT_EQ(Stage()._stage_now_id, 1013);
    EXPECT_EQ(Stage()._stage_type, SpecialStageDataManage::_instance->IsSpecialStage());
    w.StepSeconds(2);
    EXPECT_EQ(w.loads["Fight_Level_003"], 1);
    (void)type;
}

TEST(StageMap, ASpecialStageThatRanOutWhileAwayIsNotOffered) {
    MapWorld w;
    w.Profile(1013, 2);
    w.Launch();
    SpecialStageDataManage::_instance->EnterSpecialLevel();
    w.clock->Advance(11 * 60);
    w.OpenLobby(1013, 1);
    EXPECT_FALSE(Menu().rangdom_level->ActiveSelf());
    EXPECT_FALSE(Map().is_SpecialLevel);
    EXPECT_EQ(Map().Select_LevelID, 1013);
    EXPECT_EQ(Map().Select_SpecialType, 0);
}

}  // namespace

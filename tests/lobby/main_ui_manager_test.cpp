// The main menu: currency labels, the fight button's hand-over of the selection to the stage
// run and the battle map it loads, a fight press while a load is under way, the red dots, the
// side and challenge buttons, the level bar, the screen animations and the labels.
#include "lobby/main_ui_manager.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <vector>

#include "battle_ui/settlement_ui_control.h"
#include "data/player_data_manage.h"
#include "data/read_text_config.h"
#include "economy/achievement_data_manage.h"
#include "economy/chest_data_manage.h"
#include "economy/mail_data_manage.h"
#include "economy/prop_controlk.h"
#include "economy/roulette_data_manger.h"
#include "economy/seven_day_data_manager.h"
#include "economy/shop_data_manage.h"
#include "economy/task_data_manage.h"
#include "economy/turntable_control.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/resources/resources.h"
#include "engine/ui/ui.h"
#include "lobby/challenge_stage_manage.h"
#include "lobby/level_information.h"
#include "lobby/roles_data_manage.h"
#include "lobby/set_up.h"
#include "services/ui_data_manger.h"
#include "support/lobby_world.h"

namespace {

using namespace testing_support;

TEST(MainUIManager, CurrencyLabelsFollowTheProfile) {
    LobbyWorld w;
    w.Profile(1003, 2);
    w.OpenLobby();
    auto& p = *PlayerDataManage::_instance;
    EXPECT_EQ(Menu().coin_text->GetText(),
              UIDataManger::UnitConversion(static_cast<float>(p.GetGoldNumber())));
    // The profile refreshes the labels itself whenever a balance changes.
    p.ChangeGoldNumber(1234, false);
    // Read without a frame in between, so the label must be refreshed inside the balance change
    // and not by a later update.
    EXPECT_EQ(Menu().coin_text->GetText(),
              UIDataManger::UnitConversion(static_cast<float>(p.GetGoldNumber())));
    p.ChangeDiamondNumber(56);
    EXPECT_EQ(Menu().diamonds_text->GetText(),
              UIDataManger::UnitConversion(static_cast<float>(p.GetDiamondNumber())));
}

// One press of the fight button: the stage id and type remembered from the last battle, and the
// battle scene that must be built for them.
struct FightCase {
    int selected;
    int type;
    const char* scene;
};

// The map does not follow from the stage id by counting: 1003 loads map 001, while 1002 and 1004
// both load map 002. The profile's newest stage is 1005, so the three selections lie behind it.
TEST(MainUIManager, FightButtonHandsTheSelectionToTheStageRunAndLoadsItsMap) {
    for (const FightCase& c :
         {FightCase{1003, 0, "Fight_Level_001"}, FightCase{1002, 0, "Fight_Level_002"},
          FightCase{1004, 0, "Fight_Level_002"}}) {
        SCOPED_TRACE(c.selected);
        LobbyWorld w;
        w.Profile(1005, 2);
        w.OpenLobby(c.selected, c.type);
        // Checks that the remembered stage became the map's selection; without that the hand-over
        // below would be tested with some other stage.
        ASSERT_EQ(Map().Select_LevelID, c.selected);
        ASSERT_TRUE(engine::UI::ClickWidget("Canvas/MainPlane/BeginButton"));
        // The stage run must hold the selection as soon as the click returns, because the battle
        // scene is built only during the seconds that follow.
        EXPECT_EQ(Stage()._stage_now_id, c.selected);
        EXPECT_EQ(Stage()._stage_type, c.type);
        EXPECT_EQ(LobbyToServices::NowLevelID(), c.selected);
        w.StepSeconds(3);
        EXPECT_EQ(w.loads[c.scene], 1);
        // The total rules out a second scene built besides the expected one, which the count for
        // that scene alone would not reveal.
        EXPECT_EQ(w.TotalLoads(), 1);
    }
}

TEST(MainUIManager, ASecondFightPressWhileLoadingStartsNothing) {
    LobbyWorld w;
    w.Profile(1005, 2);
    w.OpenLobby(1003, 0);
    // BeginGame is called directly, twice with no frame in between, so the second call arrives
    // while the first load is still pending. It must neither replace stage 1003 with 1002 nor
    // queue another load.
    Menu().BeginGame();
    Map().Select_LevelID = 1002;  // a later tap must not change the stage already handed over
    Menu().BeginGame();
    EXPECT_EQ(Stage()._stage_now_id, 1003);
    w.StepSeconds(3);
    EXPECT_EQ(w.TotalLoads(), 1);
    EXPECT_EQ(w.loads["Fight_Level_001"], 1);
}

TEST(MainUIManager, StageTipShowsTheSelectedStagesTexts) {
    LobbyWorld w;
    w.Profile(1005, 2);
    w.OpenLobby(1002, 0);
    Menu().PlayLevelTips(1002);
    // The title is looked up by its object name in the prefab, so renaming that child makes this
    // test stop at the assertion below.
    auto* title = Menu().level_tip->GetTransform()->Find("说明文本1");
    ASSERT_NE(title, nullptr);
    EXPECT_FALSE(title->GetGameObject()->GetComponent<engine::Text>()->GetText().empty());
}

}  // namespace

namespace {

using namespace testing_support;

// Every dot of the red-dot table, by the field that holds it.
const std::vector<std::pair<const char*, engine::Ref<engine::GameObject> MainUIManager::*>> kDots =
    {{"testPointSmall", &MainUIManager::testPointSmall},
     {"achivePointSmall", &MainUIManager::achivePointSmall},
     {"achivePoint", &MainUIManager::achivePoint},
     {"chestPoint", &MainUIManager::chestPoint},
     {"role_redpoint", &MainUIManager::role_redpoint},
     {"turntable_red", &MainUIManager::turntable_red},
     {"first_gift_red", &MainUIManager::first_gift_red},
     {"limited_gift_red", &MainUIManager::limited_gift_red},
     {"sign_red", &MainUIManager::sign_red},
     {"prop_red", &MainUIManager::prop_red}};

// Nothing waits anywhere.
void Quiet() {
    // Clears the sources the dots read, not the dots themselves; those change in the next frame.
    // It works on the managers' instances, so the lobby must be open before it is called.
    UIDataManger::_UIDataManger->gift_red_show = false;
    UIDataManger::_UIDataManger->gift_red_show_ex = false;
    RouletteDataManger::_instance->_save_data._free_numer = 0;
    // Day 0 is a day that can be signed and lights the dot, so "no day" has to be -1.
    SevenDayDataManager::_instence->NowDay = -1;
    for (auto& t : TaskDataManage::_instance->GetTaskList()) t->is_complete = false;
    for (auto& a : AchievementDataManage::_instance->GetAchiveAllData()) a->Is_Complete = false;
}

// Marks the first n tasks as done. The elements are pointers, so writing through this local list
// changes the tasks that the manager counts.
void CompleteTasks(int n, bool claimed = false) {
    auto tasks = TaskDataManage::_instance->GetTaskList();
    // A failed assertion leaves this helper only; the calling test runs on with its tasks
    // unmarked.
    ASSERT_GE(static_cast<int>(tasks.size()), n);
    for (int i = 0; i < n; ++i) {
        tasks[i]->is_complete = true;
        tasks[i]->is_receive = claimed;
    }
}

void CompleteAchievement() {
    auto all = AchievementDataManage::_instance->GetAchiveAllData();
    ASSERT_FALSE(all.empty());
    all[0]->Is_Complete = true;
    // Is_Receive is reset too, because a reward already taken would not count for the dot.
    all[0]->Is_Receive = false;
}

// A situation and the complete set of dots it must light. A dot that is not named in the map has
// to be hidden, so a case also catches dots that light up by mistake.
struct DotCase {
    const char* what;
    std::function<void(LobbyWorld&)> arrange;
    std::map<std::string, std::string> shown;  // dot -> its number ("" for a dot without one)
};

TEST(MainUIManager, RedDotsFollowTheTable) {
    const DotCase cases[] = {
        {"nothing waits", [](LobbyWorld&) {}, {}},
        {"a task done, one claimed",
         [](LobbyWorld&) {
             // Task 0 is done and unclaimed, task 1 done and claimed. The number must be 1: a
             // claimed reward no longer waits.
             CompleteTasks(1);
             TaskDataManage::_instance->GetTaskList()[1]->is_complete = true;
             TaskDataManage::_instance->GetTaskList()[1]->is_receive = true;
         },
         {{"testPointSmall", ""}, {"achivePoint", "1"}}},
        {"two tasks and an achievement",
         [](LobbyWorld&) {
             // The small dots tell tasks and achievements apart, while the number on achivePoint
             // adds them up: 2 tasks + 1 achievement = 3.
             CompleteTasks(2);
             CompleteAchievement();
         },
         {{"testPointSmall", ""}, {"achivePointSmall", ""}, {"achivePoint", "3"}}},
        {"a free chest and a paid one waiting for its timer",
         [](LobbyWorld&) {
             // Chest 1 can be opened at once. Chest 2 has no timer started, so it does not count
             // and the number stays 1.
             ChestDataManage::_instance->AddChest(1);
             ChestDataManage::_instance->AddChest(2);
         },
         {{"chestPoint", "1"}}},
        {"a timed chest whose time is up",
         [](LobbyWorld& w) {
             // The timer must be started before the clock moves, since it counts from that moment.
             // 3601 seconds is one second more than an hour, which puts the chest past its time.
             ChestDataManage::_instance->AddChest(2)->StarTime();
             w.clock->Advance(3601);
         },
         {{"chestPoint", "1"}}},
        {"a role that can level up",
         [](LobbyWorld&) {
             // Pieces, gold and diamonds are all set high, so that none of them holds the level-up
             // back. Only the first role gets pieces, hence the number 1.
             RolesDataManage::_instance->_rolesList[0].second->piece_number = 100;
             PlayerDataManage::_instance->_save_data.Gold = 100000;
             PlayerDataManage::_instance->_save_data.Diamonds = 1000;
         },
         {{"role_redpoint", "1"}}},
        {"free spins",
         [](LobbyWorld&) { RouletteDataManger::_instance->_save_data._free_numer = 2; },
         {{"turntable_red", ""}}},
        {"gift flags",
         [](LobbyWorld&) {
             UIDataManger::_UIDataManger->gift_red_show = true;
             UIDataManger::_UIDataManger->gift_red_show_ex = true;
         },
         {{"first_gift_red", ""}, {"limited_gift_red", ""}}},
        {"a day to sign",
         [](LobbyWorld&) { SevenDayDataManager::_instence->NowDay = 0; },
         {{"sign_red", ""}}},
        {"side dots switched off",
         [](LobbyWorld&) {
             CompleteTasks(1);
             RouletteDataManger::_instance->_save_data._free_numer = 2;
             UIDataManger::_UIDataManger->gift_red_show = true;
             SevenDayDataManager::_instence->NowDay = 0;
             // Setting this flag to true hides the side dots, although its name reads the other
             // way round. The roulette, gift and sign dots stay dark while their sources are
             // waiting; the task dots are not affected.
             MainUIManager::_MainUIManager->map_left_red_display = true;
         },
         {{"testPointSmall", ""}, {"achivePoint", "1"}}},
    };
    // A new world for each case keeps tasks, chests and flags of one case out of the next.
    for (const DotCase& c : cases) {
        SCOPED_TRACE(c.what);
        LobbyWorld w;
        w.Profile(1005, 2);
        w.OpenLobby();
        // The order matters: opening the lobby creates the managers, Quiet empties them, and
        // arrange then sets up what the case is about. Quiet after arrange would wipe the case out
        // again.
        Quiet();
        c.arrange(w);
        // The dots are brought up to date by the frame, not by the changes made to the managers.
        w.Step();
        for (const auto& [name, field] : kDots) {
            // The field is reached through a member pointer, so the table can name a dot for the
            // messages and still read it from the live menu.
            const engine::GameObject* dot = (Menu().*field).Get();
            ASSERT_NE(dot, nullptr) << name;
            const auto want = c.shown.find(name);
            // Compares both ways: a listed dot must be active and an unlisted one inactive.
            EXPECT_EQ(dot->ActiveSelf(), want != c.shown.end()) << name;
            // Hidden dots and dots listed with an empty text have no number to compare.
            if (want == c.shown.end() || want->second.empty()) continue;
            const auto* number = dot->GetTransform()->Find("Number");
            ASSERT_NE(number, nullptr) << name;
            EXPECT_EQ(number->GetGameObject()->GetComponent<engine::Text>()->GetText(),
                      want->second)
                << name;
        }
        // The bottom menu's wiggle asks the same counts.
        const bool tasks = c.shown.count("achivePoint"), roles = c.shown.count("role_redpoint"),
                   chests = c.shown.count("chestPoint");
        // IsComplete takes the menu button's type: 0 for tasks, 1 for roles, 4 for chests. Type 2,
        // the map, is the reverse and holds when none of these waits. With two tasks and an
        // achievement, 0 is true and 2 is false.
        EXPECT_EQ(Menu().IsComplete(0), tasks);
        EXPECT_EQ(Menu().IsComplete(1), roles);
        EXPECT_EQ(Menu().IsComplete(4), chests);
        EXPECT_EQ(Menu().IsComplete(2), !tasks && !roles && !chests);
    }
}

// The cases fill these fields by position: newest stage, whether a video is ready, then the
// expected state of the five side buttons. Reordering the fields would silently swap expectations,
// since the five share one type.
struct SideCase {
    int newest;
    bool videoReady;
    bool roulette, firstGift, limitedGift, sign, prop;
};

TEST(MainUIManager, SideButtonsShowFromTheSecondStage) {
    // A fresh profile has the first gift and the limited-time packs on offer; the roulette
    // gives way to them while no video is ready.
    for (const SideCase& c : {SideCase{1001, true, true, false, false, false, false},
                              SideCase{1001, false, false, false, false, false, false},
                              SideCase{1002, true, true, true, true, true, true},
                              SideCase{1002, false, false, true, true, true, true}}) {
        SCOPED_TRACE(testing::Message() << c.newest << " video " << c.videoReady);
        LobbyWorld w;
        // Set before the lobby opens, because the buttons are checked right after opening with no
        // further frame.
        w.sdk.adsReady = c.videoReady;
        w.Profile(c.newest, 2);
        w.OpenLobby();
        EXPECT_EQ(Menu().turntable_button->ActiveSelf(), c.roulette);
        EXPECT_EQ(Menu().first_gift_button->ActiveSelf(), c.firstGift);
        EXPECT_EQ(Menu().limited_gift_button->ActiveSelf(), c.limitedGift);
        EXPECT_EQ(Menu().sign_button->ActiveSelf(), c.sign);
        EXPECT_EQ(Menu().prop_button->ActiveSelf(), c.prop);
    }
}

// 1015 and 1016 lie on either side of the limit. The saves in these tests pair stage 1003 with
// position 2, so 1016 is position 15, the one at which the challenge mode opens by itself.
TEST(MainUIManager, TheChallengeButtonShowsFromStage1016) {
    // The stage map asks at its start; from 1016 on the challenge mode is open too, and the
    // button pulses.
    for (const auto& [newest, shown] : {std::pair{1015, false}, std::pair{1016, true}}) {
        SCOPED_TRACE(newest);
        // The profile stands at positions 14 and 15 of the stage order, so the table must be long
        // enough to contain them.
        LobbyWorld w(testing_support::ManyStages(20));
        w.Profile(newest, 2);
        w.OpenLobby();
        EXPECT_EQ(Menu().challengemodel_Button->ActiveSelf(), shown);
        EXPECT_EQ(ChallengeStageManage::_instance->_save_data._is_open, shown);
        // The pulse runs on an animator layer of its own and must be playing exactly when the
        // button is shown.
        EXPECT_EQ(Menu()
                      .ScreenAnimator()
                      ->GetCurrentAnimatorStateInfo(MainUIManager::kChallengeLayer)
                      .IsName("ChallengeButtonScale"),
                  shown);
        // Asking again with a stage below the limit must hide the button, so the call sets the
        // state both ways and does not merely switch it on.
        Menu().IsDisPlayChallengeModel(1015, 1);
        EXPECT_FALSE(Menu().challengemodel_Button->ActiveSelf());
    }
}

struct MailCase {
    std::vector<int> mails;  // table ids: 1 is free, 2 needs a video
    bool videoReady;
    const char* number;  // nullptr: the dot is hidden
};

// With mails 2, 1, 1 the number is 2 while no video is ready and 3 once one is. Mail 2 alone
// without a video hides the dot instead of showing a 0.
TEST(MainUIManager, TheMailDotCountsWhatCanBeClaimed) {
    for (const MailCase& c : {MailCase{{}, true, nullptr}, MailCase{{2, 1, 1}, false, "2"},
                              MailCase{{2, 1, 1}, true, "3"}, MailCase{{2}, false, nullptr}}) {
        SCOPED_TRACE(testing::Message() << c.mails.size() << " mails, video " << c.videoReady);
        LobbyWorld w;
        w.sdk.adsReady = c.videoReady;
        w.Profile(1005, 2);
        w.OpenLobby();
        // Starts from an empty mailbox, so that the number depends on the mails of the case alone.
        MailDataManage::_instance->_save_data.clear();
        for (int id : c.mails) MailDataManage::_instance->AddMail(id);
        w.Step();
        EXPECT_EQ(Menu().mailPoint->ActiveSelf(), c.number != nullptr);
        // With the dot hidden, its label may hold any text and is not compared.
        if (c.number) {
            EXPECT_EQ(Menu().mailNumber->GetText(), c.number);
        }
    }
}

TEST(MainUIManager, ASettlementScreenThatSurvivedTheBattleCloses) {
    LobbyWorld w;
    w.Profile(1003, 2);
    // Runs before the lobby is built and hangs the settlement screen under the root, as if it had
    // been carried over from a battle. Both of its panels are switched on, so the lobby has
    // something to close.
    w.beforeLobby = [](engine::GameObject* root) {
        engine::Instantiate(engine::Resources::LoadPrefab(SettlementUIControl::kTemplate),
                            root->GetTransform());
        SettlementUIControl::_SettlementUIControl->GameOverWin->SetActive(true);
        SettlementUIControl::_SettlementUIControl->settlement_plane_v->SetActive(true);
    };
    w.OpenLobby();
    // The screen must still exist: opening the lobby hides the panels and does not destroy their
    // owner.
    ASSERT_TRUE(SettlementUIControl::_SettlementUIControl);
    EXPECT_FALSE(SettlementUIControl::_SettlementUIControl->GameOverWin->ActiveSelf());
    EXPECT_FALSE(SettlementUIControl::_SettlementUIControl->settlement_plane_v->ActiveSelf());
}

TEST(MainUIManager, OnTallScreensTheTopBarGrows) {
    // At a width of 1080, a height of 1920 keeps the bar at 160 and a height of 2160 raises it to
    // 210.
    for (const auto& [height, bar] : {std::pair{1920, 160.0f}, std::pair{2160, 210.0f}}) {
        SCOPED_TRACE(height);
        LobbyWorld w;
        w.Profile(1003, 2);
        // The height is copied into h by name because C++17 does not let a lambda capture a
        // structured binding. The resolution has to be set before the lobby opens, since the bar
        // is measured right afterwards.
        w.beforeLobby = [h = height](engine::GameObject*) {
            engine::Screen::SetResolution(1080, h);
        };
        w.OpenLobby();
        const auto* top = engine::RectTransform::Of(Menu().topImage->GetGameObject());
        EXPECT_FLOAT_EQ(top->SizeDelta().y, bar);
        EXPECT_FLOAT_EQ(top->SizeDelta().x, 0) << "it keeps the screen's width";
    }
}

TEST(MainUIManager, PressedButtonsLightUp) {
    LobbyWorld w;
    w.Profile(1005, 2);
    w.OpenLobby();
    // At stage 1005 the challenge button is hidden, and a hidden button could not be pressed.
    Menu().challengemodel_Button->SetActive(true);
    // The fight button last: its release starts a battle.
    std::vector<engine::GameObject*> lit = {
        Menu().SetButton.Get(),
        Menu().challengemodel_Button->GetTransform()->Find("难度图标")->GetGameObject(),
        Menu().turntable_button.Get(),
        Menu().sign_button.Get(),
        Menu().prop_button.Get(),
        Menu().BeginButton.Get()};
    for (engine::GameObject* obj : lit) {
        SCOPED_TRACE(obj->Name());
        // Presses go through the mouse, so the point is taken from where the widget lies on the
        // screen. The position is set before the key goes down, and the frame then handles both
        // together.
        const engine::Vector2 at = engine::UI::ScreenCenter(obj->GetTransform());
        engine::Input::SetMousePosition(at);
        engine::Input::PressKey(engine::KeyCode::Mouse0);
        w.Step();
        auto* image = obj->GetComponent<engine::Image>();
        // The light is a _Click value on the image's material: 1 while held, 0 after release. An
        // image still on the default material has no such value to read.
        ASSERT_FALSE(image->HasDefaultMaterial());
        EXPECT_FLOAT_EQ(image->GetMaterial()->GetFloat("_Click"), 1);
        engine::Input::ReleaseKey(engine::KeyCode::Mouse0);
        w.Step();
        EXPECT_FLOAT_EQ(image->GetMaterial()->GetFloat("_Click"), 0);
        // The settings, wheel and prop buttons' releases opened their windows over the menu.
        if (SetUp::_SetUp) SetUp::_SetUp->CloseSetUpPlane_Ai();
        // The window has to go before the next turn, or it would lie over the buttons still to be
        // pressed.
        if (TurntableControl::_inatance) TurntableControl::_inatance->CloseTurntablePlane();
        if (PropControlk::_intance) PropControlk::_intance->ClosePropPlane();
    }
}

TEST(MainUIManager, TheLevelButtonInTheTopCornerCanBePressed) {
    LobbyWorld w;
    w.Profile(1003, 2);
    w.OpenLobby();
    // The page fits the screen, which the device setting made smaller than the page.
    ASSERT_LT(engine::Screen::Height(), 1920);
    ASSERT_TRUE(engine::UI::ClickWidget("Canvas/MainPlane/topImage/Level"));
    // The main screen makes way for the player level panel.
    EXPECT_FALSE(Menu().MainPlane->ActiveSelf());
    ASSERT_TRUE(LevelInformation::_instence());
    EXPECT_TRUE(LevelInformation::_instence()->thisLayer->ActiveSelf());
}

// Level 5 is the highest in the table used here. There is no next level to measure against, so the
// label reads Max and the bar is full.
TEST(MainUIManager, AtTheMaximumLevelTheBarIsFullAndReadsMax) {
    LobbyWorld w;
    w.WriteSave(
        "PlayerDataManage.json",
        Json{{"stage_id", 1003}, {"stage_level", 2}, {"guideSetp", 2}, {"Level", 5}}.dump());
    w.OpenLobby();
    EXPECT_EQ(Menu().exp_text->GetText(), "Max");
    // The whole vector is compared, so the z scale of 0 is expected too and not just the full
    // width in x.
    EXPECT_EQ(Menu().exp_tra->LocalScale(), engine::Vector3(1, 1, 0));
    EXPECT_EQ(Menu().role_grade_text->GetText(), "5");
}

struct ExpCase {
    int exp;  // of the 100 that level 2 needs
    const char* label;
    float bar;
};

// With 100 of 100 experience at level 1, the bar stops at 0.9995. That is 99.95%, and the label
// cuts it to 99.9%; rounding to one decimal could print 100.0% before the level has risen.
TEST(MainUIManager, TheExperienceLabelNeverReadsMoreOrLessThanThePlayerHas) {
    // A full bar short of the level-up still reads below 100 %.
    for (const ExpCase& c : {ExpCase{0, "0.0%", 0}, ExpCase{100, "99.9%", 0.9995f}}) {
        SCOPED_TRACE(c.exp);
        LobbyWorld w;
        w.WriteSave("PlayerDataManage.json", Json{{"stage_id", 1003},
                                                  {"stage_level", 2},
                                                  {"guideSetp", 2},
                                                  {"Level", 1},
                                                  {"Exp", c.exp}}
                                                 .dump());
        w.OpenLobby();
        EXPECT_EQ(Menu().exp_text->GetText(), c.label);
        // The tolerance is far smaller than the 0.0005 between this bar and a full one, so a bar
        // of exactly 1 would fail.
        EXPECT_NEAR(Menu().exp_tra->LocalScale().x, c.bar, 1e-6);
    }
}

// is_ComeLevelLayer records that the level panel was visited: the level tip plays while it is
// false and stays off once it is true. The diamond tip sits on another layer and must behave the
// same in both runs.
TEST(MainUIManager, ScreenAnimationsInviteToTheLevelPanelAndTheFreeDiamonds) {
    for (bool visited : {false, true}) {
        SCOPED_TRACE(visited);
        LobbyWorld w;
        w.WriteSave("PlayerDataManage.json", Json{{"stage_id", 1003},
                                                  {"stage_level", 2},
                                                  {"guideSetp", 2},
                                                  {"is_ComeLevelLayer", visited}}
                                                 .dump());
        w.OpenLobby();
        engine::Animator& anim = *Menu().ScreenAnimator();
        EXPECT_EQ(anim.GetCurrentAnimatorStateInfo(MainUIManager::kLevelTipsLayer)
                      .IsName("PlayerLevelTips"),
                  !visited);
        // The rest relies on the day's free diamonds being unclaimed, which a profile without shop
        // data must offer.
        ASSERT_TRUE(ShopDataManage::_instance->IsDayReceive());
        EXPECT_TRUE(anim.GetCurrentAnimatorStateInfo(MainUIManager::kDiamondTipsLayer)
                        .IsName("FreeDiamondsTips"));
        // The flag runs opposite to what it may suggest: false while the tip is playing, true once
        // the diamonds are taken and the tip has stopped.
        EXPECT_FALSE(Menu().is_playerDimAnim);
        ShopDataManage::_instance->DayReceiveShop();
        // The claim does not touch the animation itself; the menu picks it up in the frames that
        // follow.
        w.Step(2);
        EXPECT_TRUE(Menu().is_playerDimAnim);
        EXPECT_FALSE(anim.GetCurrentAnimatorStateInfo(MainUIManager::kDiamondTipsLayer)
                         .IsName("FreeDiamondsTips"));
    }
}

TEST(MainUIManager, LabelsComeFromTheTextTableAndFitTheLanguage) {
    LobbyWorld w;
    w.Profile(1003, 2);
    w.OpenLobby();
    auto& texts = *ReadTextConfig::_instance;
    EXPECT_EQ(Menu().map_fight_text->GetText(), texts.GetTextLanguage("UI", "Fight"));
    EXPECT_EQ(Menu().set_on_2_text->GetText(), texts.GetTextLanguage("UI", "On"));
    EXPECT_EQ(Menu().role_back_text->GetText(), texts.GetTextLanguage("UI", "Back"));
    EXPECT_TRUE(Menu().set_langeage->GetText().empty());
    // This label has no field in the menu, so it is found as a child of the button.
    auto* roulette = Menu().turntable_button->GetTransform()->Find("Text");
    EXPECT_EQ(roulette->GetGameObject()->GetComponent<engine::Text>()->GetText(),
              texts.GetTextLanguage("UI", "LuckTurn1"));
    EXPECT_EQ(Menu().map_fight_text->FontSize(), 55);
    texts.SystemLanguage = DeviceLanguage::Italian;
    // Changing the language does not resize labels by itself; FontLaugSize must be called again.
    // Italian takes the fight label from 55 to 36, and German then brings the challenge label from
    // 30 to 22.
    Menu().FontLaugSize();
    EXPECT_EQ(Menu().map_fight_text->FontSize(), 36);
    EXPECT_EQ(Menu().EPIC_CHALLENGE_text->FontSize(), 30);
    texts.SystemLanguage = DeviceLanguage::German;
    Menu().FontLaugSize();
    EXPECT_EQ(Menu().EPIC_CHALLENGE_text->FontSize(), 22);
}

}  // namespace

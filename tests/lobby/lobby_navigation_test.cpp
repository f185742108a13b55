// The lobby's bottom menu: pages open by sliding (or by turning to the map), a slide in
// progress and the open page's own button take no press, buttons are painted by the open
// page, and a button whose page has something waiting wiggles.
#include <gtest/gtest.h>

#include <set>

#include "economy/mail_data_manage.h"
#include "economy/task_data_manage.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio_log.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_all.h"
#include "lobby/lobby_map_build.h"
#include "lobby/menbutton_item.h"
#include "lobby/menu_move.h"
#include "lobby/menubutton_control.h"
#include "stage_map_world.h"

namespace {

using namespace lobby_test;
using namespace testing_support;

std::string ButtonPath(int type) {
    return std::string("Canvas/Lobby/MenuButtons/") + LobbyMapBuild::kButtons[type];
}
engine::Transform* Page(int type) {
    return engine::UI::FindWidget(std::string("Canvas/Lobby/") + "大厅界面/" +
                                  LobbyMapBuild::kPages[type]);
}
int OpenType() {
    return static_cast<int>(MenubuttonControl::_MenubuttonControl->Button_type);
}
bool Sliding() {
    return MenuMove::_MenuMove->is_play;
}
float Height(int type) {
    return engine::RectTransform::Of(engine::UI::FindWidget(ButtonPath(type)))->SizeDelta().y;
}

TEST(LobbyNavigation, PagesSlideInAndTheMapTurnsBackWhileEveryOtherPressWaits) {
    MapWorld w;
    w.Profile(1005, 2);
    w.OpenLobby();
    ASSERT_EQ(OpenType(), 2);
    EXPECT_FLOAT_EQ(Height(2), MenbuttonItem::kOpenMapHeight);
    EXPECT_FLOAT_EQ(Height(3), MenbuttonItem::kClosedHeight);
    EXPECT_TRUE(Cam().is_OpenMap);
    EXPECT_TRUE(Menu().map_left_plane->ActiveSelf());
    const size_t sounds = engine::AudioLog::Entries().size();

    // The open page's own button does nothing, not even a sound.
    engine::UI::ClickWidget(ButtonPath(2));
    EXPECT_EQ(engine::AudioLog::Entries().size(), sounds);

    // Mail (a higher type) comes in from the right; the map closes.
    ASSERT_TRUE(engine::UI::ClickWidget(ButtonPath(3)));
    EXPECT_EQ(engine::AudioLog::Entries().size(), sounds + 1);
    EXPECT_EQ(OpenType(), 3);
    EXPECT_TRUE(Sliding());
    EXPECT_EQ(Page(3), nullptr);  // under the slide anchor now
    EXPECT_FALSE(Cam().is_OpenMap);
    EXPECT_FALSE(Cam().Slide_parent->ActiveSelf());
    EXPECT_EQ(Cam().map_parent->GetTransform()->LocalScale(), engine::Vector3(0, 0, 0));
    EXPECT_FALSE(Menu().map_left_plane->ActiveSelf());
    EXPECT_TRUE(Menu().BlueBG->ActiveSelf());
    EXPECT_TRUE(Menu().ZhiDan->ActiveSelf());
    EXPECT_FALSE(Menu().rangdom_level->GetComponent<engine::Button>()->Interactable());
    EXPECT_FLOAT_EQ(Height(3), MenbuttonItem::kOpenHeight);
    EXPECT_FLOAT_EQ(Height(2), MenbuttonItem::kClosedMapHeight);

    // During the slide another button is ignored.
    engine::UI::ClickWidget(ButtonPath(0));
    EXPECT_EQ(OpenType(), 3);
    EXPECT_EQ(engine::AudioLog::Entries().size(), sounds + 1);

    // The slide's end event brings both pages home; the old one shrinks away.
    w.StepSeconds(0.5);
    EXPECT_FALSE(Sliding());
    ASSERT_NE(Page(3), nullptr);
    ASSERT_NE(Page(2), nullptr);
    EXPECT_EQ(Page(3)->LocalScale(), engine::Vector3(1, 1, 1));
    EXPECT_EQ(Page(2)->LocalScale(), engine::Vector3(0, 0, 0));

    // Tasks (a lower type) slide in from the left, then back to the map.
    ASSERT_TRUE(engine::UI::ClickWidget(ButtonPath(0)));
    EXPECT_EQ(MenuMove::_MenuMove->next_plane->Parent(), MenuMove::_MenuMove->left.Get());
    w.StepSeconds(0.5);
    EXPECT_EQ(OpenType(), 0);
    EXPECT_EQ(Page(0)->LocalScale(), engine::Vector3(1, 1, 1));
    EXPECT_EQ(Page(3)->LocalScale(), engine::Vector3(0, 0, 0));
    ASSERT_TRUE(engine::UI::ClickWidget(ButtonPath(2)));
    EXPECT_TRUE(Sliding());  // the blue background closes
    EXPECT_TRUE(Cam().is_OpenMap);
    EXPECT_EQ(Cam().map_parent->GetTransform()->LocalScale(), engine::Vector3(2, 4, 2));
    EXPECT_TRUE(Menu().rangdom_level->GetComponent<engine::Button>()->Interactable());
    EXPECT_EQ(Page(0)->LocalScale(), engine::Vector3(0, 0, 0));
    w.StepSeconds(0.5);
    EXPECT_FALSE(Sliding());
    EXPECT_EQ(OpenType(), 2);
    // The same slide twice in a row still ends.
    ASSERT_TRUE(engine::UI::ClickWidget(ButtonPath(3)));
    w.StepSeconds(0.5);
    ASSERT_TRUE(engine::UI::ClickWidget(ButtonPath(4)));
    w.StepSeconds(0.5);
    EXPECT_FALSE(Sliding());
    EXPECT_EQ(OpenType(), 4);
}

TEST(LobbyNavigation, AMenuButtonWhosePageHasSomethingWaitingWigglesOneAtATime) {
    MapWorld w;
    w.Profile(1005, 2);
    w.OpenLobby();
    auto wiggling = [](int type) {
        return Menu()
            .menu_buttin[type]
            ->GetComponent<engine::Animator>()
            ->GetCurrentAnimatorStateInfo(0)
            .IsName("menubutton_dong");
    };
    // Nothing waits anywhere: on the map page nothing wiggles.
    EXPECT_TRUE(Menu().IsComplete(2));
    EXPECT_FALSE(Menu().IsComplete(3));
    EXPECT_TRUE(Menu().is_play_mapAn);
    w.StepSeconds(1);
    for (int t = 0; t < 5; ++t) EXPECT_FALSE(wiggling(t)) << t;
    // A mail arrives: the mail button wiggles, again and again.
    MailDataManage::_instance->_save_data.emplace_back();
    w.Step(3);
    EXPECT_TRUE(Menu().IsComplete(3));
    EXPECT_TRUE(wiggling(3));
    w.StepSeconds(0.6);
    EXPECT_TRUE(wiggling(3));
    // A finished task as well: the task and mail buttons take turns, never two at once, the
    // buttons of pages with nothing waiting passed over on the way from one to the other.
    auto task = std::make_shared<TaskData>();
    task->is_complete = true;
    TaskDataManage::_instance->_task_list.push_back(task);
    std::set<int> turns;
    for (int frame = 0; frame < 180; ++frame) {
        w.Step();
        int now = 0;
        for (int t = 0; t < 5; ++t)
            if (wiggling(t)) {
                ++now;
                turns.insert(t);
            }
        ASSERT_LE(now, 1) << "frame " << frame;
        if (now == 1) {
            EXPECT_TRUE(Menu().is_play_menubutton) << "frame " << frame;
        }
    }
    EXPECT_EQ(turns, (std::set<int>{0, 3}));
}

}  // namespace

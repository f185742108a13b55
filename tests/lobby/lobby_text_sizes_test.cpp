// The language font sizes that the small screen aid applies to the lobby's labels and the
// level-up pop-up's title.
#include <gtest/gtest.h>

#include "lobby/level_pop_layer.h"
#include "services/text_size_laug.h"
#include "support/lobby_world.h"

namespace {

using namespace testing_support;

TEST(LobbyTextSizes, EachLanguageSizesItsLobbyLabelsAndThePopUpTitle) {
    // A row pairs a language number with the sizes expected for the four on/off labels, the fight
    // label and the pop-up title.
    const struct {
        int language;
        int onOff, fight, title;  // 0: left as the screen set it
    } rows[] = {
        {1, 0, 0, 0},  {2, 0, 0, 57}, {3, 0, 0, 55}, {4, 30, 0, 55},
        {5, 0, 0, 55}, {6, 0, 36, 0}, {7, 0, 0, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.language);
        LobbyWorld w;
        w.Profile(1003, 2);
        w.OpenLobby();
        // The marker differs from the sizes in the table, so a label still at 11 was not touched.
        constexpr int kMarker = 11;
        MainUIManager& menu = Menu();
        std::vector<engine::Text*> onOff = {menu.set_on_1_text.Get(), menu.set_off_1_text.Get(),
                                            menu.set_on_2_text.Get(), menu.set_off_2_text.Get()};
        engine::Text* title = LevelPopLayer::_instence->_title.Get();
        for (engine::Text* t : onOff) t->SetFontSize(kMarker);
        menu.map_fight_text->SetFontSize(kMarker);
        title->SetFontSize(kMarker);
        // The component comes after the markers, which would otherwise overwrite its sizes, and
        // gets its language before the frame in which they are checked.
        engine::GameObject::Create("TextSizeLaug")->AddComponent<TextSizeLaug>()->LanugeType =
            row.language;
        w.Step();
        // Turns a table 0 into the marker: language 4 wants 30 on the on/off labels, 11 on the
        // fight label and 55 on the title.
        auto want = [&](int size) { return size ? size : kMarker; };
        for (engine::Text* t : onOff) EXPECT_EQ(t->FontSize(), want(row.onOff));
        EXPECT_EQ(menu.map_fight_text->FontSize(), want(row.fight));
        EXPECT_EQ(title->FontSize(), want(row.title));
    }
}

}  // namespace

// The language font sizes that the small screen aid applies to the battle screen's texts.
#include <gtest/gtest.h>

#include "battle_ui/gaming_ui_control.h"
#include "engine/engine_all.h"
#include "scenes/game_templates.h"
#include "services/text_size_laug.h"

namespace {

// One row of the table: the language code to set and what each text must then show. German, for
// example, expects 55 on the frag text and its other three sizes are 0, so those texts must keep
// the size they had before.
struct SizeCase {
    const char* name;
    int language;
    int frag, gold, exp, better;  // 0: left as the screen set it
    bool upper;                   // better-reward texts aligned upper centre
};

class TextSizes : public ::testing::TestWithParam<SizeCase> {};

// Steps once to build the screen, marks the texts, then adds the sizing component and steps again,
// so any difference from the marks comes from that second step.
TEST_P(TextSizes, TheLanguagesRoutineSizesTheBattleScreensTexts) {
    const SizeCase& c = GetParam();
    engine::EngineConfig cfg;
    cfg.logEcho = false;
    engine::Engine e(cfg);
    RegisterBattleUiContent();
    engine::Instantiate(engine::Resources::LoadPrefab(GamingUIControl::kPrefab));
    e.Step();
    GamingUIControl& ui = *GamingUIControl::_GamingUIControl;
    // The marker differs from each size in the table (23, 28, 35, 55), so a text still at 11 was
    // not resized.
    const int marker = 11;
    for (auto* t : {&ui.frag_text, &ui.settle_gold_text, &ui.settle_exp_text,
                    &ui.settle_better_reward_text, &ui.settle_better_reward_mask_text}) {
        (*t)->SetFontSize(marker);
        (*t)->SetAlignment(engine::TextAnchor::MiddleLeft);
    }
    engine::GameObject::Create("TextSizeLaug")->AddComponent<TextSizeLaug>()->LanugeType =
        c.language;
    e.Step();
    auto want = [&](int size) { return size ? size : marker; };
    EXPECT_EQ(ui.frag_text->FontSize(), want(c.frag));
    EXPECT_EQ(ui.settle_gold_text->FontSize(), want(c.gold));
    EXPECT_EQ(ui.settle_exp_text->FontSize(), want(c.exp));
    // The text and its mask must change together in both size and alignment.
    for (auto* t : {&ui.settle_better_reward_text, &ui.settle_better_reward_mask_text}) {
        EXPECT_EQ((*t)->FontSize(), want(c.better));
        EXPECT_EQ((*t)->Alignment(),
                  c.upper ? engine::TextAnchor::UpperCenter : engine::TextAnchor::MiddleLeft);
    }
}

// French, None and Seven expect no change at all, which covers codes without sizes of their own.
INSTANTIATE_TEST_SUITE_P(Languages, TextSizes,
                         ::testing::Values(SizeCase{"German", 1, 55, 0, 0, 0, false},
                                           SizeCase{"French", 2, 0, 0, 0, 0, false},
                                           SizeCase{"Portuguese", 4, 0, 28, 28, 0, false},
                                           SizeCase{"Japanese", 5, 0, 23, 23, 35, true},
                                           SizeCase{"None", 0, 0, 0, 0, 0, false},
                                           SizeCase{"Seven", 7, 0, 0, 0, 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

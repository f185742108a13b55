#include "services/text_size_laug.h"

#include "battle_ui/gaming_ui_control.h"
#include "engine/ui/text.h"

namespace {
GamingUIControl* BattleScreen() {
    return GamingUIControl::_GamingUIControl.Get();
}
void Size(const engine::Ref<engine::Text>& text, int size) {
    if (auto* t = text.Get()) t->SetFontSize(size);
}
}  // namespace

// The screens whose texts these routines size belong to the battle screen, the lobby and the
// reward screens; each routine reaches them through their static fields, and a screen that is
// not loaded is skipped.

void TextSizeLaug::Start() {
    switch (LanugeType) {
        case 1:
            GreLauge();
            break;
        case 2:
            FreLauge();
            break;
        case 3:
            KorLauge();
            break;
        case 4:
            ProLauge();
            break;
        case 5:
            JapLauge();
            break;
        case 6:
            ItaLauge();
            break;
        default:
            break;
    }
}

// Screen call sites still to come with their screens:
// - achievements (AchiveLayer._instense): the first two child rectangles of every line of
//   _taskLineList and _achiveLineList sized 100 x 3.13 (UIDataManger.SetRectTransformDeltaSize);
// - chests (ChestBoxLayer._instenc): _reduceText 29; mail (MailCont._instence): _describe 23.
void TextSizeLaug::GreLauge() {
    if (auto* ui = BattleScreen()) Size(ui->frag_text, 55);
}

// Screen call site: level pop-up (LevelPopLayer._instence) _title 57.
void TextSizeLaug::FreLauge() {}

// Screen call site: level pop-up _title 55.
void TextSizeLaug::KorLauge() {}

// Screen call sites still to come: lobby (MainUIManager._MainUIManager) set_on_1_text,
// set_off_1_text, set_on_2_text, set_off_2_text 30; level pop-up _title 55.
void TextSizeLaug::ProLauge() {
    if (auto* ui = BattleScreen()) {
        Size(ui->settle_gold_text, 28);
        Size(ui->settle_exp_text, 28);
    }
}

// Screen call site still to come: level pop-up _title 55.
void TextSizeLaug::JapLauge() {
    auto* ui = BattleScreen();
    if (!ui) return;
    Size(ui->settle_gold_text, 23);
    Size(ui->settle_exp_text, 23);
    for (const auto* t : {&ui->settle_better_reward_text, &ui->settle_better_reward_mask_text}) {
        Size(*t, 35);
        if (auto* p = t->Get()) p->SetAlignment(engine::TextAnchor::UpperCenter);
    }
}

// Screen call site: lobby map_fight_text 36.
void TextSizeLaug::ItaLauge() {}

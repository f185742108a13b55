#include "services/text_size_laug.h"

#include "battle_ui/gaming_ui_control.h"
#include "engine/ui/text.h"
#include "lobby/level_pop_layer.h"
#include "lobby/main_ui_manager.h"

namespace {
void Size(const engine::Ref<engine::Text>& text, int size) {
    if (auto* t = text.Get()) t->SetFontSize(size);
}
GamingUIControl* BattleScreen() {
    return GamingUIControl::_GamingUIControl.Get();
}
MainUIManager* Lobby() {
    return MainUIManager::_MainUIManager.Get();
}
void PopTitle(int size) {
    if (LevelPopLayer* pop = LevelPopLayer::_instence.Get()) Size(pop->_title, size);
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

void TextSizeLaug::FreLauge() {
    PopTitle(57);
}

void TextSizeLaug::KorLauge() {
    PopTitle(55);
}

void TextSizeLaug::ProLauge() {
    if (auto* ui = BattleScreen()) {
        Size(ui->settle_gold_text, 28);
        Size(ui->settle_exp_text, 28);
    }
    if (auto* lobby = Lobby())
        for (const auto* t : {&lobby->set_on_1_text, &lobby->set_off_1_text, &lobby->set_on_2_text,
                              &lobby->set_off_2_text})
            Size(*t, 30);
    PopTitle(55);
}

void TextSizeLaug::JapLauge() {
    PopTitle(55);
    auto* ui = BattleScreen();
    if (!ui) return;
    Size(ui->settle_gold_text, 23);
    Size(ui->settle_exp_text, 23);
    for (const auto* t : {&ui->settle_better_reward_text, &ui->settle_better_reward_mask_text}) {
        Size(*t, 35);
        if (auto* p = t->Get()) p->SetAlignment(engine::TextAnchor::UpperCenter);
    }
}

void TextSizeLaug::ItaLauge() {
    if (auto* lobby = Lobby()) Size(lobby->map_fight_text, 36);
}

#include "services/text_size_laug.h"

#include "engine/ui/text.h"
#include "services/battle_ui_calls.h"
#include "services/lobby_calls.h"

namespace {
void Size(engine::Text* text, int size) {
    if (text) text->SetFontSize(size);
}
void PopTitle(int size) {
    Size(ServicesToLobby::LevelPopTitle(), size);
}
}  // namespace

// The screens whose texts these routines size belong to the battle screen, the lobby and the
// reward screens; each routine reaches them through the doors to their subsystems, and a screen
// that is not loaded is skipped.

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
    Size(ServicesToBattleUi::FragText(), 55);
}

void TextSizeLaug::FreLauge() {
    PopTitle(57);
}

void TextSizeLaug::KorLauge() {
    PopTitle(55);
}

void TextSizeLaug::ProLauge() {
    Size(ServicesToBattleUi::SettleGoldText(), 28);
    Size(ServicesToBattleUi::SettleExpText(), 28);
    for (engine::Text* t : ServicesToLobby::MenuSwitchTexts()) Size(t, 30);
    PopTitle(55);
}

void TextSizeLaug::JapLauge() {
    PopTitle(55);
    Size(ServicesToBattleUi::SettleGoldText(), 23);
    Size(ServicesToBattleUi::SettleExpText(), 23);
    for (engine::Text* t : {ServicesToBattleUi::SettleBetterRewardText(),
                            ServicesToBattleUi::SettleBetterRewardMaskText()}) {
        Size(t, 35);
        if (t) t->SetAlignment(engine::TextAnchor::UpperCenter);
    }
}

void TextSizeLaug::ItaLauge() {
    Size(ServicesToLobby::MenuFightText(), 36);
}

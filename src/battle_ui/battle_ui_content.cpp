/*
 * Runs both registrations on the first call only, guarded by a static flag.
 */
#include "battle_ui/battle_ui_content.h"

#include "battle_ui/battle_ui_templates.h"
#include "economy/goldcoin.h"

void RegisterBattleUiContent() {
    static bool done = false;
    if (done) return;
    done = true;
    BattleUiTemplates::Register();
    Goldcoin::Register();
}

// Registers the battle screens' templates and the battle coin; safe to call more than once.
#pragma once

void RegisterBattleUiContent();

/*
 * Hands the resource system the builder of the settlement template, with a static flag that makes
 * later calls return early.
 */
#include "battle_ui/settlement_content.h"

#include "battle_ui/settlement_ui_control.h"
#include "engine/resources/resources.h"

void RegisterSettlementContent() {
    static bool done = false;
    if (done) return;
    done = true;
    engine::Resources::RegisterPrefab(
        SettlementUIControl::kTemplate,
        [](engine::Transform* parent) { return SettlementUIControl::Build(parent); });
}

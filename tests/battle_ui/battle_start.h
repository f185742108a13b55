// Steps a battle of the battle-screen tests past its start: the 3-2-1 countdown, then the
// attribute bonus pop-up, closed by its confirm button as a player would.
#pragma once

#include "battle/battle_world.h"
#include "battle_ui/add_attribute.h"
#include "battle_ui/gaming_ui_control.h"
#include "battle_ui/ui_build.h"
#include "engine/ui/ui_all.h"

namespace battle_ui_test {

inline bool PastTheStart(battle_test::BattleWorld& world) {
    engine::Engine& e = world.E();
    if (!e.RunUntil([] { return !GamingUIControl::_GamingUIControl->IsCounting(); }, 600))
        return false;
    if (!e.RunUntil(
            [] { return AddAttribute::_intance && AddAttribute::_intance->is_open_addattribute; },
            120))
        return false;
    engine::GameObject* confirm = UiBuild::Child(GamingUIControl::_GamingUIControl->GetGameObject(),
                                                 "AddAttribute/addAttribute_AD_plane/确认按钮");
    if (!confirm || !engine::UI::ClickWidget(confirm->GetTransform())) return false;
    world.StepSeconds(0.5);  // the closing animation
    return engine::Time::TimeScale() == 1;
}

}  // namespace battle_ui_test

/*
 * Forwards calls and text lookups to the battle screen's shared instance, fetched afresh on each
 * call, so no pointer is kept here that could outlive the screen.
 */
#include "services/battle_ui_calls.h"

#include "battle_ui/gaming_ui_control.h"

namespace ServicesToBattleUi {

namespace {
// Null while no battle screen exists, which is why the functions below test it before reaching
// through it.
GamingUIControl* Screen() {
    return GamingUIControl::_GamingUIControl.Get();
}
}  // namespace

void UpdataCoin(int64_t coin) {
    if (GamingUIControl* ui = Screen()) ui->UpdataCoin(coin);
}
void GetCoinAnimtion(float pos_x, float pos_y, int64_t number) {
    if (GamingUIControl* ui = Screen()) ui->GetCoinAnimtion(pos_x, pos_y, number);
}

engine::Text* FragText() {
    return Screen() ? Screen()->frag_text.Get() : nullptr;
}
engine::Text* SettleGoldText() {
    return Screen() ? Screen()->settle_gold_text.Get() : nullptr;
}
engine::Text* SettleExpText() {
    return Screen() ? Screen()->settle_exp_text.Get() : nullptr;
}
engine::Text* SettleBetterRewardText() {
    return Screen() ? Screen()->settle_better_reward_text.Get() : nullptr;
}
engine::Text* SettleBetterRewardMaskText() {
    return Screen() ? Screen()->settle_better_reward_mask_text.Get() : nullptr;
}

}  // namespace ServicesToBattleUi

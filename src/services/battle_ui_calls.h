// The services' calls into the battle screen: the coin counter and the texts that the language
// routines size. Each is the one place its call is made; without the screen a call does nothing
// and a text answers none.
#pragma once

#include <cstdint>

namespace engine {
class Text;
}

namespace ServicesToBattleUi {

// GamingUIControl._GamingUIControl.UpdataCoin(coin)
void UpdataCoin(int64_t coin);
// GamingUIControl._GamingUIControl.GetCoinAnimtion(x, y, number)
void GetCoinAnimtion(float pos_x, float pos_y, int64_t number);

// GamingUIControl._GamingUIControl.frag_text, settle_gold_text, settle_exp_text,
// settle_better_reward_text, settle_better_reward_mask_text
engine::Text* FragText();
engine::Text* SettleGoldText();
engine::Text* SettleExpText();
engine::Text* SettleBetterRewardText();
engine::Text* SettleBetterRewardMaskText();

}  // namespace ServicesToBattleUi

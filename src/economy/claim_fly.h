// What a claimed row shows: a gold (1) or diamond (2) reward flies from its icon to its counter
// with the coin or diamond sound; any other reward shows nothing. Also the screens' shared
// small calls: an effect sound and a localised text.
#pragma once

#include <string>

#include "engine/math/vector.h"
#include "services/effect_sound_type.h"

namespace ClaimFly {

// `rewardType` in the reward numbering (1 gold, 2 diamonds); `is_bgRay` as GetRewardGroup takes it.
void Show(int rewardType, engine::Vector3 worldPos, bool is_bgRay);
void Sound(EffectSoundType type);
std::string Text(const std::string& type, const std::string& key);

}  // namespace ClaimFly

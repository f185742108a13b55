#include "economy/claim_fly.h"

#include "data/read_text_config.h"
#include "economy/get_reward_group.h"
#include "services/audio_manager.h"

namespace ClaimFly {

void Show(int rewardType, engine::Vector3 worldPos, bool is_bgRay) {
    if (rewardType != 1 && rewardType != 2) return;
    if (GetRewardGroup* group = GetRewardGroup::_instence())
        group->ShowThisLayer(rewardType, worldPos, is_bgRay);
    Sound(rewardType == 1 ? EffectSoundType::GoldCoin : EffectSoundType::Diamond);
}

void Sound(EffectSoundType type) {
    if (AudioManager::_instance) AudioManager::_instance->PlayEffecctSound(type, false);
}

std::string Text(const std::string& type, const std::string& key) {
    return ReadTextConfig::_instance ? ReadTextConfig::_instance->GetTextLanguage(type, key) : key;
}

}  // namespace ClaimFly

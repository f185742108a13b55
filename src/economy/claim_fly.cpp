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
    // Before the table has loaded a label keeps its key; the page sets it again when it opens.
    ReadTextConfig* texts = ReadTextConfig::_instance.Get();
    if (!texts || !texts->IsLoaded()) return key;
    return texts->GetTextLanguage(type, key);
}

}  // namespace ClaimFly

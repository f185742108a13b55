// The clips of one effect sound kind; one of them is picked at random for each play.
#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "services/effect_sound_type.h"

struct EffectAudioStuct {
    EffectSoundType ClipType = EffectSoundType::None;
    std::vector<engine::AudioClipRef> audioClip;
};

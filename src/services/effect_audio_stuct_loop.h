// A looping effect sound that plays until its kind is stopped.
#pragma once

#include "engine/audio/audio_source.h"
#include "engine/core/object.h"
#include "services/effect_sound_type.h"

struct EffectAudioStuctLoop {
    EffectSoundType EffectSoundTypeLoop = EffectSoundType::None;
    engine::Ref<engine::AudioSource> AudioSourceloop;
};

// The clip of one music track.
#pragma once

#include "data/back_ground_music_type.h"
#include "engine/audio/audio_clip.h"

struct BackGorundMusicStuct {
    BackGroundMusicType ClipType = BackGroundMusicType::None;
    engine::AudioClipRef audioClip;
};

// The music tracks; stage records name theirs and the audio manager plays them.
#pragma once

enum class BackGroundMusicType {
    None = 0,
    BGM_ChooseLevel = 1,
    BGM_BossFight = 2,
    BGM1 = 3,
    BGM2 = 4,
    BGM3 = 5,
    BGM4 = 6,
    BGM5 = 7,
    BGM6 = 8,
};

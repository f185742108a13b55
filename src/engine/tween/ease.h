// Easing curves of the tweens: a linear progress in [0, 1] mapped to the eased fraction.
#pragma once

namespace engine {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    InOutBack,
};

// The eased fraction of a progress; 0 stays 0 and 1 stays 1 for every curve (the Back curves
// overshoot in between).
float EaseValue(Ease ease, float t);

}  // namespace engine

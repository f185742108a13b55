// What one tween changes: reads its start values when it starts and writes the values at an
// eased progress. Each kind of tween (move, scale, fade, ...) is one driver.
#pragma once

namespace engine {

class TweenDriver {
  public:
    virtual ~TweenDriver() = default;
    virtual void Start(bool relative) = 0;
    virtual void Apply(float eased, bool snapping) = 0;
};

}  // namespace engine

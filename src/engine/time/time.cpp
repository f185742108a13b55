/*
 * Reads and adjusts the time values held in the engine's internals; nothing is cached here, so a
 * setter's change shows in the next read.
 */
#include "engine/time/time.h"

#include <algorithm>

#include "engine/core/internals.h"

namespace engine {

namespace {
Engine::Internals& In() {
    return EngineInternals::In();
}
}  // namespace

float Time::DeltaTime() {
    return In().inFixed ? In().fixedDeltaTime : In().deltaTime;
}
float Time::UnscaledDeltaTime() {
    return In().unscaledDeltaTime;
}
float Time::GameTime() {
    // A float near 100000 seconds moves in steps of about 0.008, so fine differences in long runs
    // need GameTimeExact.
    return static_cast<float>(In().time);
}
double Time::GameTimeExact() {
    return In().time;
}
float Time::UnscaledTime() {
    return static_cast<float>(In().unscaledTime);
}
double Time::UnscaledTimeExact() {
    return In().unscaledTime;
}
float Time::TimeSinceLevelLoad() {
    return static_cast<float>(In().time - In().levelLoadTime);
}
float Time::TimeScale() {
    return In().timeScale;
}
void Time::SetTimeScale(float scale) {
    In().timeScale = std::max(0.0f, scale);
}
float Time::FixedDeltaTime() {
    return In().fixedDeltaTime;
}
void Time::SetFixedDeltaTime(float step) {
    // The floor keeps the step above zero: 0 or a negative value becomes 0.0001.
    In().fixedDeltaTime = std::max(0.0001f, step);
}
int Time::FrameCount() {
    return In().frame;
}
bool Time::InFixedStep() {
    return In().inFixed;
}

}  // namespace engine

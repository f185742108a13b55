// Game time (scaled, stopped at time scale 0) and real time of the running engine.
#pragma once

namespace engine {

class Time {
  public:
    static float DeltaTime();          // scaled; the fixed step inside FixedUpdate
    static float UnscaledDeltaTime();  // real seconds of this frame
    static float GameTime();           // scaled seconds since the engine started
    static double GameTimeExact();
    static float UnscaledTime();  // real seconds since the engine started
    static double UnscaledTimeExact();
    static float TimeSinceLevelLoad();  // scaled seconds since the active scene loaded
    static float RealtimeSinceStartup() { return UnscaledTime(); }
    static float TimeScale();
    static void SetTimeScale(float scale);  // negative values are taken as 0
    static float FixedDeltaTime();
    static void SetFixedDeltaTime(float step);
    static int FrameCount();
    static bool InFixedStep();
};

}  // namespace engine

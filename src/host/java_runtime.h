// Stands in for the part of the Android run time the game calls directly: "exit" of the class
// "java.lang.System", which ends the process (here: asks the engine to quit).
#pragma once

namespace host {

class JavaRuntime {
  public:
    JavaRuntime() = delete;
    // Registers "java.lang.System" with the running engine's native bridge.
    static void Install();
};

}  // namespace host

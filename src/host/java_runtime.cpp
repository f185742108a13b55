/*
 * Answers the game's "exit" call on "java.lang.System" by logging the status and asking the engine
 * to quit.
 */
#include "host/java_runtime.h"

#include <stdexcept>
#include <string>

#include "engine/log/debug.h"
#include "engine/platform/application.h"
#include "engine/platform/native_bridge.h"

namespace host {

void JavaRuntime::Install() {
    engine::NativeBridge::RegisterClass(
        "java.lang.System",
        [](std::string_view method, const std::vector<engine::NativeValue>& args) {
            if (method != "exit") throw std::invalid_argument("no method " + std::string(method));
            // Only a single int64_t fits; any other count or type leaves this null and raises
            // before anything is logged.
            const auto* status = args.size() == 1 ? std::get_if<int64_t>(&args[0]) : nullptr;
            if (!status) throw std::invalid_argument("exit takes (int)");
            engine::Debug::Log("java.lang.System.exit(" + std::to_string(*status) + ")");
            engine::Application::Quit();
            return engine::NativeValue();
        });
}

}  // namespace host

// The engine's log: messages, warnings and errors to standard error and to a buffer that
// tests and the headless runner read.
#pragma once

#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/log/bounded_record.h"

namespace engine {

enum class LogLevel { Message, Warning, Error };

struct LogEntry {
    LogLevel level;
    std::string text;
    int frame;
};

class Debug {
  public:
    static void Log(std::string_view text);
    static void LogWarning(std::string_view text);
    static void LogError(std::string_view text);

    // The most recent entries logged since the engine was made (or since ClearLog), up to the
    // engine's record limit.
    static const BoundedRecord<LogEntry>& Entries();
    // The most recent errors, kept apart so that a long run's messages never push one out.
    static std::vector<std::string> Errors();
    static bool Contains(std::string_view fragment);
    static void ClearLog();
    // Echo to standard error; on by default.
    static void SetEcho(bool echo);
    // A listener sees every entry as it is logged (the runner's transcript).
    static void SetListener(std::function<void(const LogEntry&)> listener);
};

// Builds a message from streamable parts: Debug::Log(Concat("wave ", n)).
template <class... Args>
std::string Concat(const Args&... args) {
    std::ostringstream os;
    (os << ... << args);
    return os.str();
}

}  // namespace engine

// The one place where game data, the profile and the role service hand analytics events to
// the SDK facade, which the platform bridge provides. Each event is also written to the log.
#pragma once

#include <map>
#include <string>

class AnalyticsRelay {
  public:
    AnalyticsRelay() = delete;

    static void LogEvent(const std::string& eventId,
                         const std::map<std::string, std::string>& lable);
    // The text an event is logged as: "LogEvent <id> {label=text, ...}".
    static std::string Describe(const std::string& eventId,
                                const std::map<std::string, std::string>& lable);
};

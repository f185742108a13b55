#include "data/analytics_relay.h"

#include "engine/log/debug.h"

void AnalyticsRelay::LogEvent(const std::string& eventId,
                              const std::map<std::string, std::string>& lable) {
    // The SDK facade's call goes here, behind its presence test, once it exists.
    engine::Debug::Log(Describe(eventId, lable));
}

std::string AnalyticsRelay::Describe(const std::string& eventId,
                                     const std::map<std::string, std::string>& lable) {
    std::string out = "LogEvent " + eventId + " {";
    bool first = true;
    for (const auto& [name, text] : lable) {
        if (!first) out += ", ";
        first = false;
        out += name + "=" + text;
    }
    return out + "}";
}

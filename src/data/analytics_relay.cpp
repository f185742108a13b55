#include "data/analytics_relay.h"

#include "data/platform_calls.h"
#include "engine/log/debug.h"

void AnalyticsRelay::LogEvent(const std::string& eventId,
                              const std::map<std::string, std::string>& lable) {
    engine::Debug::Log(Describe(eventId, lable));
    // An event sent before the SDK facade has woken is lost, as with any caller.
    DataToPlatform::LogEvent(eventId, lable);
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

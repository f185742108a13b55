/*
 * Forwards event logging and ad queries to the platform objects; an event logged before SDKFuc
 * exists is dropped, not kept.
 */
#include "data/platform_calls.h"

#include "platform/sdk_fuc.h"
#include "platform/tolvio_sdk.h"

namespace DataToPlatform {

void LogEvent(const std::string& eventId, const std::map<std::string, std::string>& lable) {
    if (SDKFuc::instance) SDKFuc::instance->LogEvent(eventId, lable);
}

bool IsAdReady(const std::string& adName) {
    return TolvioSDK::instance && TolvioSDK::instance->IsAdReady(adName);
}

}  // namespace DataToPlatform

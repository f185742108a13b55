// The calls of game data and services into the platform bridge, each the one place its call is
// made; without the bridge's object a call does nothing and a query answers no.
#pragma once

#include <map>
#include <string>

namespace DataToPlatform {

// SDKFuc.instance.LogEvent(eventId, lable)
void LogEvent(const std::string& eventId, const std::map<std::string, std::string>& lable);
// TolvioSDK.instance.IsAdReady(adName)
bool IsAdReady(const std::string& adName);

}  // namespace DataToPlatform

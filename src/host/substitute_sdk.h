// Stands in for the publisher SDK of the Android host: registered with the native bridge under
// the class "TolvioSDK", it answers the game's calls from its settings, shows "ads" that end a
// few frames later, records the recent calls, and appends analytics events and level reports to a
// log file in the persistent-data folder. One per running engine.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"
#include "engine/json/json.h"
#include "engine/log/bounded_record.h"
#include "engine/platform/native_bridge_value.h"
#include "host/substitute_sdk_settings.h"

namespace host {

class SubstituteSdk : public engine::System {
  public:
    struct Call {
        std::string method;
        std::vector<engine::NativeValue> args;
        int frame = 0;
    };

    // Registers the substitute with the running engine; installing again keeps the record
    // and takes the new settings (the share of failed videos counts anew).
    static SubstituteSdk& Install(SubstituteSdkSettings settings = {});
    // The running engine's substitute; none before Install.
    static SubstituteSdk* Find();

    SubstituteSdkSettings& Settings() { return settings_; }
    // Name of the scene object the game registered for the SDK's messages.
    const std::string& CallObject() const { return callObject_; }
    // The calls the game made, in order, the most recent up to the engine's record limit
    // (calls the SDK refused are not among them).
    const engine::BoundedRecord<Call>& Calls() const { return calls_; }
    std::vector<Call> CallsOf(std::string_view method) const;
    // Ads shown and not yet answered.
    int AdsShowing() const { return static_cast<int>(showing_.size()); }
    std::string AnalyticsPath() const;

    void OnLateFrame() override;

  private:
    struct Showing {
        std::string placement;
        int dueFrame = 0;
        int code = 0;  // of its "AdCallback"
    };
    // Whether the next rewarded video fails by `videoFailShare`.
    bool NextVideoFails();
    engine::NativeValue Handle(std::string_view method,
                               const std::vector<engine::NativeValue>& args);
    void ClickAd(const std::string& placement);
    void Send(const std::string& method, const engine::json::Json& message);
    void Analytics(engine::json::Json line);

    SubstituteSdkSettings settings_;
    std::string callObject_;
    engine::BoundedRecord<Call> calls_;
    std::vector<Showing> showing_;
    bool writeFailed_ = false;
    long videosShown_ = 0;
};

}  // namespace host

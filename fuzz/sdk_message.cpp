// Fuzz target of the SDK message parser: one message text from the publisher SDK, as
// "AdCallback" and as "AdStatusChanged", while a rewarded video waits for its answer.
//
// Input: the message text (JSON as the SDK sends it, or anything else). The rules the game
// keeps with such a text come from outside: the waiting video is paid only for an object that
// names no key twice, whose "code" is the integer 0 and whose "positionName" is the placement
// asked for; whatever the text, the log takes it once, cut to a sensible length; the reader
// never throws. A broken rule or a sanitizer report is a finding.
#include <nlohmann/json.hpp>
#include <set>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/log/debug.h"
#include "engine/platform/native_bridge.h"
#include "fuzz_target.h"
#include "platform/ad_result.h"
#include "platform/rewarded_video_request.h"
#include "platform/sdk_fuc.h"
#include "platform/tolvio_sdk.h"

namespace {

constexpr const char* kType = "BetterReward";
constexpr const char* kPlacement = "double_mfzs";
// The longest log line a message may leave, and all it may leave together.
constexpr size_t kLongestLine = 1024;
constexpr size_t kAllLines = 8192;

// Whether the text plainly says "shown through" for the placement asked: an object in which no
// object names a key twice, "code" the integer 0, "positionName" the placement, and "type" and
// "agent" texts when present. Read here on its own, apart from the game's reader.
bool SaysShownThrough(std::string_view text) {
    std::vector<std::set<std::string>> open;
    bool twice = false;
    auto cb = [&](int, nlohmann::json::parse_event_t event, nlohmann::json& parsed) {
        using Event = nlohmann::json::parse_event_t;
        if (event == Event::object_start) open.emplace_back();
        if (event == Event::object_end && !open.empty()) open.pop_back();
        if (event == Event::key && !open.empty() &&
            !open.back().insert(parsed.get<std::string>()).second)
            twice = true;
        return true;
    };
    nlohmann::json j = nlohmann::json::parse(text.begin(), text.end(), cb, false);
    if (j.is_discarded() || !j.is_object() || twice) return false;
    for (const char* key : {"type", "agent"})
        if (j.contains(key) && !j[key].is_null() && !j[key].is_string()) return false;
    auto code = j.find("code");
    auto place = j.find("positionName");
    return code != j.end() && code->is_number_integer() && code->get<int64_t>() == 0 &&
           place != j.end() && place->is_string() && place->get<std::string>() == kPlacement;
}

void CheckTheLog(std::string_view message) {
    size_t all = 0;
    for (const engine::LogEntry& e : engine::Debug::Entries()) {
        if (e.text.size() > kLongestLine)
            fuzz::Broken("a log line of " + std::to_string(e.text.size()) +
                         " bytes for a message of " + std::to_string(message.size()));
        all += e.text.size();
    }
    if (all > kAllLines)
        fuzz::Broken("the log took " + std::to_string(all) + " bytes for a message of " +
                     std::to_string(message.size()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string message(fuzz::Text(data, size));
    // The game's reader answers or refuses; it never throws.
    (void)AdResult::Parse(message);

    // Before the engine: its end fails a request still waiting, which counts here.
    int granted = 0;
    int failed = 0;
    static const fuzz::TempFolder folder("sdk");
    engine::EngineConfig cfg = fuzz::QuietEngine();
    cfg.persistentDataPath = folder.Path().string();
    engine::Engine engine(cfg);
    // An SDK whose every placement is ready and that answers only by the message below.
    engine::NativeBridge::RegisterClass(
        "TolvioSDK", [](std::string_view method, const std::vector<engine::NativeValue>&) {
            if (method == "IsAdReady") return engine::NativeValue(true);
            if (method == "IsExitGame") return engine::NativeValue(false);
            return engine::NativeValue();
        });
    engine::GameObject::Create("SDKObject")->AddComponent<SDKFuc>();

    if (!RewardedVideoRequest::Request(
            kType, [&] { ++granted; }, [&] { ++failed; }))
        fuzz::Broken("the first video request was refused");
    engine::Debug::ClearLog();
    TolvioSDK::instance->AdCallback(message);
    TolvioSDK::instance->AdStatusChanged(message);
    CheckTheLog(message);

    if (granted && !SaysShownThrough(message))
        fuzz::Broken("a message that does not say so paid the video");
    if (granted + failed > 1) fuzz::Broken("one request was answered twice");
    if (SaysShownThrough(message) && !granted) fuzz::Broken("a plain success paid nothing");
    return 0;
}

/*
 * Answers the game's calls to the class "TolvioSDK" from settings, without a real SDK. Handle
 * checks each call, records it and then acts on it. ClickAd only queues an ad in showing_;
 * OnLateFrame later answers it by a message to the object named by "SetCallObject", which must
 * therefore be called first. Level reports and tracked events go through Analytics, one JSON line
 * each.
 */
#include "host/substitute_sdk.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "engine/log/debug.h"
#include "engine/platform/application.h"
#include "engine/platform/native_bridge.h"
#include "engine/time/clock.h"
#include "engine/time/time.h"

namespace host {

using engine::NativeValue;
using engine::json::Json;

namespace {

// The game's arguments are checked as a Java method's signature would check them: a call that
// does not fit raises at the call site.
void Expect(std::string_view method, const std::vector<NativeValue>& args, size_t count) {
    if (args.size() != count)
        throw std::invalid_argument(std::string(method) + " takes " + std::to_string(count) +
                                    " arguments, got " + std::to_string(args.size()));
}

// Indexes `args` unchecked, so Expect must have passed first. The answer refers into `args` and
// lives no longer than it; the position in the error counts from 1.
const std::string& Text(std::string_view method, const std::vector<NativeValue>& args, size_t i) {
    if (const auto* s = std::get_if<std::string>(&args[i])) return *s;
    throw std::invalid_argument(std::string(method) + ": argument " + std::to_string(i + 1) +
                                " is " + engine::NativeValueText(args[i]) + ", not a String");
}

}  // namespace

SubstituteSdk& SubstituteSdk::Install(SubstituteSdkSettings settings) {
    SubstituteSdk& sdk = engine::Engine::Current().GetSystem<SubstituteSdk>();
    sdk.settings_ = std::move(settings);
    sdk.calls_.SetLimit(engine::Engine::Current().Config().recordLimit);
    sdk.videosShown_ = 0;  // the share counts from here
    // The handler holds a reference to the system, so settings changed later take effect on the
    // next call.
    engine::NativeBridge::RegisterClass(
        "TolvioSDK", [&sdk](std::string_view method, const std::vector<NativeValue>& args) {
            return sdk.Handle(method, args);
        });
    return sdk;
}

SubstituteSdk* SubstituteSdk::Find() {
    engine::Engine* e = engine::Engine::TryCurrent();
    return e ? e->FindSystem<SubstituteSdk>() : nullptr;
}

std::vector<SubstituteSdk::Call> SubstituteSdk::CallsOf(std::string_view method) const {
    std::vector<Call> out;
    for (const Call& c : calls_)
        if (c.method == method) out.push_back(c);
    return out;
}

std::string SubstituteSdk::AnalyticsPath() const {
    return (std::filesystem::path(engine::Application::PersistentDataPath()) /
            settings_.analyticsFile)
        .string();
}

// Works in three steps: check the arguments, record the call, carry it out. A call that does not
// fit throws in the first step and so leaves no record and no effect.
NativeValue SubstituteSdk::Handle(std::string_view method, const std::vector<NativeValue>& args) {
    NativeValue answer;
    if (method == "SetCallObject") {
        Expect(method, args, 1);
        callObject_ = Text(method, args, 0);
    } else if (method == "IsAdReady") {
        Expect(method, args, 1);
        const std::string& placement = Text(method, args, 0);
        auto it = settings_.adReady.find(placement);
        // An entry for the placement wins over the general setting, in both directions: with
        // `adsReady` false, an entry of true still answers true.
        answer =
            it != settings_.adReady.end() ? it->second : settings_.adsReady && !placement.empty();
    } else if (method == "ClickAd") {
        Expect(method, args, 1);
        // Called only for its type check, which lets the later std::get on the same argument
        // succeed.
        Text(method, args, 0);
    } else if (method == "TrackEvent") {
        Expect(method, args, 2);
        Text(method, args, 0);
        if (!std::holds_alternative<engine::NativeTextMap>(args[1]))
            throw std::invalid_argument("TrackEvent: argument 2 is " +
                                        engine::NativeValueText(args[1]) + ", not a HashMap");
    } else if (method == "StarLevel") {
        Expect(method, args, 1);
        Text(method, args, 0);
    } else if (method == "FinishLevel" || method == "FailLevel") {
        Expect(method, args, 2);
        Text(method, args, 0);
        Text(method, args, 1);
    } else if (method == "IsExitGame") {
        Expect(method, args, 0);
        answer = settings_.exitGame;
    } else if (method == "ExitGame" || method == "openProtocol" || method == "RankOpen" ||
               method == "UserAgreementOpen" || method == "ActivityOpen" || method == "Feedback") {
        Expect(method, args, 0);
    } else {
        throw std::invalid_argument("no method " + std::string(method));
    }

    // Recorded before acting, so the call is already in the record when a message or the analytics
    // listener follows from it.
    calls_.push_back({std::string(method), args, engine::Time::FrameCount()});

    if (method == "ClickAd") {
        ClickAd(std::get<std::string>(args[0]));
    } else if (method == "TrackEvent") {
        Json labels = Json::object();
        for (const auto& [k, v] : std::get<engine::NativeTextMap>(args[1])) labels[k] = v;
        Analytics({{"call", "TrackEvent"},
                   {"event", std::get<std::string>(args[0])},
                   {"labels", std::move(labels)}});
    } else if (method == "StarLevel") {
        Analytics({{"call", "StarLevel"}, {"level", std::get<std::string>(args[0])}});
    } else if (method == "FinishLevel" || method == "FailLevel") {
        Analytics({{"call", std::string(method)},
                   {"level", std::get<std::string>(args[0])},
                   {"score", std::get<std::string>(args[1])}});
    }
    return answer;
}

void SubstituteSdk::ClickAd(const std::string& placement) {
    if (callObject_.empty()) {
        engine::Debug::LogWarning(
            "substitute SDK: \"ClickAd\" before \"SetCallObject\"; no answer");
        return;
    }
    if (settings_.statusChanges)
        Send("AdStatusChanged", {{"code", 7}, {"positionName", placement}});
    int code = settings_.adCallbackCode;
    // The order of the tests matters: an interstitial never reaches NextVideoFails, so it does not
    // advance the count of videos.
    if (!settings_.interstitialPlacements.count(placement) && NextVideoFails())
        code = settings_.videoFailCode;
    // The wait is at least one frame. Clicked in frame 100 with `answerFrames` 5, the ad is due in
    // frame 105, so OnLateFrame sends its answer at the end of frame 104.
    showing_.push_back(
        {placement, engine::Time::FrameCount() + std::max(1, settings_.answerFrames), code});
}

// Spreads failures evenly instead of drawing at random, so a run can be repeated. With a share of
// 0.25 and phase 0, videos 0 to 2 pass and video 3 fails, as the sum steps from 0.75 to 1; with
// phase 0.75 the first video fails, then every fourth after it.
bool SubstituteSdk::NextVideoFails() {
    const double share = std::clamp(settings_.videoFailShare, 0.0, 1.0);
    // Keeps only the fractional part, also for negative values: 1.25 becomes 0.25 and -0.25
    // becomes 0.75.
    const double phase = settings_.videoFailPhase - std::floor(settings_.videoFailPhase);
    const long n = videosShown_++;
    // The n-th video fails when the count of failures due so far steps up with it.
    return std::floor(static_cast<double>(n + 1) * share + phase) >
           std::floor(static_cast<double>(n) * share + phase);
}

void SubstituteSdk::OnLateFrame() {
    // Queued at the end of a frame, a message reaches the game at the start of the next.
    int next = engine::Time::FrameCount() + 1;
    std::vector<Showing> due;
    // Due ads leave showing_ before any message is sent, so AdsShowing no longer counts them, and
    // they are answered in the order they were clicked.
    std::erase_if(showing_, [&](const Showing& s) {
        if (s.dueFrame > next) return false;
        due.push_back(s);
        return true;
    });
    for (const Showing& s : due) {
        // Decided by the settings at answer time, whereas the code was fixed at the click.
        bool interstitial = settings_.interstitialPlacements.count(s.placement) > 0;
        Send("AdCallback", {{"code", s.code},
                            {"type", interstitial ? "interstitial" : "video"},
                            {"agent", "substitute"},
                            {"positionName", s.placement}});
        if (settings_.statusChanges)
            Send("AdStatusChanged", {{"code", 9}, {"positionName", s.placement}});
    }
}

void SubstituteSdk::Send(const std::string& method, const Json& message) {
    engine::NativeBridge::SendMessage(callObject_, method, engine::json::Dump(message));
}

void SubstituteSdk::Analytics(Json line) {
    Json out = {{"at", engine::Clock::Now().ToString()}, {"frame", engine::Time::FrameCount()}};
    for (auto& [k, v] : line.items()) out[k] = v;
    std::string text = engine::json::Dump(out);
    // Opened anew for each line in append mode, so earlier lines stay; binary mode keeps the line
    // end a single byte on every platform.
    std::ofstream file(AnalyticsPath(), std::ios::app | std::ios::binary);
    file << text << '\n';
    // Flushing brings a write error into the stream's state before the test below, which warns
    // only once per system.
    file.flush();
    if (!file && !writeFailed_) {
        writeFailed_ = true;
        engine::Debug::LogWarning("substitute SDK: cannot write " + AnalyticsPath());
    }
    // The listener gets the line, without its line end, even when the file could not be written.
    if (settings_.onAnalytics) settings_.onAnalytics(text);
}

}  // namespace host

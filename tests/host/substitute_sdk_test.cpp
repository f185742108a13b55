// The substitute publisher SDK on its own: what it answers, when its messages arrive, what it
// refuses and what it writes down.
#include "host/substitute_sdk.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "host/java_runtime.h"
#include "support/engine_fixture.h"

using namespace engine;
using host::SubstituteSdk;
using host::SubstituteSdkSettings;
using testing_support::EngineTest;

namespace {

// The scene object the SDK's messages go to.
class Receiver : public Behaviour {
  public:
    // The frame is stored with the message because the tests check when it arrived as well as what
    // it said.
    struct Got {
        std::string method;
        json::Json message;
        int frame;
    };
    std::vector<Got> got;
    void AdCallback(const std::string& text) {
        got.push_back({"AdCallback", json::Parse(text), Time::FrameCount()});
    }
    void AdStatusChanged(const std::string& text) {
        got.push_back({"AdStatusChanged", json::Parse(text), Time::FrameCount()});
    }
    ENGINE_METHODS(Receiver, Behaviour, ENGINE_METHOD(Receiver, AdCallback),
                   ENGINE_METHOD(Receiver, AdStatusChanged))
};

class SubstituteSdkTest : public EngineTest {
  protected:
    // The object has to be named "SDK", the same name that SetCallObject registers, or the
    // messages find no receiver. This registration is also the first entry in the SDK's record,
    // which InstallingAgainTakesNewSettingsAndKeepsTheRecord counts on.
    SubstituteSdkTest() : sdkClass_("TolvioSDK") {
        sdk_ = &SubstituteSdk::Install();
        receiver_ = GameObject::Create("SDK")->AddComponent<Receiver>();
        sdkClass_.CallStatic("SetCallObject", "SDK");
        Step();
    }
    // Stays valid when Install runs again on the same engine. Tests that replace engine_ work with
    // a newly installed SDK and leave this pointer and receiver_ alone.
    SubstituteSdk* sdk_;
    Receiver* receiver_;
    NativeBridgeClass sdkClass_;
};

}  // namespace

TEST_F(SubstituteSdkTest, ReadinessPerPlacementFromTheSettings) {
    // A placement listed in adReady gets its own answer and an unlisted one falls back to
    // adsReady: rotary_mfzs is not listed, so it is ready here and stops being ready once adsReady
    // is false.
    sdk_->Settings().adReady = {{"double_mfzs", false}, {"", true}};
    const std::pair<const char*, bool> table[] = {
        {"double_mfzs", false}, {"rotary_mfzs", true}, {"level_win", true}, {"", true}};
    for (const auto& [placement, ready] : table)
        EXPECT_EQ(sdkClass_.CallStatic<bool>("IsAdReady", placement), ready) << placement;
    sdk_->Settings().adReady.clear();
    EXPECT_FALSE(sdkClass_.CallStatic<bool>("IsAdReady", ""));  // no ad under no name
    sdk_->Settings().adsReady = false;
    EXPECT_FALSE(sdkClass_.CallStatic<bool>("IsAdReady", "rotary_mfzs"));
    EXPECT_EQ(sdk_->CallObject(), "SDK");
}

TEST_F(SubstituteSdkTest, ShownAdEndsAfterItsFramesWhateverTheTimeScale) {
    // Each row changes one thing against the first: stopped game time, a failure code on an
    // interstitial, or no status messages. The type is not a setting; the SDK has to derive it
    // from the placement.
    const struct {
        const char* what;
        int answerFrames;
        float timeScale;
        bool statusChanges;
        int code;
        const char* placement;
        const char* type;
    } cases[] = {
        {"rewarded video", 5, 1, true, 0, "double_mfzs", "video"},
        {"game time stopped", 5, 0, true, 0, "buff_mfzs", "video"},
        {"interstitial, failure", 1, 1, true, 3, "pause", "interstitial"},
        {"no status messages", 8, 1, false, 0, "sign_mfzs", "video"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        receiver_->got.clear();
        // Settings() is changed in place, so the next click uses the new values without another
        // Install.
        sdk_->Settings().answerFrames = c.answerFrames;
        sdk_->Settings().statusChanges = c.statusChanges;
        sdk_->Settings().adCallbackCode = c.code;
        Time::SetTimeScale(c.timeScale);
        // The game clicks inside a frame, as a button handler would.
        int clickFrame = 0;
        // Clicks once: the function is cleared after its first run, so later frames of the same
        // row send no second ClickAd.
        struct Clicker : Behaviour {
            std::function<void()> now;
            void Update() override {
                if (now) now();
                now = nullptr;
            }
        };
        auto* clicker = GameObject::Create("Clicker")->AddComponent<Clicker>();
        std::string placement = c.placement;
        // Captures by reference, which holds because the function runs inside the Step below,
        // while this row's locals are still alive.
        clicker->now = [&] {
            clickFrame = Time::FrameCount();
            sdkClass_.CallStatic("ClickAd", placement);
        };
        Step();
        ASSERT_NE(clickFrame, 0);
        // With one answer frame the ad is already over when the click's own frame ends; with five
        // it is still showing.
        EXPECT_EQ(sdk_->AdsShowing(), c.answerFrames > 1 ? 1 : 0);
        ASSERT_TRUE(E().RunUntil([&] { return sdk_->AdsShowing() == 0; }, 100));
        // AdsShowing drops to 0 before the closing messages are delivered: in the one-frame row it
        // is 0 after the click's frame, yet the callback arrives a frame later. These frames let
        // them in.
        Step(2);
        std::vector<std::string> order;
        // A message without a code shows up as -99 in the comparison.
        for (const auto& g : receiver_->got)
            order.push_back(g.method + " " + std::to_string(g.message.value("code", -99)));
        // The status messages enclose the callback, for a failed ad too: the interstitial row
        // expects 7, then callback 3, then 9.
        std::vector<std::string> expected;
        if (c.statusChanges) expected.push_back("AdStatusChanged 7");
        expected.push_back("AdCallback " + std::to_string(c.code));
        if (c.statusChanges) expected.push_back("AdStatusChanged 9");
        EXPECT_EQ(order, expected);
        // A click in frame 10 with five answer frames gives status 7 in frame 11 and the callback
        // in frame 15, also while the time scale is 0.
        for (const auto& g : receiver_->got) {
            EXPECT_EQ(g.message.at("positionName"), c.placement);
            if (g.method == "AdCallback") {
                EXPECT_EQ(g.frame, clickFrame + c.answerFrames);
                EXPECT_EQ(g.message.at("type"), c.type);
            } else if (g.message.at("code") == 7) {
                EXPECT_EQ(g.frame, clickFrame + 1);
            }
        }
        Destroy(clicker->GetGameObject());
        Time::SetTimeScale(1);
    }
}

TEST_F(SubstituteSdkTest, AShareOfRewardedVideosFailsSpreadEvenlyAndInterstitialsNever) {
    // The codes follow a running sum that starts at the phase, grows by the share with each video
    // and fails the video that brings it to a whole number. Share 0.25 from 0.5 gives 0.75, then
    // 1, so the second video fails and then every fourth after it. A share of 7 acts as 1, a phase
    // of 1 acts as 0, and share 0 fails none however high the phase.
    const struct {
        double share, phase;
        const char* codes;  // of eight rewarded videos in a row: 0 shown, 3 failed
    } cases[] = {
        {0, 0, "00000000"},       {1, 0, "33333333"},      {0.5, 0, "03030303"},
        {0.25, 0, "00030003"},    {7, 0, "33333333"},      {0.5, 0.5, "30303030"},
        {0.25, 0.75, "30003000"}, {0.25, 0.5, "03000300"}, {0.25, 1, "00030003"},
        {0, 0.99, "00000000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.share << " from " << c.phase);
        SubstituteSdkSettings settings;
        settings.answerFrames = 1;
        settings.videoFailShare = c.share;
        settings.videoFailPhase = c.phase;
        // Installing again counts the share from the next video on.
        ASSERT_EQ(&SubstituteSdk::Install(settings), sdk_);
        std::string codes;
        for (int i = 0; i < 8; ++i) {
            receiver_->got.clear();
            // Both are clicked each round to show that interstitials take no turn in the count. If
            // they did, share 0.5 would put every rewarded video on an odd turn and none of them
            // would fail.
            sdkClass_.CallStatic("ClickAd", "double_mfzs");
            sdkClass_.CallStatic("ClickAd", "pause");
            Step(2);
            for (const auto& g : receiver_->got) {
                if (g.method != "AdCallback") continue;
                // Both ads answer through AdCallback, so the placement name tells them apart.
                if (g.message.at("positionName") == "double_mfzs")
                    codes += std::to_string(g.message.at("code").get<int>());
                else
                    EXPECT_EQ(g.message.at("code"), 0);
            }
        }
        EXPECT_EQ(codes, c.codes);
    }
}

TEST_F(SubstituteSdkTest, CallsThatDoNotFitRaiseAtTheCallSiteAndAreNotRecorded) {
    // The error is only a part of the expected text. Rows cover a wrong number of arguments, a
    // wrong type in either position and an unknown method.
    const struct {
        const char* method;
        std::vector<NativeValue> args;
        const char* error;
    } cases[] = {
        {"IsAdReady", {}, "IsAdReady takes 1 arguments, got 0"},
        {"IsAdReady", {int64_t{3}}, "argument 1 is 3, not a String"},
        {"ClickAd", {std::string("a"), std::string("b")}, "ClickAd takes 1 arguments"},
        {"TrackEvent",
         {std::string("e"), std::string("labels")},
         "argument 2 is \"labels\", not a HashMap"},
        {"TrackEvent", {NativeTextMap{}, NativeTextMap{}}, "argument 1 is {}, not a String"},
        {"FinishLevel", {std::string("1001_0")}, "FinishLevel takes 2 arguments"},
        {"FailLevel", {std::string("1001_0"), int64_t{0}}, "argument 2 is 0, not a String"},
        {"IsExitGame", {true}, "IsExitGame takes 0 arguments"},
        {"SetCallObject", {}, "SetCallObject takes 1 arguments"},
        {"Purchase", {}, "no method Purchase"},
    };
    // Not zero, since the fixture's SetCallObject is already recorded; only growth would be wrong.
    size_t before = sdk_->Calls().size();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.method);
        try {
            // Goes to the bridge directly because the number and types of the arguments vary by
            // row.
            NativeBridge::CallStatic("TolvioSDK", c.method, c.args);
            ADD_FAILURE() << "accepted";
        } catch (const NativeBridgeError& e) {
            EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << e.what();
        }
    }
    EXPECT_EQ(sdk_->Calls().size(), before);
    EXPECT_EQ(sdk_->CallObject(), "SDK");
}

TEST_F(SubstituteSdkTest, ClickBeforeRegistrationIsNeverAnswered) {
    // The fixture has already registered a call object, so this needs a new engine. The reset
    // comes first because assigning alone would build the second engine while the first still
    // exists.
    engine_.reset();
    engine_ = std::make_unique<Engine>(testing_support::QuietConfig());
    SubstituteSdk& fresh = SubstituteSdk::Install();
    NativeBridgeClass("TolvioSDK").CallStatic("ClickAd", "double_mfzs");
    Step(40);
    EXPECT_EQ(fresh.AdsShowing(), 0);
    EXPECT_EQ(NativeBridge::PendingMessages(), 0);
    EXPECT_TRUE(Debug::Contains("\"ClickAd\" before \"SetCallObject\""));
}

TEST_F(SubstituteSdkTest, AnalyticsLogAppendsAcrossLaunchesOnTheSameFolder) {
    namespace fs = std::filesystem;
    // The engine's own temporary folder goes with it; the profile needs one that stays.
    fs::path folder = fs::temp_directory_path() / ("squad-host-test-" + std::to_string(::getpid()));
    // Each launch is a whole new engine on the same folder. A log that was truncated on opening
    // would keep only the two lines of the last launch.
    auto launch = [&](const std::string& level) {
        engine_.reset();
        EngineConfig cfg = testing_support::QuietConfig();
        cfg.persistentDataPath = folder.string();
        engine_ = std::make_unique<Engine>(cfg);
        SubstituteSdk::Install();
        NativeBridgeClass sdk("TolvioSDK");
        sdk.CallStatic("StarLevel", level);
        sdk.CallStatic("FinishLevel", level, "0");
        sdk.CallStatic("IsAdReady", "double_mfzs");  // not analytics: not written
    };
    // Clears what an interrupted run with the same process id may have left, which would add lines
    // to the log.
    fs::remove_all(folder);
    launch("1001_0");
    launch("1002_0");
    // The second engine is still running here, so the lines must reach the disk as the calls are
    // made and not at shutdown.
    std::ifstream file(folder / "analytics.log");
    std::vector<std::string> calls;
    for (std::string line; std::getline(file, line);) {
        json::Json j = json::Parse(line);
        calls.push_back(j.at("call").get<std::string>() + " " + j.at("level").get<std::string>());
    }
    EXPECT_EQ(calls, (std::vector<std::string>{"StarLevel 1001_0", "FinishLevel 1001_0",
                                               "StarLevel 1002_0", "FinishLevel 1002_0"}));
    // The engine using the folder goes before the folder does, and the fixture gets back one that
    // does not depend on it.
    engine_.reset();
    fs::remove_all(folder);
    engine_ = std::make_unique<Engine>(testing_support::QuietConfig());
}

TEST_F(SubstituteSdkTest, InstallingAgainTakesNewSettingsAndKeepsTheRecord) {
    sdkClass_.CallStatic("Feedback");
    SubstituteSdkSettings s;
    s.exitGame = true;
    SubstituteSdk& again = SubstituteSdk::Install(s);
    EXPECT_EQ(&again, sdk_);
    EXPECT_EQ(SubstituteSdk::Find(), sdk_);
    EXPECT_TRUE(sdkClass_.CallStatic<bool>("IsExitGame"));
    // The record spans both installs: the first two calls came before the second Install,
    // IsExitGame after it.
    std::vector<std::string> methods;
    for (const auto& c : again.Calls()) methods.push_back(c.method);
    EXPECT_EQ(methods, (std::vector<std::string>{"SetCallObject", "Feedback", "IsExitGame"}));
}

TEST(JavaRuntimeTest, ExitQuitsTheApplicationAndOtherCallsRaise) {
    Engine engine(testing_support::QuietConfig());
    host::JavaRuntime::Install();
    NativeBridgeClass system("java.lang.System");
    EXPECT_THROW(system.CallStatic("gc"), NativeBridgeError);
    EXPECT_THROW(system.CallStatic("exit", "0"), NativeBridgeError);
    // Checked before the valid call, so that neither refused call can be what requested the quit.
    // The exit code must be an integer; the string "0" raises.
    EXPECT_FALSE(Application::QuitRequested());
    system.CallStatic("exit", 0);
    EXPECT_TRUE(Application::QuitRequested());
}

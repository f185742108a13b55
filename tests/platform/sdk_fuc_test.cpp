// The SDK facade in the running loop: level reports, analytics, the back key and the privacy
// page, with the substitute SDK answering.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/network_check.h"
#include "platform_fixture.h"

using namespace engine;
using platform_test::PlatformTest;

namespace {

// Tests here note the size of the substitute SDK's call list, act on the facade and then describe
// just the calls added since, so the calls made during set-up do not enter the comparison.
class SdkFacade : public PlatformTest {
  protected:
    static std::string Arg(const host::SubstituteSdk::Call& c, size_t i) {
        return std::get<std::string>(c.args.at(i));
    }
    // Calls from the n-th on as "Method(arg, ...)"; labels are left out.
    std::vector<std::string> Described(size_t from) const {
        // The text keeps the order in which the calls were recorded, so a comparison checks
        // sequence as well as content. A TrackEvent call with the string ClickAd and a label map
        // becomes "TrackEvent(ClickAd, {...})".
        std::vector<std::string> out;
        for (size_t i = from; i < sdk_->Calls().size(); ++i) {
            const auto& c = sdk_->Calls()[i];
            std::string text = c.method + "(";
            for (size_t a = 0; a < c.args.size(); ++a) {
                if (a) text += ", ";
                // get_if gives null when the argument holds something other than a string, and the
                // placeholder is written instead of an exception being raised.
                if (const auto* s = std::get_if<std::string>(&c.args[a]))
                    text += *s;
                else
                    text += "{...}";
            }
            out.push_back(text + ")");
        }
        return out;
    }
};

}  // namespace

TEST_F(SdkFacade, OutLevelAsksForTheLevelAdThenReportsTheEnd) {
    // Code 0 means a won level and 1 a failed one; 2 and -1 stand for codes that bring neither an
    // ad nor a report. The event is recorded between the ad request and the level report, and that
    // order is part of the expectation.
    const struct {
        int code;
        std::vector<std::string> calls;
    } cases[] = {
        {0,
         {"IsAdReady(level_win)", "ClickAd(level_win)", "TrackEvent(ClickAd, {...})",
          "FinishLevel(1001_0, 0)"}},
        {1,
         {"IsAdReady(level_fail)", "ClickAd(level_fail)", "TrackEvent(ClickAd, {...})",
          "FailLevel(1001_0, 0)"}},
        {2, {}},
        {-1, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        // All four rows use the same level name, so without clearing the log a line from an
        // earlier row would satisfy the check below.
        Debug::ClearLog();
        size_t from = sdk_->Calls().size();
        SDKFuc::instance->OutLevel("1001_0", c.code);
        // The comparison comes before AnswerAll, so nothing recorded by the ad's answer can slip
        // into it. The next row takes a new start index and skips those calls too.
        EXPECT_EQ(Described(from), c.calls);
        // The log line is expected for codes 2 and -1 as well, although they reach the SDK with
        // nothing.
        EXPECT_TRUE(Debug::Contains("OutLevel-SDK:1001_0"));
        AnswerAll();  // the automatic ad ends in a callback that does nothing
    }
    // Not ready, the level ad is skipped quietly and the report still goes out.
    sdk_->Settings().adsReady = false;
    size_t from = sdk_->Calls().size();
    SDKFuc::instance->OutLevel("1002_0", 0);
    // ClickAd is gone from the list but the ClickAd event stays: the event counts the request for
    // an ad, not an ad that was shown.
    EXPECT_EQ(Described(from),
              (std::vector<std::string>{"IsAdReady(level_win)", "TrackEvent(ClickAd, {...})",
                                        "FinishLevel(1002_0, 0)"}));
}

TEST_F(SdkFacade, LevelReportsByCodeAlwaysScoreZero) {
    // These codes are numbered differently from those of OutLevel: here 1 starts, 2 finishes and 3
    // fails, while OutLevel takes 0 for a win and 1 for a failure. Codes 5 and 0 show other values
    // ending as a failure. The start report carries no score.
    const std::pair<int, const char*> table[] = {
        {1, "StarLevel(1003_2)"},    {2, "FinishLevel(1003_2, 0)"}, {3, "FailLevel(1003_2, 0)"},
        {5, "FailLevel(1003_2, 0)"}, {0, "FailLevel(1003_2, 0)"},
    };
    for (const auto& [code, call] : table) {
        SCOPED_TRACE(code);
        size_t from = sdk_->Calls().size();
        SDKFuc::instance->LogEventLevel("1003_2", code);
        EXPECT_EQ(Described(from), (std::vector<std::string>{call}));
    }
    // StartLevel makes the same SDK call as code 1 above and also writes its own log line.
    size_t from = sdk_->Calls().size();
    SDKFuc::instance->StartLevel("1001_0");
    EXPECT_EQ(Described(from), (std::vector<std::string>{"StarLevel(1001_0)"}));
    EXPECT_TRUE(Debug::Contains("StartLevel-SDK:1001_0"));
}

TEST_F(SdkFacade, LogEventPassesEventAndLabelsUnchangedAndIsLostWithoutABridge) {
    SDKFuc::instance->LogEvent("Use_Item_Bomb", {{"Use_Item_Bomb", "Use_Item_Bomb"}});
    SDKFuc::instance->LogEvent("Empty", {});
    // Events() spells the labels out, unlike Described, so a changed key or value would show. An
    // empty label map still produces an event.
    EXPECT_EQ(Events(), (std::vector<std::string>{"Use_Item_Bomb {Use_Item_Bomb=Use_Item_Bomb}",
                                                  "Empty {}"}));
    // The step lets the destruction go through before the next event is sent. The facade itself
    // stays alive, so LogEvent has to cope with the missing bridge: no crash and no recorded call.
    Destroy(TolvioSDK::instance);
    Step();
    size_t from = sdk_->Calls().size();
    SDKFuc::instance->LogEvent("Lost", {{"a", "b"}});
    EXPECT_EQ(sdk_->Calls().size(), from);
}

TEST_F(SdkFacade, EveryAnalyticsEventAndLevelReportIsOneJsonLineOfTheLog) {
    std::vector<std::string> hooked;
    // The hook is set before the first event, so it collects the same lines in the same order as
    // the file. A line already in the file from set-up would make the two lists differ.
    sdk_->Settings().onAnalytics = [&](const std::string& line) { hooked.push_back(line); };
    SDKFuc::instance->LogEvent("MainScence", {{"MainScence", "MainScence"}});
    SDKFuc::instance->LogEvent("DeviceLevel", {{"DeviceLevel", "3"}});
    SDKFuc::instance->StartLevel("1001_0");
    SDKFuc::instance->OutLevel("1001_0", 1);
    AnswerAll();

    // The file is read while the SDK is still installed, so the lines must have reached it by now
    // and not at shutdown.
    std::ifstream file(Application::PersistentDataPath() + "/analytics.log");
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) lines.push_back(line);
    EXPECT_EQ(lines, hooked);
    // Six lines are expected although OutLevel also asks IsAdReady and ClickAd: those two are not
    // written to the log. The AutoAdSuc event comes last because it is recorded when AnswerAll
    // answers the ad.
    const struct {
        const char* call;
        const char* event;   // or the level
        const char* labels;  // or the score
    } expected[] = {
        {"TrackEvent", "MainScence", R"({"MainScence":"MainScence"})"},
        {"TrackEvent", "DeviceLevel", R"({"DeviceLevel":"3"})"},
        {"StarLevel", "1001_0", nullptr},
        {"TrackEvent", "ClickAd", R"({"type":"Level_fil"})"},
        {"FailLevel", "1001_0", "0"},
        {"TrackEvent", "AutoAdSuc",
         R"({"adType":"interstitial","adname":"level_fail","type":"Level_fil"})"},
    };
    // This has to stop the test on a mismatch, since the loop below indexes the table by line
    // number and a longer file would run past its end.
    ASSERT_EQ(lines.size(), std::size(expected));
    for (size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(lines[i]);
        json::Json j = json::Parse(lines[i]);
        EXPECT_EQ(j.at("call"), expected[i].call);
        // The time and the frame differ from run to run, so just their types are checked.
        EXPECT_TRUE(j.at("at").is_string());
        EXPECT_TRUE(j.at("frame").is_number_integer());
        if (j["call"] == "TrackEvent") {
            EXPECT_EQ(j.at("event"), expected[i].event);
            // Labels are compared as dumped text, so the key order counts: adType stands before
            // adname because a capital T sorts before a small n.
            EXPECT_EQ(json::Dump(j.at("labels")), expected[i].labels);
        } else {
            // For level reports the table's event column holds the level and its labels column the
            // score. The score is the string "0", and a null pointer means that the key must be
            // absent, as for StarLevel.
            EXPECT_EQ(j.at("level"), expected[i].event);
            if (expected[i].labels)
                EXPECT_EQ(j.at("score"), expected[i].labels);
            else
                EXPECT_FALSE(j.contains("score"));
        }
    }
}

namespace {

// The back key on a given platform, in a given scene, with an SDK that does or does not
// offer its own exit dialog: each row on a fresh engine.
struct BackKeyRow {
    const char* what;
    RuntimePlatform platform;
    const char* scene;
    // Goes into the substitute's exitGame setting, which decides its answer to IsExitGame.
    bool sdkExit;
    // Expected after each of the two presses, not for both together.
    std::vector<std::string> calls;
};

class BackKey : public SdkFacade {};

}  // namespace

TEST_F(BackKey, OpensTheSdksExitOrAsksForTheExitAdOutsideTheBootScene) {
    // The scenes are registered once, while the loop replaces the engine for each row, so the
    // registrations have to outlast an engine.
    SceneManager::RegisterScene("loding", [] {});
    SceneManager::RegisterScene("PlatformTestLobby", [] {});
    const std::vector<std::string> exitAd = {"IsAdReady(exit_game)", "ClickAd(exit_game)",
                                             "TrackEvent(ClickAd, {...})"};
    // Takes its list by value and appends the exit ad's three calls, so with({"IsExitGame()"})
    // gives four entries and exitAd stays unchanged for the next row.
    auto with = [&](std::vector<std::string> head) {
        head.insert(head.end(), exitAd.begin(), exitAd.end());
        return head;
    };
    // With an SDK exit IsExitGame appears twice, which fits one question from the key handling and
    // a second from TolvioSDK::ExitGame, which asks again before it forwards. When the answer is
    // no, the first question is the only one. The exit ad follows in both lobby rows.
    const BackKeyRow rows[] = {
        {"boot scene", RuntimePlatform::Android, "loding", true, {}},
        {"boot scene, SDK without exit", RuntimePlatform::Android, "loding", false, {}},
        {"lobby, SDK exit", RuntimePlatform::Android, "PlatformTestLobby", true,
         with({"IsExitGame()", "IsExitGame()", "ExitGame()"})},
        {"lobby, game's exit", RuntimePlatform::Android, "PlatformTestLobby", false,
         with({"IsExitGame()"})},
        {"not Android", RuntimePlatform::LinuxPlayer, "PlatformTestLobby", true, {}},
    };
    for (const BackKeyRow& row : rows) {
        SCOPED_TRACE(row.what);
        // The old engine is released first; assigning the new one directly would construct it
        // while the old one still existed.
        engine_.reset();
        EngineConfig cfg = testing_support::QuietConfig();
        cfg.platform = row.platform;
        engine_ = std::make_unique<Engine>(cfg);
        host::SubstituteSdkSettings settings = Quick();
        settings.exitGame = row.sdkExit;
        // The fixture's pointer is moved to the newly installed substitute, because Described and
        // the call counts read through it.
        sdk_ = &host::SubstituteSdk::Install(settings);
        SceneManager::LoadScene(row.scene);
        // A requested scene becomes active during a step, so the row's scene is in place before
        // the SDK object is made.
        Step();
        auto* sdkObject = GameObject::Create("SDKObject");
        DontDestroyOnLoad(sdkObject);
        sdkObject->AddComponent<SDKFuc>();
        Step();
        // Taken after the component's first step, so the registration call lies before it and is
        // not counted as an effect of the key.
        size_t from = sdk_->Calls().size();
        Input::TapKey(KeyCode::Escape);
        Step(2);
        EXPECT_EQ(Described(from), row.calls);
        // Pressed again (the exit dialog open or not), it asks for the exit ad again.
        from = sdk_->Calls().size();
        Input::TapKey(KeyCode::Escape);
        Step(2);
        EXPECT_EQ(Described(from), row.calls);
        if (row.calls.empty()) {
            EXPECT_EQ(sdk_->Calls().size(), 1u);  // only the registration
        }
    }
}

TEST_F(SdkFacade, DeveloperKeyLWritesALogLineOutsideTheBootScene) {
    SceneManager::RegisterScene("loding", [] {});
    SceneManager::RegisterScene("PlatformTestLobby", [] {});
    // Each row loads a scene, and without this the load would destroy the object that listens for
    // the key.
    DontDestroyOnLoad(sdkObject_);
    const std::pair<const char*, bool> table[] = {{"loding", false}, {"PlatformTestLobby", true}};
    for (const auto& [scene, logs] : table) {
        SCOPED_TRACE(scene);
        SceneManager::LoadScene(scene);
        Step();
        // Cleared after the load, so lines written while the scene changes are not taken for the
        // key's line.
        Debug::ClearLog();
        Input::TapKey(KeyCode::L);
        Step(2);
        bool logged = false;
        // The whole text must be "1"; a search for the digit inside the text would also match
        // unrelated lines.
        for (const LogEntry& e : Debug::Entries()) logged |= e.text == "1";
        EXPECT_EQ(logged, logs);
    }
}

TEST_F(SdkFacade, PrivacyPageErrorsAreCaught) {
    size_t from = sdk_->Calls().size();
    SDKFuc::instance->OpenPrivacyProtocol();
    EXPECT_EQ(Described(from), (std::vector<std::string>{"openProtocol()"}));
    EXPECT_TRUE(Debug::Contains("隐私协议"));
    // With the class gone the native call fails. The facade must catch that error and leave it in
    // the log, where the last check finds it.
    NativeBridge::UnregisterClass("TolvioSDK");
    EXPECT_NO_THROW(SDKFuc::instance->OpenPrivacyProtocol());
    EXPECT_TRUE(Debug::Contains("no native class \"TolvioSDK\""));
}

TEST_F(SdkFacade, ForwardingCallsAndTheSdkExit) {
    size_t from = sdk_->Calls().size();
    TolvioSDK::instance->RankOpen();
    TolvioSDK::instance->UserAgreementOpen();
    TolvioSDK::instance->ActivityOpen();
    TolvioSDK::instance->Feedback();
    TolvioSDK::instance->ExitGame();  // the SDK says no: no "ExitGame"
    // The setting is changed on the running substitute, so its answer is read anew at each call.
    // The first ExitGame therefore leaves one entry, the second leaves two.
    sdk_->Settings().exitGame = true;
    TolvioSDK::instance->ExitGame();
    EXPECT_EQ(Described(from), (std::vector<std::string>{
                                   "RankOpen()", "UserAgreementOpen()", "ActivityOpen()",
                                   "Feedback()", "IsExitGame()", "IsExitGame()", "ExitGame()"}));
    EXPECT_EQ(SDKFuc::instance->userData.nickname, "");
}

TEST(NetworkCheckTest, AnswersByReachabilityAndSaysWhichNetwork) {
    // Both kinds of connection answer true and differ just in the log line.
    const struct {
        NetworkReachability reach;
        bool answer;
        const char* log;
    } cases[] = {
        {NetworkReachability::NotReachable, false, "无网络——环境"},
        {NetworkReachability::ReachableViaLocalAreaNetwork, true, "wifi/网线——环境"},
        {NetworkReachability::ReachableViaCarrierDataNetwork, true, "运营商数据网络——环境"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.log);
        EngineConfig cfg = testing_support::QuietConfig();
        cfg.reachability = c.reach;
        Engine engine(cfg);
        auto* check = GameObject::Create("Net")->AddComponent<NetworkCheck>();
        // No step runs after AddComponent, so the component has to set _instance while it is being
        // added. The check also fails if the pointer still refers to an object of the previous
        // case's engine.
        ASSERT_EQ(NetworkCheck::_instance.Get(), check);
        EXPECT_EQ(check->PingNetAddress(), c.answer);
        EXPECT_TRUE(Debug::Contains(c.log));
    }
}

// Rewarded videos through the real loop: a requester asks the video service, the bridge asks
// the (substitute) SDK, and the answer comes back as a message between frames.
#include <gtest/gtest.h>

#include "platform_fixture.h"

using namespace engine;
using platform_test::Answer;
using platform_test::PlatformTest;

namespace {

// Two ways to answer a request are used here: the substitute answers by itself and AnswerAll waits
// for it, or SilenceSdk stops it and Send plays the SDK's part. A request tells its requester 1
// for success and 2 for failure, while the SDK's own message says 0 for success, so the same digit
// means different things on the two sides.
class RewardedVideo : public PlatformTest {
  protected:
    // The name must be that of the object the fixture creates, since messages are addressed by
    // object name. The frame stepped afterwards delivers the text, so callers can check the result
    // as soon as this returns.
    void Send(const std::string& method, const std::string& json) {
        NativeBridge::SendMessage("SDKObject", method, json);
        Step();
    }
    // The substitute shows the ad but never answers: the test answers by message itself.
    void SilenceSdk() {
        // This is 268435456 frames, still within an int and far beyond what a test steps, so the
        // substitute's own answer never falls due.
        sdk_->Settings().answerFrames = 1 << 28;
        // With these off, a change of the sound state comes from the requests and from the
        // messages a test sends, not from the substitute.
        sdk_->Settings().statusChanges = false;
    }
    // The bridge has one slot for a waiting callback. An empty slot means that nothing waits, and
    // an answer arriving then has nobody to go to.
    bool Waiting() const { return static_cast<bool>(TolvioSDK::instance->SdkAdCallback1); }
};

}  // namespace

// The fixture adds just SDKFuc, so finding the other two on the same object shows that they come
// along with it.
TEST_F(RewardedVideo, SdkObjectCarriesFacadeBridgeAndServiceAndRegistersItsName) {
    ASSERT_TRUE(SDKFuc::instance);
    ASSERT_TRUE(TolvioSDK::instance);
    ASSERT_TRUE(CAdsManager::instance);
    EXPECT_EQ(SDKFuc::instance->GetGameObject(), sdkObject_);
    EXPECT_EQ(TolvioSDK::instance->GetGameObject(), sdkObject_);
    EXPECT_EQ(CAdsManager::instance->GetGameObject(), sdkObject_);
    // Registration is the single call made on the SDK before a first request. The object's name
    // has to reach the SDK this way, or its answers could not be addressed.
    EXPECT_EQ(Methods(), (std::vector<std::string>{"SetCallObject"}));
    EXPECT_EQ(sdk_->CallObject(), "SDKObject");

    Destroy(sdkObject_);
    // Destruction is finished by the frame, so the instances are checked after the step. They then
    // test as false instead of pointing at dead components.
    Step();
    EXPECT_FALSE(SDKFuc::instance);
    EXPECT_FALSE(TolvioSDK::instance);
    EXPECT_FALSE(CAdsManager::instance);
}

TEST_F(RewardedVideo, SuccessGrantsThroughTheCallbackWithTheRequestersType) {
    // The requester gets back the type it asked with, although the SDK knows just the placement.
    // For example "Rotary" is asked as "rotary_mfzs", and the answer is 1 with "Rotary".
    const struct {
        const char* type;
        const char* placement;
        const char* event;  // the bridge's own success event
    } cases[] = {
        {"BetterReward", "double_mfzs",
         "VideoAdSuc {adType=video, adname=double_mfzs, type=BetterReward}"},
        {"Rotary", "rotary_mfzs", "VideoAdSuc {adType=video, adname=rotary_mfzs, type=Rotary}"},
        {"BuffADD", "buff_mfzs", "VideoAdSuc {adType=video, adname=buff_mfzs, type=BuffADD}"},
        {"Pause", "pause", "AutoAdSuc {adType=interstitial, adname=pause, type=Pause}"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        answers_.clear();
        // The substitute's list of calls grows over the whole test, so each case remembers where
        // its own calls begin.
        size_t from = sdk_->Calls().size();
        Request(c.type);
        EXPECT_TRUE(answers_.empty());  // the answer comes later, by message
        // The order is fixed: readiness first, then the ad, then the analytics event. The
        // placement is therefore read from the second call, at from + 1.
        EXPECT_EQ(Methods(from), (std::vector<std::string>{"IsAdReady", "ClickAd", "TrackEvent"}));
        EXPECT_EQ(std::get<std::string>(sdk_->Calls()[from + 1].args[0]), c.placement);
        // The fixture sets the answer to five frames, so after three the request must still be
        // waiting.
        Step(3);
        EXPECT_TRUE(answers_.empty());
        AnswerAll();
        EXPECT_EQ(answers_, (std::vector<Answer>{{1, c.type}}));
        EXPECT_EQ(Events(from), (std::vector<std::string>{
                                    std::string("ClickAd {type=") + c.type + "}", c.event}));
        EXPECT_FALSE(Waiting());
    }
}

// No frame is stepped in this test: the callback runs before ClickVideoAds returns. That is why it
// may capture the loop's locals by reference, and why the answers can be checked on the next line.
TEST_F(RewardedVideo, NotReadyAnswersAtOnceInsideTheRequest) {
    const struct {
        const char* type;
        const char* placement;
        std::vector<std::string> events;
    } cases[] = {
        {"BetterReward",
         "double_mfzs",
         {"AdNotReady {adname=double_mfzs, type=BetterReward}", "ClickAd {type=BetterReward}"}},
        // The automatic placements send no "AdNotReady".
        {"Level_win", "level_win", {"ClickAd {type=Level_win}"}},
        {"Exitgame", "exit_game", {"ClickAd {type=Exitgame}"}},
        // Types are matched exactly; an unknown type asks for the empty placement, which the
        // SDK never has ready.
        {"betterreward",
         "",
         {"AdNotReady {adname=, type=betterreward}", "ClickAd {type=betterreward}"}},
        {"Event", "", {"AdNotReady {adname=, type=Event}", "ClickAd {type=Event}"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        sdk_->Settings().adReady = {
            {"double_mfzs", false}, {"level_win", false}, {"exit_game", false}};
        answers_.clear();
        size_t from = sdk_->Calls().size();
        size_t callsAtAnswer = 0;
        CAdsManager::instance->ClickVideoAds(
            c.type,
            [&](int code, const std::string& type) {
                answers_.emplace_back(code, type);
                // Counting inside the callback shows what had happened when the requester heard.
                // For "BetterReward" the count is 1 here and 3 once the call returns, because the
                // two events are sent after the callback.
                callsAtAnswer = sdk_->Calls().size() - from;
            },
            0);
        EXPECT_EQ(answers_, (std::vector<Answer>{{2, "AdNotReady"}}));
        EXPECT_EQ(callsAtAnswer, 1u);  // only "IsAdReady" had been asked
        EXPECT_EQ(std::get<std::string>(sdk_->Calls()[from].args[0]), c.placement);
        EXPECT_EQ(Events(from), c.events);
        // This looks for the SDK method that shows an ad. The analytics event with the same name
        // goes out through "TrackEvent" and is not counted, so it may be sent although no ad was
        // shown.
        EXPECT_TRUE(sdk_->CallsOf("ClickAd").empty());
        EXPECT_FALSE(Waiting());
        EXPECT_FALSE(TolvioSDK::instance->SoundHeldOff());  // sound untouched
    }
}

// With no ad ready each request ends within its own call, so the table can run through without one
// request superseding another. The placement is read from the readiness question, which is asked
// even for an unknown type.
TEST_F(RewardedVideo, EveryTypeAsksForItsPlacement) {
    sdk_->Settings().adsReady = false;
    const std::pair<const char*, const char*> table[] = {
        {"ReduceTimeButton", "dj_mfzs"},
        {"GetPropButton", "dj_mfzs"},
        {"RandomProp", "box_mfzs"},
        {"RandLevelRestart", "add_energy_mfzs"},
        {"gold", "goal_mfzs"},
        {"diamand", "home_mfzs"},
        {"BetterReward", "double_mfzs"},
        {"BossFightAgain", "add_energy_mfzs"},
        {"Rotary", "rotary_mfzs"},
        {"SignSeven", "sign_mfzs"},
        {"BuffADD", "buff_mfzs"},
        {"Level_win", "level_win"},
        {"Level_fil", "level_fail"},
        {"Exitgame", "exit_game"},
        {"Pause", "pause"},
        {"BetterReward ", ""},
        {"", ""},
    };
    for (const auto& [type, placement] : table) {
        SCOPED_TRACE(type);
        size_t from = sdk_->Calls().size();
        Request(type);
        ASSERT_EQ(Methods(from).front(), "IsAdReady");
        EXPECT_EQ(std::get<std::string>(sdk_->Calls()[from].args[0]), placement);
        EXPECT_TRUE(Debug::Contains(std::string("ClickAd : adName = ") + placement));
    }
}

// Two outcomes are kept apart. A message that cannot be read properly ends the waiting request
// with failure, since no better answer may follow. A readable one that names another placement, or
// none, is left alone and the request waits on.
TEST_F(RewardedVideo, MalformedOrForeignAnswersNeverGrant) {
    SilenceSdk();
    // Several codes are chosen because a careless reading would turn them into 0, the success
    // code: 0.5 cut to a whole number, and 4294967296, which is 2 to the power 32 and leaves 0 in
    // its low 32 bits.
    const struct {
        const char* what;
        const char* message;
        bool fails;  // else the request goes on waiting
    } cases[] = {
        {"not JSON", "code:0", true},
        {"empty", "", true},
        {"a list", "[0]", true},
        {"no code", R"({"type":"video","positionName":"double_mfzs"})", true},
        {"code as text", R"({"code":"0","type":"video","positionName":"double_mfzs"})", true},
        {"fractional code", R"({"code":0.5,"type":"video","positionName":"double_mfzs"})", true},
        {"code out of range", R"({"code":4294967296,"type":"video","positionName":"double_mfzs"})",
         true},
        {"placement not text", R"({"code":0,"type":"video","positionName":1})", true},
        // The parser would keep the last of two equal keys: a failure would read as success.
        {"code twice", R"({"code":3,"code":0,"type":"video","positionName":"double_mfzs"})", true},
        {"placement twice",
         R"({"code":0,"type":"video","positionName":"level_win","positionName":"double_mfzs"})",
         true},
        {"a key twice in an inner object",
         R"({"code":0,"type":"video","positionName":"double_mfzs","x":{"a":1,"a":2}})", true},
        // An automatic interstitial's answer is not this request's.
        {"another placement", R"({"code":0,"type":"interstitial","positionName":"level_win"})",
         false},
        {"no placement", R"({"code":0,"type":"video"})", false},
        {"placement differs in case", R"({"code":0,"type":"video","positionName":"Double_mfzs"})",
         false},
    };
    // Both branches must end with nothing waiting. A request left over would be superseded by the
    // next case's request and add a failure to its answers.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        answers_.clear();
        Request("BetterReward");
        // Taken after the request, so that the request's own "ClickAd" event does not count as a
        // report about the message.
        size_t from = sdk_->Calls().size();
        Send("AdCallback", c.message);
        if (c.fails) {
            // The failure carries the requester's type. The text "AdNotReady" in its place is kept
            // for a request that never got as far as showing an ad.
            EXPECT_EQ(answers_, (std::vector<Answer>{{2, "BetterReward"}}));
            EXPECT_FALSE(Waiting());
            EXPECT_FALSE(TolvioSDK::instance->SoundHeldOff());  // the ad's silence ends
        } else {
            EXPECT_TRUE(answers_.empty());
            EXPECT_TRUE(Waiting());
            EXPECT_TRUE(TolvioSDK::instance->SoundHeldOff());
            // The right answer still reaches the request afterwards.
            Send("AdCallback", R"({"code":0,"type":"video","positionName":"double_mfzs"})");
            EXPECT_EQ(answers_, (std::vector<Answer>{{1, "BetterReward"}}));
            from = sdk_->Calls().size();
        }
        EXPECT_TRUE(Events(from).empty());  // nothing reported for what was not understood
    }
}

// Any SDK code but 0 reaches the requester as 2, even 1, which would mean success on the
// requester's side. The original code survives just as the event's reason, and an automatic type
// such as "Level_fil" reports under a different event name.
TEST_F(RewardedVideo, FailureCodeAnswersFailureAndReportsTheReason) {
    const struct {
        int code;
        const char* type;
        const char* event;
    } cases[] = {
        {3, "BetterReward", "ShowAdFail {adname=double_mfzs, reason=3, type=BetterReward}"},
        {-1, "SignSeven", "ShowAdFail {adname=sign_mfzs, reason=-1, type=SignSeven}"},
        {1, "Level_fil", "ShowAutoAdFail {adname=level_fail, reason=1, type=Level_fil}"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        sdk_->Settings().adCallbackCode = c.code;
        answers_.clear();
        size_t from = sdk_->Calls().size();
        Request(c.type);
        AnswerAll();
        EXPECT_EQ(answers_, (std::vector<Answer>{{2, c.type}}));
        // The "ClickAd" event was sent with the request, so the failure report is the last one.
        EXPECT_EQ(Events(from).back(), c.event);
    }
}

// The requester's type is looked at before the ad's type: "Pause" gives "AutoAdSuc" even when the
// message says video. For the other types, video gives "VideoAdSuc" and anything else
// "OtherAdSuc". A message without a type still grants and reports an empty adType.
TEST_F(RewardedVideo, SuccessEventNamesTheKindOfAd) {
    SilenceSdk();
    const struct {
        const char* type;
        const char* message;
        const char* event;
    } cases[] = {
        {"Pause", R"({"code":0,"type":"video","positionName":"pause"})",
         "AutoAdSuc {adType=video, adname=pause, type=Pause}"},
        {"gold", R"({"code":0,"type":"banner","positionName":"goal_mfzs"})",
         "OtherAdSuc {adType=banner, adname=goal_mfzs, type=gold}"},
        {"gold", R"({"code":0,"positionName":"goal_mfzs"})",
         "OtherAdSuc {adType=, adname=goal_mfzs, type=gold}"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        answers_.clear();
        Request(c.type);
        size_t from = sdk_->Calls().size();
        Send("AdCallback", c.message);
        EXPECT_EQ(answers_, (std::vector<Answer>{{1, c.type}}));
        EXPECT_EQ(Events(from), (std::vector<std::string>{c.event}));
    }
}

// Answers are matched by placement, which is what keeps the first ad's success from paying the
// second request.
TEST_F(RewardedVideo, SupersededRequestIsAnsweredWithFailureAndNeverGrants) {
    Request("BetterReward");
    // Two of the five frames pass, so the first ad is still unanswered when the second request
    // comes.
    Step(2);
    Request("Rotary");
    // The earlier request hears at once, with its own type.
    EXPECT_EQ(answers_, (std::vector<Answer>{{2, "BetterReward"}}));
    // This waits for both ads. The first answer names "double_mfzs" while the slot waits for
    // "rotary_mfzs", so it is dropped, and the second one grants.
    AnswerAll();
    // The SDK's answer for the first ad finds the second request waiting and is ignored.
    EXPECT_EQ(answers_, (std::vector<Answer>{{2, "BetterReward"}, {1, "Rotary"}}));
    EXPECT_EQ(sdk_->CallsOf("ClickAd").size(), 2u);
    std::vector<std::string> events = Events();
    EXPECT_EQ(std::count(events.begin(), events.end(),
                         "VideoAdSuc {adType=video, adname=rotary_mfzs, type=Rotary}"),
              1);
    // The superseded request leaves neither a success nor a failure report. Its "ClickAd" event
    // names the type and not the placement, so it does not trip this check.
    for (const std::string& e : events) EXPECT_EQ(e.find("double_mfzs"), std::string::npos) << e;
}

// The second request shows no ad, so no end of an ad would follow to give back the sound that the
// first one took. Superseding has to do it.
TEST_F(RewardedVideo, RequestSupersededByOneThatIsNotReadyGetsItsSoundBack) {
    sdk_->Settings().adReady = {{"sign_mfzs", false}};
    // Without the substitute's status messages, the sound can come back here just through the
    // bridge's own handling of the two requests.
    sdk_->Settings().statusChanges = false;
    Request("BetterReward");
    EXPECT_TRUE(TolvioSDK::instance->SoundHeldOff());
    Request("SignSeven");
    // The older request hears first, and only then does the newer one learn that its ad is not
    // ready.
    EXPECT_EQ(answers_, (std::vector<Answer>{{2, "BetterReward"}, {2, "AdNotReady"}}));
    EXPECT_FALSE(TolvioSDK::instance->SoundHeldOff());
    AnswerAll();  // the first ad's answer finds nothing waiting
    EXPECT_EQ(answers_.size(), 2u);
}

// The callback may call back into the service while the first request is still on the stack. The
// bridge must therefore not clear the slot after a callback returns, or it would wipe out the
// request just started.
TEST_F(RewardedVideo, AnswerMayStartTheNextRequest) {
    // A requester that tries another video when the first is not ready.
    sdk_->Settings().adReady = {{"double_mfzs", false}};
    CAdsManager::instance->ClickVideoAds(
        "BetterReward",
        [this](int code, const std::string& type) {
            answers_.emplace_back(code, type);
            // The second request uses the plain collecting callback, so a failure of it would not
            // start a third. It runs to its end inside this call, which is why its "ClickAd" event
            // comes before both events of the first request.
            if (code == 2) Request("Rotary");
        },
        0);
    EXPECT_EQ(answers_, (std::vector<Answer>{{2, "AdNotReady"}}));
    EXPECT_TRUE(Waiting());
    AnswerAll();
    EXPECT_EQ(answers_, (std::vector<Answer>{{2, "AdNotReady"}, {1, "Rotary"}}));
    // The first request's reports name the first request, though the second came between.
    std::vector<std::string> events = Events();
    EXPECT_EQ(events, (std::vector<std::string>{
                          "ClickAd {type=Rotary}",
                          "AdNotReady {adname=double_mfzs, type=BetterReward}",
                          "ClickAd {type=BetterReward}",
                          "VideoAdSuc {adType=video, adname=rotary_mfzs, type=Rotary}",
                      }));
}

// The first answer empties the slot, so a repeated success, a late failure and an unreadable text
// all find nothing to answer and send no event.
TEST_F(RewardedVideo, ASecondAnswerChangesNothing) {
    SilenceSdk();
    Request("BetterReward");
    const char* success = R"({"code":0,"type":"video","positionName":"double_mfzs"})";
    Send("AdCallback", success);
    size_t from = sdk_->Calls().size();
    Send("AdCallback", success);
    Send("AdCallback", R"({"code":3,"positionName":"double_mfzs"})");
    Send("AdCallback", "garbage");
    EXPECT_EQ(answers_, (std::vector<Answer>{{1, "BetterReward"}}));
    EXPECT_TRUE(Events(from).empty());
}

// The request takes the sound away as the ad starts. A failure or an unreadable answer gives it
// back at once, but a success does not, since the ad may still be on screen; status 9 gives it
// back then. Status 7 takes it away again, and status 8 or an unreadable status changes nothing.
TEST_F(RewardedVideo, SoundIsOffWhileAnAdPlaysAndComesBackWhenItEnds) {
    SilenceSdk();
    struct Road {
        const char* what;
        std::vector<std::pair<const char*, const char*>> messages;  // method, text
        bool offAfter;
    };
    const Road roads[] = {
        {"shown: off until 9",
         {{"AdCallback", R"({"code":0,"type":"video","positionName":"double_mfzs"})"}},
         true},
        {"shown, then 9",
         {{"AdCallback", R"({"code":0,"type":"video","positionName":"double_mfzs"})"},
          {"AdStatusChanged", R"({"code":9})"}},
         false},
        {"9, then 7 again",
         {{"AdStatusChanged", R"({"code":9})"}, {"AdStatusChanged", R"({"code":7})"}},
         true},
        {"failure code", {{"AdCallback", R"({"code":3,"positionName":"double_mfzs"})"}}, false},
        {"unreadable answer", {{"AdCallback", "{"}}, false},
        {"other codes and unreadable status",
         {{"AdStatusChanged", R"({"code":8})"}, {"AdStatusChanged", "x"}},
         true},
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(road.what);
        Request("BetterReward");
        EXPECT_TRUE(TolvioSDK::instance->SoundHeldOff());
        for (const auto& [method, text] : road.messages) Send(method, text);
        EXPECT_EQ(TolvioSDK::instance->SoundHeldOff(), road.offAfter);
        // Back to a quiet bridge for the next road.
        Send("AdCallback", R"({"code":1,"positionName":"double_mfzs"})");
        Send("AdStatusChanged", R"({"code":9})");
        // Sound still held off here would spoil the next road's result, so the test stops instead
        // of going on.
        ASSERT_FALSE(TolvioSDK::instance->SoundHeldOff());
    }
}

// Just the bridge component is destroyed. The service stays on its object and answers by itself,
// with the same pair as for an ad that is not ready.
TEST_F(RewardedVideo, WithoutTheBridgeTheRequesterStillHearsFailure) {
    Destroy(TolvioSDK::instance);
    Step();
    ASSERT_FALSE(TolvioSDK::instance);
    Request("BetterReward");
    EXPECT_EQ(answers_, (std::vector<Answer>{{2, "AdNotReady"}}));
}

// The moment of the error decides the answer. If showing the ad breaks, the request is already
// waiting and fails with its own type; if readiness cannot even be asked, it is answered with
// "AdNotReady".
TEST_F(RewardedVideo, SdkErrorsFailTheRequestInsteadOfLeavingItWaiting) {
    // An SDK that is there for the registration but breaks on the ad calls.
    NativeBridge::RegisterClass("TolvioSDK",
                                [](std::string_view method, const std::vector<NativeValue>&) {
                                    if (method == "IsAdReady") return NativeValue(true);
                                    // Both the call that shows the ad and the analytics call end
                                    // up here. Neither error may escape to the requester or leave
                                    // the callback and the silence behind.
                                    throw std::runtime_error("activity gone");
                                });
    Request("BetterReward");
    EXPECT_EQ(answers_, (std::vector<Answer>{{2, "BetterReward"}}));
    EXPECT_FALSE(Waiting());
    EXPECT_FALSE(TolvioSDK::instance->SoundHeldOff());

    NativeBridge::UnregisterClass("TolvioSDK");
    answers_.clear();
    Request("BetterReward");
    EXPECT_EQ(answers_, (std::vector<Answer>{{2, "AdNotReady"}}));
}

TEST_F(RewardedVideo, ALongMessageIsLoggedOnceCutToItsStartAndLength) {
    SilenceSdk();
    Request("BetterReward");
    // Unreadable (a text far too long for a placement is still text: make it break the JSON).
    std::string longText =
        R"({"code":0,"type":"video","positionName":")" + std::string(200000, 'x') + "文文文";
    for (const char* method : {"AdCallback", "AdStatusChanged"}) {
        SCOPED_TRACE(method);
        // Cleared for each method, so that the count below belongs to this one message.
        Debug::ClearLog();
        Send(method, longText);
        int lines = 0;
        for (const LogEntry& e : Debug::Entries()) {
            // A run of eight x picks out the entries that carry message text, whatever words stand
            // around it.
            if (e.text.find("xxxxxxxx") == std::string::npos) continue;
            ++lines;
            // The 64 bytes leave room for the words and the size that surround the cut text.
            EXPECT_LE(e.text.size(), TolvioSDK::kLoggedTextLimit + 64) << e.text.substr(0, 80);
            // The size logged is that of the whole message in bytes, so a reader can tell how much
            // was cut off.
            EXPECT_NE(e.text.find("(" + std::to_string(longText.size()) + " bytes)"),
                      std::string::npos);
        }
        EXPECT_EQ(lines, 1);
    }
    // The failure comes from the first message alone; an unreadable status text answers no
    // request.
    EXPECT_EQ(answers_, (std::vector<Answer>{{2, "BetterReward"}}));
}

TEST_F(RewardedVideo, LoggedTextIsCutOnACharacterBoundary) {
    const size_t limit = TolvioSDK::kLoggedTextLimit;
    // If the limit were 100, the second text would have its character in bytes 100 to 102 and keep
    // just the 99 letters before it. In the third text the character fills bytes 98 to 100 and is
    // kept. A text of exactly the limit is logged unchanged, with no dots and no size.
    const struct {
        std::string text;
        std::string start;  // what the logged text begins with
    } cases[] = {
        {std::string(limit, 'a'), std::string(limit, 'a')},
        // A three-byte character straddling the limit is left out whole.
        {std::string(limit - 1, 'a') + "\u6587" + "tail", std::string(limit - 1, 'a') + "..."},
        {std::string(limit - 3, 'a') + "\u6587" + "tail",
         std::string(limit - 3, 'a') + "\u6587..."},
    };
    for (const auto& c : cases) {
        std::string logged = TolvioSDK::LoggedText(c.text);
        EXPECT_EQ(logged.substr(0, c.start.size()), c.start);
        if (c.text.size() <= limit)
            EXPECT_EQ(logged, c.text);
        else
            EXPECT_NE(logged.find(std::to_string(c.text.size()) + " bytes"), std::string::npos);
    }
}

// Giving up works within the call, with no frame between it and the checks. It empties the slot,
// so the SDK's later success is treated like any answer that finds nothing waiting.
TEST_F(RewardedVideo, AGivenUpRequestFailsGivesTheSoundBackAndALateAnswerPaysNothing) {
    SilenceSdk();
    Request("BetterReward");
    ASSERT_TRUE(TolvioSDK::instance->SoundHeldOff());
    TolvioSDK::instance->GiveUpWaitingRequest("test");
    EXPECT_EQ(answers_, (std::vector<Answer>{{2, "BetterReward"}}));
    EXPECT_FALSE(Waiting());
    EXPECT_FALSE(TolvioSDK::instance->SoundHeldOff());
    // Taken after giving up, so the check below covers just what the late answer might send.
    size_t from = sdk_->Calls().size();
    Send("AdCallback", R"({"code":0,"type":"video","positionName":"double_mfzs"})");
    EXPECT_EQ(answers_.size(), 1u);
    EXPECT_TRUE(Events(from).empty());
    // Nothing waits: giving up again does nothing.
    TolvioSDK::instance->GiveUpWaitingRequest("test");
    EXPECT_EQ(answers_.size(), 1u);
}

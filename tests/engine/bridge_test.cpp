/*
 * Checks both directions of the native bridge: calls out to a handler registered under a class
 * name, and messages back to a scene object. A call runs the handler at once, and its answer or
 * error is kept in the call log. A message is queued and delivered by object and method name at
 * the next frame, before updates. The fixture registers the handler, creates the receiver and
 * steps once, so each test begins at frame 1.
 */
#include <gtest/gtest.h>

#include "engine/engine_all.h"
#include "engine/platform/native_bridge.h"
#include "engine/platform/native_bridge_class.h"

using namespace engine;

namespace {

// The scene object that the host's messages are addressed to.
class Receiver : public Behaviour {
  public:
    std::vector<std::string> got;
    // Runs parallel to got: frames[i] is the frame in which got[i] arrived.
    std::vector<int> frames;
    bool updatedAfterMessage = false;
    void AdCallback(const std::string& json) {
        got.push_back(json);
        frames.push_back(Time::FrameCount());
        // A message sent while messages are delivered waits for the next frame.
        if (json == "echo") NativeBridge::SendMessage("SDK", "AdCallback", "echoed");
    }
    // Reassigned on each update. After a single step it is true only if the message came before
    // that frame's update.
    void Update() override { updatedAfterMessage = !got.empty(); }
    // Makes AdCallback reachable by name. A message to a name not listed here is logged and
    // dropped.
    ENGINE_METHODS(Receiver, Behaviour, ENGINE_METHOD(Receiver, AdCallback))
};

class BridgeTest : public ::testing::Test {
  protected:
    // The handler captures the fixture and writes to its members, so it may be called only while
    // the fixture is alive.
    BridgeTest() : engine_(Config()) {
        receiver_ = GameObject::Create("SDK")->AddComponent<Receiver>();
        NativeBridge::RegisterClass(
            "TolvioSDK", [this](std::string_view method, const std::vector<NativeValue>& args) {
                // Recorded before the branches below, so a call that throws is listed too. The
                // name is copied because a string_view doesn't own its text.
                seen_.push_back(std::string(method));
                lastArgs_ = args;
                // Needs a string as first argument; std::get throws for any other kind.
                if (method == "IsAdReady")
                    return NativeValue(std::get<std::string>(args[0]) == "ready");
                // Callers see this as a NativeBridgeError whose text puts the class and method in
                // front: "TolvioSDK.Fail: sdk exploded".
                if (method == "Fail") throw std::runtime_error("sdk exploded");
                if (method == "ClickAd") {
                    // The SDK answers later, by message, even from inside the call.
                    NativeBridge::SendMessage("SDK", "AdCallback", R"({"code":0})");
                }
                // Methods without a branch of their own, such as TrackEvent and Mixed, are
                // accepted and give an empty answer.
                return NativeValue();
            });
        engine_.Step();
    }
    static EngineConfig Config() {
        EngineConfig c;
        c.logEcho = false;
        return c;
    }
    Engine engine_;
    Receiver* receiver_;
    std::vector<std::string> seen_;
    std::vector<NativeValue> lastArgs_;
};

}  // namespace

TEST_F(BridgeTest, StaticCallReachesTheRegisteredHandlerWithEveryKindOfArgument) {
    NativeBridgeClass sdk("TolvioSDK");
    // A string literal must arrive as a string, not as a bool made from the pointer; the handler's
    // std::get depends on it.
    EXPECT_TRUE(sdk.CallStatic<bool>("IsAdReady", "ready"));
    EXPECT_FALSE(sdk.CallStatic<bool>("IsAdReady", std::string("double_mfzs")));
    sdk.CallStatic("TrackEvent", "DeviceLevel", NativeTextMap{{"DeviceLevel", "2"}});
    sdk.CallStatic("Mixed", 0, 2.5f, true);
    EXPECT_EQ(seen_, (std::vector<std::string>{"IsAdReady", "IsAdReady", "TrackEvent", "Mixed"}));
    // lastArgs_ is overwritten by each call, so these are the arguments of Mixed. The int arrives
    // as int64_t and the float as double; 2.5 is exact in both, so plain equality works.
    ASSERT_EQ(lastArgs_.size(), 3u);
    EXPECT_EQ(lastArgs_[0], NativeValue(int64_t{0}));
    EXPECT_EQ(lastArgs_[1], NativeValue(2.5));
    EXPECT_EQ(lastArgs_[2], NativeValue(true));

    const auto& calls = NativeBridge::Calls();
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[0].className, "TolvioSDK");
    EXPECT_EQ(NativeValueText(calls[0].answer), "true");
    EXPECT_EQ(NativeValueText(calls[2].args[1]), R"({"DeviceLevel": "2"})");
    EXPECT_EQ(calls[3].frame, 1);
}

TEST_F(BridgeTest, FailuresRaiseAtTheCallSite) {
    struct Case {
        const char* what;
        // Held as a function so that the call is made inside the try block below, not while the
        // table is built.
        std::function<void()> call;
        const char* message;
    };
    const Case cases[] = {
        {"unregistered class", [] { NativeBridgeClass("java.lang.System").CallStatic("exit", 0); },
         "no native class \"java.lang.System\""},
        {"native side throws", [] { NativeBridgeClass("TolvioSDK").CallStatic("Fail"); },
         "TolvioSDK.Fail: sdk exploded"},
        {"answer of another kind",
         [] { (void)NativeBridgeClass("TolvioSDK").CallStatic<std::string>("IsAdReady", "x"); },
         "answered false"},
    };
    for (const Case& c : cases) {
        try {
            c.call();
            ADD_FAILURE() << c.what << ": no error";
        } catch (const NativeBridgeError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos)
                << c.what << ": " << e.what();
        }
    }
    // The call is logged with its error even though no handler took it. It is entry 0 because the
    // fixture makes no calls itself.
    EXPECT_EQ(NativeBridge::Calls()[0].error, "no native class \"java.lang.System\"");
    // Removing the class makes a method that worked before fail like one of an unknown class.
    NativeBridge::UnregisterClass("TolvioSDK");
    EXPECT_THROW(NativeBridgeClass("TolvioSDK").CallStatic("ClickAd"), NativeBridgeError);
}

TEST_F(BridgeTest, MessageBackIsDeliveredBetweenFramesEvenWithGameTimeStopped) {
    Time::SetTimeScale(0);
    NativeBridgeClass("TolvioSDK").CallStatic("ClickAd", "double_mfzs");
    EXPECT_TRUE(receiver_->got.empty());  // never inside the call
    // The handler has already run and queued its answer, which now waits for the next step.
    EXPECT_EQ(NativeBridge::PendingMessages(), 1);
    engine_.Step();
    ASSERT_EQ(receiver_->got.size(), 1u);
    EXPECT_EQ(receiver_->got[0], R"({"code":0})");
    // Frame 1 was the fixture's step. Frames go on counting, and messages go on arriving, at time
    // scale 0.
    EXPECT_EQ(receiver_->frames[0], 2);
    EXPECT_TRUE(receiver_->updatedAfterMessage);  // delivered before the frame's updates
}

TEST_F(BridgeTest, MessageSentDuringDeliveryWaitsForTheNextFrame) {
    NativeBridge::SendMessage("SDK", "AdCallback", "echo");
    // Frame 2 delivers "echo", and the receiver sends "echoed" from inside that delivery. Holding
    // it until frame 3 keeps a receiver that answers each message from stretching one frame
    // without end.
    engine_.Step();
    EXPECT_EQ(receiver_->got, (std::vector<std::string>{"echo"}));
    engine_.Step();
    EXPECT_EQ(receiver_->got, (std::vector<std::string>{"echo", "echoed"}));
    EXPECT_EQ(receiver_->frames, (std::vector<int>{2, 3}));
}

TEST_F(BridgeTest, MessageToAMissingObjectOrMethodIsLoggedAndDropped) {
    NativeBridge::SendMessage("NoSuchObject", "AdCallback", "{}");
    NativeBridge::SendMessage("SDK", "AdStatusChanged", "{}");
    engine_.Step();
    EXPECT_TRUE(Debug::Contains("\"AdCallback\" for a missing object \"NoSuchObject\" dropped"));
    EXPECT_TRUE(Debug::Contains("object \"SDK\" has no such method"));
    // Messages that can't be delivered leave the queue; they are not kept for a later try.
    EXPECT_EQ(NativeBridge::PendingMessages(), 0);

    receiver_->GetGameObject()->SetActive(false);  // an inactive object is not found
    // The same address that works in the other tests now counts as missing.
    NativeBridge::SendMessage("SDK", "AdCallback", "{}");
    engine_.RunFrames(2);
    EXPECT_TRUE(Debug::Contains("\"AdCallback\" for a missing object \"SDK\" dropped"));
    EXPECT_TRUE(receiver_->got.empty());
}

// A fresh engine with the substitute SDK registered and the SDK object (facade, bridge and
// video service) built, as a scene carries it; answers of video requests are collected.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "host/substitute_sdk.h"
#include "platform/cads_manager.h"
#include "platform/sdk_fuc.h"
#include "platform/tolvio_sdk.h"
#include "support/engine_fixture.h"

namespace platform_test {

using Answer = std::pair<int, std::string>;

class PlatformTest : public testing_support::EngineTest {
  protected:
    explicit PlatformTest(host::SubstituteSdkSettings settings = Quick(),
                          engine::EngineConfig cfg = testing_support::QuietConfig())
        : EngineTest(std::move(cfg)) {
        sdk_ = &host::SubstituteSdk::Install(std::move(settings));
        sdkObject_ = engine::GameObject::Create("SDKObject");
        sdkObject_->AddComponent<SDKFuc>();
        Step();
    }

    // Answers after a few frames, so a test sees the wait and the answer.
    static host::SubstituteSdkSettings Quick() {
        host::SubstituteSdkSettings s;
        s.answerFrames = 5;
        return s;
    }

    // A requester's callback that writes down what it is told.
    VideoCallback Collect() {
        return [this](int code, const std::string& type) { answers_.emplace_back(code, type); };
    }
    void Request(const std::string& type) {
        CAdsManager::instance->ClickVideoAds(type, Collect(), 0);
    }
    // Steps until the substitute has answered every ad it shows (and one frame to deliver).
    void AnswerAll() {
        ASSERT_TRUE(E().RunUntil([this] { return sdk_->AdsShowing() == 0; }, 600));
        Step(2);
    }

    // Method names of the calls the game made on the SDK, from the n-th on.
    std::vector<std::string> Methods(size_t from = 0) const {
        std::vector<std::string> out;
        for (size_t i = from; i < sdk_->Calls().size(); ++i) out.push_back(sdk_->Calls()[i].method);
        return out;
    }
    // The analytics events sent, as "id {label=text, ...}", from the n-th call on.
    std::vector<std::string> Events(size_t from = 0) const {
        std::vector<std::string> out;
        for (size_t i = from; i < sdk_->Calls().size(); ++i) {
            const auto& c = sdk_->Calls()[i];
            if (c.method != "TrackEvent") continue;
            std::string text = std::get<std::string>(c.args[0]) + " {";
            bool first = true;
            for (const auto& [k, v] : std::get<engine::NativeTextMap>(c.args[1])) {
                text += (first ? "" : ", ") + k + "=" + v;
                first = false;
            }
            out.push_back(text + "}");
        }
        return out;
    }

    host::SubstituteSdk* sdk_ = nullptr;
    engine::GameObject* sdkObject_ = nullptr;
    std::vector<Answer> answers_;
};

}  // namespace platform_test

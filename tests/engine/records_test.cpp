// The records kept for tests and the transcript (the log, the sounds played, the native calls
// and the substitute SDK's calls) hold their most recent entries up to the engine's limit, so a
// long run's memory stays flat; the log's errors are kept apart so chatter never hides one.
#include <gtest/gtest.h>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_log.h"
#include "engine/audio/audio_source.h"
#include "engine/engine_all.h"
#include "host/substitute_sdk.h"

using namespace engine;

TEST(Records, EachKeepsItsMostRecentEntriesUpToTheEngineLimitAndTheErrorsApart) {
    EngineConfig cfg;
    cfg.logEcho = false;
    cfg.recordLimit = 3;
    Engine engine(cfg);

    Debug::LogError("early error");
    for (int i = 0; i < 5; ++i) Debug::Log("message " + std::to_string(i));
    ASSERT_EQ(Debug::Entries().size(), 3u);
    EXPECT_EQ(Debug::Entries().front().text, "message 2");
    EXPECT_EQ(Debug::Entries().back().text, "message 4");
    EXPECT_FALSE(Debug::Contains("message 1"));
    EXPECT_EQ(Debug::Errors(), std::vector<std::string>{"early error"});
    Debug::ClearLog();
    EXPECT_TRUE(Debug::Entries().empty());
    EXPECT_TRUE(Debug::Errors().empty());

    auto* speaker = GameObject::Create("Speaker")->AddComponent<AudioSource>();
    const auto beep = std::make_shared<AudioClip>("Audio/Effect/Beep", 0.1f);
    for (int i = 1; i <= 5; ++i) {
        speaker->SetVolume(0.1f * static_cast<float>(i));
        speaker->PlayOneShot(beep);
    }
    ASSERT_EQ(AudioLog::Entries().size(), 3u);
    EXPECT_FLOAT_EQ(AudioLog::Entries().front().volume, 0.3f);
    EXPECT_EQ(AudioLog::Of("Beep").size(), 3u);

    NativeBridge::RegisterClass(
        "Echo", [](std::string_view, const std::vector<NativeValue>& args) { return args[0]; });
    for (int64_t i = 0; i < 5; ++i) NativeBridge::CallStatic("Echo", "Say", {i});
    ASSERT_EQ(NativeBridge::Calls().size(), 3u);
    EXPECT_EQ(std::get<int64_t>(NativeBridge::Calls().front().answer), 2);

    host::SubstituteSdk& sdk = host::SubstituteSdk::Install();
    for (const char* placement : {"a", "b", "c", "d", "e"})
        NativeBridge::CallStatic("TolvioSDK", "IsAdReady", {std::string(placement)});
    ASSERT_EQ(sdk.Calls().size(), 3u);
    EXPECT_EQ(std::get<std::string>(sdk.Calls().front().args[0]), "c");
    EXPECT_EQ(sdk.CallsOf("IsAdReady").size(), 3u);
}

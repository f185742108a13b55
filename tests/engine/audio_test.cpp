/*
 * Plays clips through audio sources in an engine stepped frame by frame, and checks how long they
 * sound and what the play log records. The fixture writes a small manifest to a temporary folder,
 * starts the engine on it and loads two clips; tests then add sources to one shared object and
 * advance time. The manifest must exist before the engine is asked for clips. The last test skips
 * the fixture and reads the shipped assets instead.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_log.h"
#include "engine/audio/audio_source.h"
#include "engine/engine_all.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// The frame length that Step and RunFrames are expected to use when given none.
constexpr float kFrame = 1.0f / 60.0f;

// An assets folder of its own with a small clip manifest, removed after the test.
fs::path AssetsFolder() {
    // The process id keeps test processes running at the same time out of each other's folder.
    // Within one process the path stays the same, so setup and cleanup agree on it.
    return fs::temp_directory_path() / ("squad-audio-test-" + std::to_string(::getpid()));
}
fs::path TestAssets() {
    const fs::path dir = AssetsFolder();
    fs::create_directories(dir / "Resources" / "Audio");
    // The stream is a temporary, closed at the end of this statement, so the manifest is fully
    // written before the function returns. The last two entries are unusable on purpose and log
    // one error each.
    std::ofstream(dir / "Resources" / "Audio" / "Clips.json") << R"({
        "Audio/Effect/Click": { "length": 0.1 },
        "Audio/Effect/Count": { "length": 0.5 },
        "Audio/Music/Track": { "length": 2.0 },
        "Audio/Effect/Broken": { "length": 0 },
        "Audio/Effect/NoLength": {}
    })";
    return dir;
}

class AudioTest : public ::testing::Test {
  protected:
    // Config() runs while engine_ is being initialised, so the files are on disk before the engine
    // starts; objects and clips are made after that.
    AudioTest() : engine_(Config()) {
        manager_ = GameObject::Create("AudioManager");
        click_ = AudioClip::Load("Audio/Effect/Click");
        count_ = AudioClip::Load("Audio/Effect/Count");
    }
    ~AudioTest() override {
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::error_code ec;
        fs::remove_all(AssetsFolder(), ec);
    }
    static EngineConfig Config() {
        EngineConfig c;
        c.logEcho = false;
        c.assetsPath = TestAssets().string();
        return c;
    }
    // Each call adds another component to the same object, so several sources can sound side by
    // side. The clip may be null for a source used just for one-shots.
    AudioSource* NewSource(AudioClipRef clip, bool loop = false) {
        auto* s = manager_->AddComponent<AudioSource>();
        s->SetClip(std::move(clip));
        s->SetLoop(loop);
        return s;
    }
    // Declared first and so destroyed last, after the clip references below are released.
    Engine engine_;
    GameObject* manager_;
    AudioClipRef click_, count_;
};

}  // namespace

TEST_F(AudioTest, ClipsComeFromTheManifestByPathAndAMissAnswersNone) {
    ASSERT_TRUE(click_);
    EXPECT_FLOAT_EQ(click_->Length(), 0.1f);
    EXPECT_EQ(click_->Name(), "Click");
    EXPECT_EQ(AudioClip::Load("Audio/Effect/Missing"), nullptr);
    EXPECT_EQ(AudioClip::Load("Audio/Effect/Broken"), nullptr);
    EXPECT_EQ(AudioClip::Load("Audio/Effect/NoLength"), nullptr);
    EXPECT_TRUE(Debug::Contains("\"Audio/Effect/Broken\" needs a length above 0"));
    EXPECT_TRUE(Debug::Contains("\"Audio/Effect/NoLength\" needs a length above 0"));
}

// Sound runs on real time: a clip ends after its length whatever the time scale.
TEST_F(AudioTest, SourceWithoutLoopStopsPlayingWhenItsClipLengthHasPassed) {
    for (float scale : {1.0f, 0.0f, 0.25f}) {
        Time::SetTimeScale(scale);
        AudioSource* s = NewSource(click_);
        s->Play();
        EXPECT_TRUE(s->IsPlaying());
        engine_.RunFrames(5);  // 5/60 s < 0.1 s
        EXPECT_TRUE(s->IsPlaying()) << "time scale " << scale;
        // The sixth frame brings the total to 6/60 = 0.1 s, the full length of the click.
        engine_.Step();
        EXPECT_FALSE(s->IsPlaying()) << "time scale " << scale;
    }
}

TEST_F(AudioTest, LoopingSourcePlaysOnUntilStopped) {
    AudioSource* s = NewSource(count_, true);
    s->Play();
    engine_.RunFrames(90);  // three lengths
    EXPECT_TRUE(s->IsPlaying());
    // 90 frames are 1.5 s, three times 0.5 s, so the position has wrapped back to the start.
    EXPECT_NEAR(s->Time(), 0.0f, 1e-3);
    s->Stop();
    EXPECT_FALSE(s->IsPlaying());
}

TEST_F(AudioTest, OneShotsOverlapWithoutChangingTheSourceClip) {
    AudioSource* s = NewSource(nullptr);
    s->PlayOneShot(click_);
    engine_.RunFrames(3);
    s->PlayOneShot(count_, 0.5f);
    EXPECT_EQ(s->Clip(), nullptr);
    engine_.RunFrames(10);  // the click is over, the count still sounds
    EXPECT_TRUE(s->IsPlaying());
    // The count began at frame 3 and lasts 30 frames, so it ends at frame 33, which is where this
    // run stops: 3 + 10 + 20.
    engine_.RunFrames(20);
    EXPECT_FALSE(s->IsPlaying());
    ASSERT_EQ(AudioLog::Entries().size(), 2u);
    EXPECT_TRUE(AudioLog::Entries()[1].oneShot);
    EXPECT_FLOAT_EQ(AudioLog::Entries()[1].volume, 0.5f);
}

TEST_F(AudioTest, PlayLogSaysWhatPlayedWhenOnWhichSourceAndWhetherItWasHeard) {
    GameObject* captain = GameObject::Create("Captain");
    auto* listener = captain->AddComponent<AudioListener>();
    // Moves off frame 0 so that the frame and time in the log have values worth checking.
    engine_.RunFrames(2);
    AudioSource* muted = NewSource(click_);
    muted->SetMute(true);
    muted->Play();
    engine_.Step();
    AudioSource* music = NewSource(AudioClip::Load("Audio/Music/Track"), true);
    music->Play();
    // Disabling the listener is enough to make the next play unheard, though its source is not
    // muted.
    listener->SetEnabled(false);
    NewSource(click_)->Play();

    const auto& log = AudioLog::Entries();
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[0].clip, "Audio/Effect/Click");
    EXPECT_EQ(log[0].source, "AudioManager");
    // All these sources sit on one object and share its name; the instance id tells them apart.
    EXPECT_EQ(log[0].sourceId, muted->InstanceId());
    EXPECT_EQ(log[0].frame, 2);
    EXPECT_NEAR(log[0].time, 2 * kFrame, 1e-5);
    EXPECT_TRUE(log[0].muted);
    EXPECT_FALSE(log[0].heard);
    EXPECT_EQ(log[1].clip, "Audio/Music/Track");
    EXPECT_TRUE(log[1].loop);
    EXPECT_TRUE(log[1].heard);
    EXPECT_EQ(log[1].frame, 3);
    EXPECT_FALSE(log[2].heard);  // no listener left
    // Finds entries by the clip's short name, though they store the full path. The muted play and
    // the unheard one both count.
    EXPECT_EQ(AudioLog::Of("Click").size(), 2u);
    AudioLog::Clear();
    EXPECT_TRUE(AudioLog::Entries().empty());
}

TEST_F(AudioTest, DisabledSourceDoesNotPlayAndDisablingStopsIt) {
    AudioSource* s = NewSource(count_, true);
    s->SetEnabled(false);
    s->Play();
    EXPECT_FALSE(s->IsPlaying());
    // A refused play leaves no log entry, unlike a muted one, which is logged as not heard.
    EXPECT_TRUE(AudioLog::Entries().empty());
    s->SetEnabled(true);
    s->Play();
    // Deactivating the object stops the source although the component itself stays enabled.
    manager_->SetActive(false);
    EXPECT_FALSE(s->IsPlaying());
}

TEST_F(AudioTest, DestroyedSourceLeavesThePhaseQuietly) {
    AudioSource* s = NewSource(count_, true);
    s->Play();
    Destroy(manager_);
    engine_.RunFrames(3);
    // This test loads neither bad entry by name, so the errors show that the whole manifest is
    // checked when it is read.
    EXPECT_EQ(Debug::Errors().size(), 2u);  // the two bad manifest entries only
}

TEST(AudioManifest, ShippedClipsAllLoadWithLengths) {
    // The assets path is left at its default, which is what points this engine at the shipped
    // manifest.
    EngineConfig c;
    c.logEcho = false;
    Engine engine(c);
    auto click = AudioClip::Load("Audio/Effect/SmallButton");
    ASSERT_TRUE(click);
    EXPECT_GT(click->Length(), 0);
    EXPECT_TRUE(AudioClip::Load("Audio/Music/BGM1"));
    EXPECT_TRUE(Debug::Errors().empty());
}

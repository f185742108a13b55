// Sounds through the audio manager on the persistent root: the player's switches on new and
// playing sources, the sweep of finished one-shots, loops stopped by kind, the music tracks,
// and kinds without a clip.
#include "services/audio_manager.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "data/player_data_manage.h"
#include "engine/engine_all.h"
#include "services/effect_sound_type.h"
#include "services_fixture.h"

namespace {

using engine::AudioLog;
using engine::AudioSource;

// Sources() counts the audio sources on the manager's own object, whatever they are for, so tests
// compare against a count taken before they play anything.
class Audio : public testing_support::ServicesTest {
  protected:
    // Dereferences the instance without a check, so it may be used only once the fixture has built
    // the services.
    AudioManager& M() { return *AudioManager::_instance; }
    PlayerSaveData& Profile() { return PlayerDataManage::_instance->_save_data; }
    int Sources() {
        return static_cast<int>(M().GetGameObject()->GetComponents<AudioSource>().size());
    }
};

TEST(AudioClips, TheManifestNamesAClipForEveryKindButNoneAndEveryTrack) {
    engine::Engine e(testing_support::QuietConfig());
    std::set<std::string> named;
    for (const std::string& path : engine::Resources::AssetPaths("Audio/Clips")) named.insert(path);
    // Starts at 1 to leave out None, whose path must fail to load at the end of the test.
    for (int i = 1; i < kEffectSoundTypeCount; ++i) {
        // A clip is found by the name of its kind: kind 27 is SmallButton, which gives
        // Audio/Effect/SmallButton. Renaming a kind therefore means renaming its clip.
        std::string path = std::string(AudioManager::kEffectFolder) +
                           std::string(EffectSoundTypeName(static_cast<EffectSoundType>(i)));
        EXPECT_TRUE(engine::AudioClip::Load(path)) << path;
    }
    // The bound is written out, so a ninth track would not be covered until it is raised.
    for (int t = 1; t <= 8; ++t) {
        std::string path = std::string(AudioManager::kMusicFolder) +
                           AudioManager::TrackName(static_cast<BackGroundMusicType>(t));
        EXPECT_TRUE(engine::AudioClip::Load(path)) << path;
    }
    EXPECT_FALSE(engine::AudioClip::Load("Audio/Effect/None"));
}

TEST(AudioClips, KindsAreNumberedInTheirListOrder) {
    // The numbers are pinned at several places in the list: a kind inserted before one of them
    // shifts it and fails here. 99, one past OpenMatter, has an empty name.
    EXPECT_EQ(static_cast<int>(EffectSoundType::SmallButton), 27);
    EXPECT_EQ(static_cast<int>(EffectSoundType::CountEffect), 29);
    EXPECT_EQ(static_cast<int>(EffectSoundType::RoleSNIPERSkill), 66);
    EXPECT_EQ(static_cast<int>(EffectSoundType::OpenMatter), 98);
    EXPECT_EQ(EffectSoundTypeName(EffectSoundType::挥舞风声_大), "挥舞风声_大");
    EXPECT_EQ(EffectSoundTypeName(static_cast<EffectSoundType>(99)), "");
}

TEST_F(Audio, AOneShotWithSoundOffIsMutedAndTheFirstSweepAfterItsEndDestroysIt) {
    Profile().is_Sound = 0;
    int before = Sources();
    M().PlayEffecctSound(EffectSoundType::SmallButton, false);  // 0.2 s
    // A muted play is still logged, so the switch silences the source but does not keep it from
    // starting.
    auto plays = AudioLog::Of("Audio/Effect/SmallButton");
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_TRUE(plays[0].muted);
    EXPECT_FALSE(plays[0].loop);
    ASSERT_EQ(M().AwaitClearPool.size(), 1u);
    EXPECT_EQ(Sources(), before + 1);
    // The sweep runs 0.1 s after the start and then every 2 s: the clip still played at the
    // first run, so the second one (2.1 s) takes it.
    StepSeconds(2.0f);
    // At 2.0 s just the run at 0.1 s has happened. The clip ended at 0.2 s, yet its source waits
    // in the pool.
    EXPECT_EQ(M().AwaitClearPool.size(), 1u);
    StepSeconds(0.2f);
    EXPECT_TRUE(M().AwaitClearPool.empty());
    // The sweep takes the source out of the pool at once, while the component leaves the object
    // with the next step.
    Step();
    EXPECT_EQ(Sources(), before);
}

TEST_F(Audio, TheSweepWaitsWhileGameTimeIsStopped) {
    M().PlayEffecctSound(EffectSoundType::SmallButton, false);
    engine::Time::SetTimeScale(0);
    // On a clock that ignored the time scale, sweeps would fall at 0.1, 2.1 and 4.1 s within these
    // five seconds and empty the pool.
    StepSeconds(5);
    EXPECT_EQ(M().AwaitClearPool.size(), 1u);
    engine::Time::SetTimeScale(1);
    StepSeconds(2.1f);
    EXPECT_TRUE(M().AwaitClearPool.empty());
}

TEST_F(Audio, NoneAndBGM1BothPlayBGM1AndTheOtherTracksThemselves) {
    // 42 is no track, and like None it falls back to BGM1.
    struct Case {
        BackGroundMusicType asked;
        const char* clip;
    } cases[] = {{BackGroundMusicType::None, "Audio/Music/BGM1"},
                 {BackGroundMusicType::BGM1, "Audio/Music/BGM1"},
                 {BackGroundMusicType::BGM_ChooseLevel, "Audio/Music/BGM_ChooseLevel"},
                 {BackGroundMusicType::BGM_BossFight, "Audio/Music/BGM_BossFight"},
                 {BackGroundMusicType::BGM6, "Audio/Music/BGM6"},
                 {static_cast<BackGroundMusicType>(42), "Audio/Music/BGM1"}};
    for (const Case& c : cases) {
        // With the log emptied, a count of one shows that changing the track starts exactly one
        // play.
        AudioLog::Clear();
        M().InitBGMusic(c.asked);
        ASSERT_EQ(AudioLog::Entries().size(), 1u);
        EXPECT_EQ(AudioLog::Entries()[0].clip, c.clip) << static_cast<int>(c.asked);
        EXPECT_TRUE(AudioLog::Entries()[0].loop);
        EXPECT_TRUE(M().BG_audiosourse->IsPlaying());
    }
}

TEST_F(Audio, MusicMutedBySwitchChangeStaysMutedForANewTrackWhileTheProfileSaysOn) {
    M().InitBGMusic(BackGroundMusicType::BGM2);
    EXPECT_FALSE(M().BG_audiosourse->Mute());
    M().OnBackGroundMusicSettingChange(0);
    EXPECT_TRUE(M().BG_audiosourse->Mute());
    // The switch change mutes the source but does not write the profile. The new track below stays
    // muted although the profile still says on, so the source's own mute state has to survive the
    // change of clip.
    ASSERT_EQ(Profile().is_Music, 1);
    M().InitBGMusic(BackGroundMusicType::BGM3);
    EXPECT_TRUE(M().BG_audiosourse->Mute());
    AudioLog::Clear();
    M().OnBackGroundMusicSettingChange(1);
    EXPECT_FALSE(M().BG_audiosourse->Mute());
    // The track restarts from its beginning.
    ASSERT_EQ(AudioLog::Entries().size(), 1u);
    EXPECT_EQ(AudioLog::Entries()[0].clip, "Audio/Music/BGM3");
    EXPECT_FLOAT_EQ(M().BG_audiosourse->Time(), 0);
}

TEST_F(Audio, MusicSwitchedOffInTheProfileMutesANewTrack) {
    Profile().is_Music = 0;
    M().InitBGMusic(BackGroundMusicType::BGM_ChooseLevel);
    EXPECT_TRUE(M().BG_audiosourse->Mute());
    // The muted track runs on silently; muting does not stop it.
    EXPECT_TRUE(M().BG_audiosourse->IsPlaying());
}

TEST_F(Audio, SoundSwitchChangesMuteAndUnmuteLoopsAndOneShotsThatPlay) {
    M().PlayEffecctSound(EffectSoundType::CountEffect, true);
    M().PlayEffecctSound(EffectSoundType::Victory, false);
    ASSERT_EQ(M().AudioSourceLoops.size(), 1u);
    AudioSource* loop = M().AudioSourceLoops[0].AudioSourceloop.Get();
    // The one-shot just started is the last entry of the pool.
    AudioSource* shot = M().AwaitClearPool.back().Get();
    M().OnEffectSoundSettingChange(0);
    EXPECT_TRUE(loop->Mute());
    EXPECT_TRUE(shot->Mute());
    M().OnEffectSoundSettingChange(1);
    EXPECT_FALSE(loop->Mute());
    EXPECT_FALSE(shot->Mute());
    // Loops are kept in their own list, so the sweeps during these seconds pass them by. The
    // one-shot's pointer is not read after this point, because a sweep may have destroyed its
    // source.
    StepSeconds(5);
    EXPECT_TRUE(loop->IsPlaying()) << "a loop plays until it is stopped";
}

TEST_F(Audio, StoppingALoopEndsTheOldestOfItsKindAndAKindWithoutALoopChangesNothing) {
    // Stopping before any loop exists must simply return.
    M().StopLoopAudioSound(EffectSoundType::CountEffect);
    int before = Sources();
    M().PlayEffecctSound(EffectSoundType::CountEffect, true);
    M().PlayEffecctSound(EffectSoundType::AirPlane, true);
    M().PlayEffecctSound(EffectSoundType::CountEffect, true);
    // References are held because the list changes below and because a Ref turns false once its
    // object is destroyed, which a plain pointer could not show. Index 2 is the second
    // CountEffect, as loops are listed in the order they started.
    engine::Ref<AudioSource> first = M().AudioSourceLoops[0].AudioSourceloop;
    engine::Ref<AudioSource> second = M().AudioSourceLoops[2].AudioSourceloop;
    M().StopLoopAudioSound(EffectSoundType::CountEffect);
    // The source falls silent at once but is destroyed only by the step further down.
    EXPECT_FALSE(first->IsPlaying());
    EXPECT_TRUE(second->IsPlaying());
    ASSERT_EQ(M().AudioSourceLoops.size(), 2u);
    // With the first entry removed, AirPlane moves from index 1 to index 0.
    EXPECT_EQ(M().AudioSourceLoops[0].EffectSoundTypeLoop, EffectSoundType::AirPlane);
    Step();
    EXPECT_FALSE(first);
    // Three loops were started and one is gone, which leaves two more than before.
    EXPECT_EQ(Sources(), before + 2);
    M().StopLoopAudioSound(EffectSoundType::Victory);
    EXPECT_EQ(M().AudioSourceLoops.size(), 2u);
}

TEST_F(Audio, AnEffectOnTheCallersSourcePlaysOnceAndIsNotKept) {
    auto* voice = engine::GameObject::Create("Zombie")->AddComponent<AudioSource>();
    // Set beforehand so that the check below proves the call turns looping off.
    voice->SetLoop(true);
    Profile().is_Sound = 0;
    M().PlayEffecctSound(EffectSoundType::Enemy_attack, voice);
    EXPECT_EQ(voice->Clip()->Path(), "Audio/Effect/Enemy_attack");
    EXPECT_FALSE(voice->Loop());
    EXPECT_TRUE(voice->Mute());
    EXPECT_TRUE(voice->IsPlaying());
    // The caller's source stays out of the pool, so the sweep will not destroy it.
    EXPECT_TRUE(M().AwaitClearPool.empty());
}

// Every kind plays its own clip; the kind without one plays nothing, warns once and lets the
// caller go on.
TEST_F(Audio, EveryKindPlaysItsClipAndAKindWithoutOneWarnsAndPlaysNothing) {
    for (int i = 1; i < kEffectSoundTypeCount; ++i) {
        auto kind = static_cast<EffectSoundType>(i);
        AudioLog::Clear();
        M().PlayEffecctSound(kind, false);
        ASSERT_EQ(AudioLog::Entries().size(), 1u) << EffectSoundTypeName(kind);
        EXPECT_EQ(AudioLog::Entries()[0].clip,
                  std::string("Audio/Effect/") + std::string(EffectSoundTypeName(kind)));
    }
    AudioLog::Clear();
    // The pool still holds the one-shots of the loop above, since no step has run, so its size is
    // compared instead of expecting it empty.
    size_t pool = M().AwaitClearPool.size();
    M().PlayEffecctSound(EffectSoundType::None, false);
    M().PlayEffecctSound(EffectSoundType::None, true);
    M().PlayEffecctSound(static_cast<EffectSoundType>(120), false);
    EXPECT_TRUE(AudioLog::Entries().empty());
    EXPECT_EQ(M().AwaitClearPool.size(), pool);
    EXPECT_TRUE(M().AudioSourceLoops.empty());
    int warnings = 0;
    for (const auto& e : engine::Debug::Entries())
        if (e.level == engine::LogLevel::Warning &&
            e.text.find("no clip for the effect sound None") != std::string::npos)
            ++warnings;
    // None was asked for twice, as a one-shot and as a loop, yet warned once. The unknown kind 120
    // is reported by its number.
    EXPECT_EQ(warnings, 1);
    EXPECT_TRUE(engine::Debug::Contains("(120)"));
}

}  // namespace

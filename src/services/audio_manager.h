// Plays every sound of the game: one-shot and looping effect sounds by kind and one music
// track, each muted or not by the player's sound and music switches.
#pragma once

#include <set>
#include <unordered_map>
#include <vector>

#include "data/back_ground_music_type.h"
#include "engine/audio/audio_source.h"
#include "engine/core/behaviour.h"
#include "services/back_gorund_music_stuct.h"
#include "services/effect_audio_stuct.h"
#include "services/effect_audio_stuct_loop.h"
#include "services/effect_sound_type.h"

class AudioManager : public engine::Behaviour {
  public:
    static engine::Ref<AudioManager> _instance;

    // Clip paths of the manifest: "Audio/Effect/<kind>" and "Audio/Music/<track>".
    static constexpr const char* kEffectFolder = "Audio/Effect/";
    static constexpr const char* kMusicFolder = "Audio/Music/";

    // Clip tables, filled when the object is made (`LoadClipTables`).
    std::vector<EffectAudioStuct> effectAudioStuct;
    std::vector<BackGorundMusicStuct> BackGroundMusicClips;
    engine::Ref<engine::AudioSource> BG_audiosourse;

    // Built from the tables when the object starts.
    std::unordered_map<EffectSoundType, EffectAudioStuct> EffectSoundDic;
    std::unordered_map<BackGroundMusicType, BackGorundMusicStuct> BackGroundMusicDic;

    std::vector<engine::Ref<engine::AudioSource>> AwaitClearPool;  // one-shots until swept
    std::vector<EffectAudioStuctLoop> AudioSourceLoops;

    // Fills the clip tables from the clip manifest: a record for every kind and track.
    void LoadClipTables();

    // One effect on a new source of its own; looping ones play until StopLoopAudioSound.
    void PlayEffecctSound(EffectSoundType effectSoundType, bool bLoop);
    // One effect on the caller's source, never looping.
    void PlayEffecctSound(EffectSoundType effectSoundType, engine::AudioSource* TargetAudio);
    // Stops the oldest looping source of that kind.
    void StopLoopAudioSound(EffectSoundType effectSoundType);
    void InitBGMusic(BackGroundMusicType BGIndex);
    // 1: audible, anything else: muted.
    void OnEffectSoundSettingChange(int IsMute);
    void OnBackGroundMusicSettingChange(int IsMute);
    // Destroys the one-shot sources that have finished.
    void ClearAwaitPool();

    // The name of a track as in its clip path ("BGM1"); empty outside the list.
    static const char* TrackName(BackGroundMusicType track);

    ENGINE_METHODS(AudioManager, Behaviour, ENGINE_METHOD(AudioManager, ClearAwaitPool))

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    // The clip to play for a kind, none (warned once per kind) when it has none.
    engine::AudioClipRef PickClip(EffectSoundType effectSoundType);
    static bool SoundOff();
    static bool MusicOff();
    std::set<EffectSoundType> warned_;
};

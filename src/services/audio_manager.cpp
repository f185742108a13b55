/*
 * Plays effect sounds and one music track from clip tables that are loaded first and turned into
 * lookup maps when the object starts. An effect request picks a clip and starts it either on a
 * source added to this object or on one the caller passes in. Sources added here are kept in one
 * of two lists: one-shots wait for a repeating sweep, loops wait for a stop by kind. The player's
 * switches are read from the saved profile as a sound starts, and the two setting-change methods
 * apply a later switch to the sources held here.
 */
#include "services/audio_manager.h"

#include <algorithm>
#include <string>

#include "data/instance_field.h"
#include "data/player_data_manage.h"
#include "engine/core/game_object.h"
#include "engine/log/debug.h"
#include "engine/math/random.h"

engine::Ref<AudioManager> AudioManager::_instance;

namespace {
// The tracks LoadClipTables loads. `None` is left out because it has no clip; a track missing here
// gets no record, so InitBGMusic would only log a warning for it.
constexpr BackGroundMusicType kTracks[] = {BackGroundMusicType::BGM_ChooseLevel,
                                           BackGroundMusicType::BGM_BossFight,
                                           BackGroundMusicType::BGM1,
                                           BackGroundMusicType::BGM2,
                                           BackGroundMusicType::BGM3,
                                           BackGroundMusicType::BGM4,
                                           BackGroundMusicType::BGM5,
                                           BackGroundMusicType::BGM6};
}  // namespace

// The names double as file names: "Audio/Music/" plus "BGM1" loads "Audio/Music/BGM1", so a
// changed string here changes which clip is loaded.
const char* AudioManager::TrackName(BackGroundMusicType track) {
    switch (track) {
        case BackGroundMusicType::None:
            return "None";
        case BackGroundMusicType::BGM_ChooseLevel:
            return "BGM_ChooseLevel";
        case BackGroundMusicType::BGM_BossFight:
            return "BGM_BossFight";
        case BackGroundMusicType::BGM1:
            return "BGM1";
        case BackGroundMusicType::BGM2:
            return "BGM2";
        case BackGroundMusicType::BGM3:
            return "BGM3";
        case BackGroundMusicType::BGM4:
            return "BGM4";
        case BackGroundMusicType::BGM5:
            return "BGM5";
        case BackGroundMusicType::BGM6:
            return "BGM6";
    }
    return "";
}

void AudioManager::Awake() {
    if (!InstanceField::Publish(_instance, this)) return;
    AudioSourceLoops.clear();
}

void AudioManager::OnDestroy() {
    InstanceField::Clear(_instance, this);
}

// Copies the tables into maps keyed by kind, so LoadClipTables must have run by now and later
// edits to the vectors do not reach playback. If two records share a kind, the later one wins.
// Until this has run the maps are empty and requests find no clip.
void AudioManager::Start() {
    EffectSoundDic.clear();
    for (const auto& record : effectAudioStuct) EffectSoundDic[record.ClipType] = record;
    BackGroundMusicDic.clear();
    for (const auto& record : BackGroundMusicClips) BackGroundMusicDic[record.ClipType] = record;
    // The method is given by name and must match the ENGINE_METHOD entry in the header. The first
    // sweep comes after 0.1 s, then one every 2 s.
    InvokeRepeating("ClearAwaitPool", 0.1f, 2.0f);
}

void AudioManager::LoadClipTables() {
    effectAudioStuct.clear();
    // Relies on the effect kinds being numbered from 0 without gaps up to kEffectSoundTypeCount -
    // 1.
    for (int i = 0; i < kEffectSoundTypeCount; ++i) {
        EffectAudioStuct record;
        record.ClipType = static_cast<EffectSoundType>(i);
        std::string path =
            std::string(kEffectFolder) + std::string(EffectSoundTypeName(record.ClipType));
        // A kind whose clip fails to load still gets a record, with an empty clip list, which
        // PickClip treats as silent.
        if (auto clip = engine::AudioClip::Load(path)) record.audioClip.push_back(clip);
        effectAudioStuct.push_back(std::move(record));
    }
    BackGroundMusicClips.clear();
    for (BackGroundMusicType track : kTracks) {
        BackGorundMusicStuct record;
        record.ClipType = track;
        record.audioClip = engine::AudioClip::Load(std::string(kMusicFolder) + TrackName(track));
        BackGroundMusicClips.push_back(std::move(record));
    }
}

// Without a profile the sound counts as on; only a stored 0 turns it off.
bool AudioManager::SoundOff() {
    return PlayerDataManage::_instance && PlayerDataManage::_instance->_save_data.is_Sound == 0;
}

bool AudioManager::MusicOff() {
    return PlayerDataManage::_instance && PlayerDataManage::_instance->_save_data.is_Music == 0;
}

engine::AudioClipRef AudioManager::PickClip(EffectSoundType effectSoundType) {
    auto it = EffectSoundDic.find(effectSoundType);
    // A kind with no record and a kind with an empty clip list are handled alike. The insert into
    // `warned_` succeeds only the first time, so a sound requested many times logs once.
    if (it == EffectSoundDic.end() || it->second.audioClip.empty()) {
        // A kind without a clip is silent; the caller goes on.
        if (warned_.insert(effectSoundType).second)
            engine::Debug::LogWarning(engine::Concat("AudioManager: no clip for the effect sound ",
                                                     EffectSoundTypeName(effectSoundType), " (",
                                                     static_cast<int>(effectSoundType), ")"));
        return nullptr;
    }
    const auto& clips = it->second.audioClip;
    // One clip needs no draw, which keeps the shared random sequence independent of sound.
    size_t index =
        clips.size() == 1
            ? 0
            : static_cast<size_t>(engine::Random::Range(0, static_cast<int>(clips.size())));
    return clips[index];
}

// Each call adds a new source, so overlapping effects do not cut one another off. With sound off
// the source still plays, muted, so switching sound on midway makes the rest audible. The source
// goes into exactly one list, and that list decides who destroys it: ClearAwaitPool or
// StopLoopAudioSound.
void AudioManager::PlayEffecctSound(EffectSoundType effectSoundType, bool bLoop) {
    engine::AudioClipRef clip = PickClip(effectSoundType);
    if (!clip) return;
    auto* source = GetGameObject()->AddComponent<engine::AudioSource>();
    source->SetClip(clip);
    source->SetLoop(bLoop);
    if (SoundOff()) source->SetMute(true);
    source->Play();
    if (bLoop)
        AudioSourceLoops.push_back({effectSoundType, engine::Ref<engine::AudioSource>(source)});
    else
        AwaitClearPool.emplace_back(source);
}

// The caller keeps ownership: the source enters neither list, so the sweep never destroys it. Its
// previous clip is replaced.
void AudioManager::PlayEffecctSound(EffectSoundType effectSoundType,
                                    engine::AudioSource* TargetAudio) {
    if (!TargetAudio) return;
    engine::AudioClipRef clip = PickClip(effectSoundType);
    if (!clip) return;
    TargetAudio->SetClip(clip);
    TargetAudio->SetLoop(false);
    if (SoundOff()) TargetAudio->SetMute(true);
    TargetAudio->Play();
}

// New loops are appended, so the first match is the oldest. Two loops of one kind need two calls
// to fall silent.
void AudioManager::StopLoopAudioSound(EffectSoundType effectSoundType) {
    auto it = std::find_if(
        AudioSourceLoops.begin(), AudioSourceLoops.end(),
        [&](const EffectAudioStuctLoop& l) { return l.EffectSoundTypeLoop == effectSoundType; });
    if (it == AudioSourceLoops.end()) return;
    // The source may already be gone; its entry is erased either way, so a dead entry cannot block
    // the next stop of that kind.
    if (engine::AudioSource* source = it->AudioSourceloop.Get()) {
        source->SetLoop(false);
        source->Stop();
        engine::Destroy(source);
    }
    AudioSourceLoops.erase(it);
}

void AudioManager::ClearAwaitPool() {
    // Returning true drops the entry. Sources destroyed elsewhere are dropped, playing ones stay,
    // and finished ones are destroyed first. A one-shot that ends just after a sweep therefore
    // lingers for about 2 s.
    std::erase_if(AwaitClearPool, [](const engine::Ref<engine::AudioSource>& s) {
        engine::AudioSource* source = s.Get();
        if (!source) return true;
        if (source->IsPlaying()) return false;
        engine::Destroy(source);
        return true;
    });
}

// `None` and values outside the list fall back to BGM1. If the source or clip is missing, it
// returns before touching the source, so whatever was playing goes on.
void AudioManager::InitBGMusic(BackGroundMusicType BGIndex) {
    BackGroundMusicType track = BackGroundMusicType::BGM1;
    switch (BGIndex) {
        case BackGroundMusicType::BGM_ChooseLevel:
        case BackGroundMusicType::BGM_BossFight:
        case BackGroundMusicType::BGM2:
        case BackGroundMusicType::BGM3:
        case BackGroundMusicType::BGM4:
        case BackGroundMusicType::BGM5:
        case BackGroundMusicType::BGM6:
            track = BGIndex;
            break;
        default:
            break;
    }
    engine::AudioSource* source = BG_audiosourse.Get();
    auto it = BackGroundMusicDic.find(track);
    if (!source || it == BackGroundMusicDic.end() || !it->second.audioClip) {
        engine::Debug::LogWarning(
            engine::Concat("AudioManager: no clip for the music ", TrackName(track)));
        return;
    }
    source->SetClip(it->second.audioClip);
    if (MusicOff()) source->SetMute(true);
    source->SetLoop(true);
    source->Play();
}

// Despite its name, the argument is 1 for audible: 0 gives `mute` = true. Sources are muted rather
// than stopped, so a running loop is heard again once sound is switched back on.
void AudioManager::OnEffectSoundSettingChange(int IsMute) {
    bool mute = IsMute != 1;
    for (auto& s : AwaitClearPool)
        if (engine::AudioSource* source = s.Get()) source->SetMute(mute);
    for (auto& l : AudioSourceLoops)
        if (engine::AudioSource* source = l.AudioSourceloop.Get()) source->SetMute(mute);
}

void AudioManager::OnBackGroundMusicSettingChange(int IsMute) {
    engine::AudioSource* source = BG_audiosourse.Get();
    if (!source) return;
    source->SetMute(IsMute != 1);
    // Before any track was chosen there is nothing to restart.
    if (source->Clip()) source->Play();
}

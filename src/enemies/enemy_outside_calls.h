// The enemy side's calls into audio and the device settings, and the trace of every call the
// enemy side makes outside itself (these and its doors to the battle screen and the rewards),
// which tests read. Each function is the one place its call is made; its comment names the
// call it stands for.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/back_ground_music_type.h"
#include "data/role_type.h"
#include "engine/engine.h"
#include "engine/log/bounded_record.h"
#include "engine/math/vector.h"
#include "services/effect_sound_type.h"

namespace engine {
class AudioSource;
class GameObject;
class Transform;
}  // namespace engine

// The recent calls made in this engine, oldest first (as many as the engine's record limit).
class EnemyCallTrace : public engine::System {
  public:
    struct Entry {
        std::string call;
        std::string detail;
        float gameTime = 0;
    };
    static void Note(std::string call, std::string detail = {});
    static const engine::BoundedRecord<Entry>& Entries();
    static int Count(std::string_view call);
    static void Clear();

  private:
    engine::BoundedRecord<Entry> entries_{engine::Engine::Current().Config().recordLimit};
};

namespace EnemyOutsideCalls {

// Audio: AudioManager._instance.InitBGMusic(music)
void InitBGMusic(BackGroundMusicType music);
// AudioManager._instance.PlayEffecctSound(effect, false)
void PlayEffectSound(EffectSoundType effect);
// AudioManager._instance.PlayEffecctSound(effect, true): plays until StopLoopSound.
void PlayLoopEffectSound(EffectSoundType effect);
// AudioManager._instance.StopLoopAudioSound(effect)
void StopLoopSound(EffectSoundType effect);
// AudioManager._instance.PlayEffecctSound(effect, source), on an enemy's own audio source.
void PlayEffectSoundOn(EffectSoundType effect, engine::AudioSource* source);

// Device settings: InitDeviceSetting._instance.bOpenBlood (true on every run).
bool OpenBlood();

}  // namespace EnemyOutsideCalls

// The battle's calls into the screen toolkit, audio and the platform bridge. Each function is
// the one place its call is made; the comment names the call it stands for. Without the object
// a call does nothing and a query answers what the game shows when that object is absent.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "data/back_ground_music_type.h"

namespace engine {
class AudioSource;
}  // namespace engine

namespace NeighbourCalls {

// Services.
void SetGameStateGaming();
void CloseLoad();
int64_t GameingCoin();
void InitBGMusic(BackGroundMusicType music);
void PlayEffectSound(int effect_sound, bool loop);
void PlayEffectSoundOn(int effect_sound, engine::AudioSource* source);

// Platform.
bool HasSDK();
void LogEvent(const std::string& eventId, const std::map<std::string, std::string>& lable);
void StartLevel(const std::string& level);
void OutLevel(const std::string& level, int code);

}  // namespace NeighbourCalls

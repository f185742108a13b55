/*
 * Passes the battle's requests on to the UI, audio and platform singletons, testing for each one
 * at the moment of the call. Nothing is queued: a request made while its object is absent is
 * dropped and not made up later.
 */
#include "battle/neighbour_calls.h"

#include "platform/sdk_fuc.h"
#include "services/audio_manager.h"
#include "services/ui_data_manger.h"

namespace NeighbourCalls {

// Services.
void SetGameStateGaming() {
    if (UIDataManger::_UIDataManger) UIDataManger::_UIDataManger->gameState = GameState::Gaming;
}
void CloseLoad() {
    if (UIDataManger::_UIDataManger) UIDataManger::_UIDataManger->CloseLoad();
}
int64_t GameingCoin() {
    // A result of 0 can mean no coins or no UI data manager.
    return UIDataManger::_UIDataManger ? UIDataManger::_UIDataManger->gameing_coin : 0;
}
void InitBGMusic(BackGroundMusicType music) {
    if (AudioManager::_instance) AudioManager::_instance->InitBGMusic(music);
}
// The sound travels as a plain int and becomes an EffectSoundType here. The cast checks nothing,
// so the caller's number has to match a value of that enum.
void PlayEffectSound(int effect_sound, bool loop) {
    if (AudioManager::_instance)
        AudioManager::_instance->PlayEffecctSound(static_cast<EffectSoundType>(effect_sound), loop);
}
void PlayEffectSoundOn(int effect_sound, engine::AudioSource* source) {
    if (AudioManager::_instance)
        AudioManager::_instance->PlayEffecctSound(static_cast<EffectSoundType>(effect_sound),
                                                  source);
}

// Platform.
bool HasSDK() {
    // Lets a caller learn whether the bridge exists, which the calls below do not report.
    return static_cast<bool>(SDKFuc::instance);
}
void LogEvent(const std::string& eventId, const std::map<std::string, std::string>& lable) {
    if (SDKFuc::instance) SDKFuc::instance->LogEvent(eventId, lable);
}
void StartLevel(const std::string& level) {
    if (SDKFuc::instance) SDKFuc::instance->StartLevel(level);
}
void OutLevel(const std::string& level, int code) {
    if (SDKFuc::instance) SDKFuc::instance->OutLevel(level, code);
}

}  // namespace NeighbourCalls

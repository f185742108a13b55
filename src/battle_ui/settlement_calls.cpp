/*
 * Forwards the settlement screen's requests to the toolkit, the audio manager, the battle screen
 * and the video request. Nothing is cached here: the singletons are looked up and tested at each
 * call, so the screen can keep running when one of them is gone.
 */
#include "battle_ui/settlement_calls.h"

#include "battle_ui/animation_event.h"
#include "battle_ui/gaming_ui_control.h"
#include "platform/rewarded_video_request.h"
#include "services/audio_manager.h"
#include "services/ui_data_manger.h"

namespace SettlementCalls {

namespace {
UIDataManger* Toolkit() {
    return UIDataManger::_UIDataManger.Get();
}
}  // namespace

std::string UnitConversion(int64_t number) {
    // Static on the toolkit class, so numbers are still formatted when no toolkit instance exists.
    return UIDataManger::UnitConversion(static_cast<float>(number));
}
int64_t GameingCoin() {
    return Toolkit() ? Toolkit()->gameing_coin : 0;
}
void SetLastGame(int state, int stage_id) {
    if (!Toolkit()) return;
    Toolkit()->_last_gamestate = state;
    Toolkit()->_last_levelid = stage_id;
}
void AddTriggersListenerLight(engine::GameObject* obj) {
    if (Toolkit() && obj) Toolkit()->AddTriggersListenerLight(obj, false);
}
void ButtonScale(engine::GameObject* obj) {
    if (Toolkit() && obj) Toolkit()->ButtonScale(obj);
}
void InitLoad(const std::string& scene) {
    if (Toolkit()) Toolkit()->InitLoad(scene);
}
// The kind is cast without a range check, so callers must pass a number that EffectSoundType
// defines.
void PlayEffectSound(int kind, bool loop) {
    if (AudioManager::_instance)
        AudioManager::_instance->PlayEffecctSound(static_cast<EffectSoundType>(kind), loop);
}
void StopLoopAudioSound(int kind) {
    if (AudioManager::_instance)
        AudioManager::_instance->StopLoopAudioSound(static_cast<EffectSoundType>(kind));
}
void HideBattleCoinAndEndBar() {
    GamingUIControl* ui = GamingUIControl::_GamingUIControl.Get();
    if (!ui) return;
    // The two objects are tested apart, so a missing coin display does not keep the end bar on
    // screen.
    if (ui->coin_display) ui->coin_display->SetActive(false);
    if (ui->gameover_progress_parent) ui->gameover_progress_parent->SetActive(false);
}
bool RequestVideo(const std::string& type, std::function<void()> granted,
                  std::function<void()> failed) {
    return RewardedVideoRequest::Request(type, std::move(granted), std::move(failed));
}
bool RequestBetterRewardVideo(std::function<void()> granted, std::function<void()> failed) {
    return RequestVideo("BetterReward", std::move(granted), std::move(failed));
}
void AddAnimationRelay(engine::GameObject* obj) {
    // An object that already carries a relay keeps that one, so repeated calls do not stack
    // several on it.
    if (obj && !obj->GetComponent<AnimationEvent>()) obj->AddComponent<AnimationEvent>();
}

}  // namespace SettlementCalls

#include "battle_ui/settlement_calls.h"

#include "engine/log/debug.h"

namespace SettlementCalls {

std::string UnitConversion(int64_t number) {
    // UIDataManger.UnitConversion(number)
    return std::to_string(number);
}
int64_t GameingCoin() {
    // UIDataManger._UIDataManger.gameing_coin
    return 0;
}
void SetLastGame(int /*state*/, int /*stage_id*/) {
    // UIDataManger._UIDataManger._last_gamestate = state; ._last_levelid = stage_id
}
void AddTriggersListenerLight(engine::GameObject* /*obj*/) {
    // UIDataManger._UIDataManger.AddTriggersListenerLight(obj, false)
}
void ButtonScale(engine::GameObject* /*obj*/) {
    // UIDataManger._UIDataManger.ButtonScale(obj)
}
void InitLoad(const std::string& scene) {
    // UIDataManger._UIDataManger.InitLoad(scene)
    engine::Debug::Log("battle reload requested: " + scene);
}
void PlayEffectSound(int /*kind*/, bool /*loop*/) {
    // AudioManager._instance.PlayEffecctSound((EffectSoundType)kind, loop)
}
void StopLoopAudioSound(int /*kind*/) {
    // AudioManager._instance.StopLoopAudioSound((EffectSoundType)kind)
}
void HideBattleCoinAndEndBar() {
    // GamingUIControl._GamingUIControl.coin_display.SetActive(false);
    // GamingUIControl._GamingUIControl.gameover_progress_parent.SetActive(false)
}
void ClickVideoAds(const std::string& /*type*/, VideoCallback callback) {
    // CAdsManager._instance.ClickVideoAds(type, 0, callback)
    // Without the video service no placement is ready: the answer comes at once.
    if (callback) callback(2, "AdNotReady");
}
void OpenLoading() {
    // LoadADControl._instance.OpenLoading(0)
}
void CloseLoading() {
    // LoadADControl._instance.CloseLoading()
}
void OpenLoadFailed() {
    // LoadADControl._instance.OpenLoadFailed(0)
}

void AddAnimationRelay(engine::GameObject* /*obj*/) {
    // obj.AddComponent<AnimationEvent>()
}

}  // namespace SettlementCalls

// The settlement screen's calls into the screen toolkit, audio, the battle screen and the
// rewarded-video request, which are built elsewhere in the game. Each
// function is the one place its call is made; its comment names the call it stands for, so the
// class, once built, is wired here with one line. Until then a call does nothing and a query
// answers what the screen shows without that object.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace engine {
class GameObject;
}

namespace SettlementCalls {

// UIDataManger.UnitConversion(number)
std::string UnitConversion(int64_t number);
// UIDataManger._UIDataManger.gameing_coin
int64_t GameingCoin();
// UIDataManger._UIDataManger._last_gamestate = state; _last_levelid = stage id
void SetLastGame(int state, int stage_id);
// UIDataManger._UIDataManger.AddTriggersListenerLight(obj, false)
void AddTriggersListenerLight(engine::GameObject* obj);
// UIDataManger._UIDataManger.ButtonScale(obj)
void ButtonScale(engine::GameObject* obj);
// UIDataManger._UIDataManger.InitLoad(scene)
void InitLoad(const std::string& scene);

// AudioManager._instance.PlayEffecctSound((EffectSoundType)kind, loop)
void PlayEffectSound(int kind, bool loop);
// AudioManager._instance.StopLoopAudioSound((EffectSoundType)kind)
void StopLoopAudioSound(int kind);

// GamingUIControl._GamingUIControl.coin_display / gameover_progress_parent .SetActive(false)
void HideBattleCoinAndEndBar();

// RewardedVideoRequest::Request(type, granted, failed): the video behind the ad overlay, once
// at a time; false while another request waits
bool RequestVideo(const std::string& type, std::function<void()> granted,
                  std::function<void()> failed);
// RequestVideo("BetterReward", granted, failed): the better reward of every result screen
bool RequestBetterRewardVideo(std::function<void()> granted, std::function<void()> failed);

// obj.AddComponent<AnimationEvent>(): the relay of the settlement's animation events on the
// screen, a conditions row or a chest picture
void AddAnimationRelay(engine::GameObject* obj);

}  // namespace SettlementCalls

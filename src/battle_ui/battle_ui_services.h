// The battle screens' calls into the screen toolkit, audio, the video service and the ad
// overlay. Each function is the one place its call is made and names the call it stands for; a
// call whose object is absent does nothing and a query answers what the game shows without it.
// Every call is noted in the engine's call trace, which tests read.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"
#include "engine/log/bounded_record.h"
#include "engine/math/vector.h"

namespace engine {
class GameObject;
}

// The recent calls made in this engine, oldest first (as many as the engine's record limit).
class BattleUiCallTrace : public engine::System {
  public:
    struct Entry {
        std::string call;
        std::string detail;
    };
    static void Note(std::string call, std::string detail = {});
    static const engine::BoundedRecord<Entry>& Entries();
    static int Count(std::string_view call, std::string_view detail = {});

  private:
    engine::BoundedRecord<Entry> entries_{engine::Engine::Current().Config().recordLimit};
};

namespace BattleUiServices {

using VideoCallback = std::function<void(int code, const std::string& type)>;

// UIDataManger._UIDataManger.ButtonScale(pressed button)
void ButtonScale(engine::GameObject* pressed);
// UIDataManger._UIDataManger.AddTriggersListenerLight(button)
void AddTriggersListenerLight(engine::GameObject* button);
// UIDataManger._UIDataManger.gameState == GameState.Waiting
bool IsWaiting();
// UIDataManger._UIDataManger.UnitConversion(number)
std::string UnitConversion(int64_t number);
// UIDataManger._UIDataManger.ToDate(seconds, 2): "mm:ss"
std::string ToDateMinutes(float seconds);
// UIDataManger._UIDataManger.Is_FullScreen
bool IsFullScreen();
// UIDataManger._UIDataManger.InitGameingCoin()
void InitGameingCoin();
// UIDataManger._UIDataManger.AddGameingCoin(value, screen point)
void AddGameingCoin(int64_t value, engine::Vector2 screenPoint);
// UIDataManger._UIDataManger._last_levelid / _last_gamestate = 0 when the stage changed
void ResetLastGameStateFor(int stage_id);

// AudioManager._instance.PlayEffecctSound(EffectSoundType.<name>, false)
void PlayEffectSound(std::string_view name);

// CAdsManager._instance.ClickVideoAds(type, callback): the automatic ads of game flow
void ClickVideoAds(const std::string& type, VideoCallback callback);
// CAdsManager._instance.IsVideoReady(type): readiness of that placement
bool IsVideoReady(const std::string& type);
// RewardedVideoRequest::Request(type, granted, failed): a rewarded video behind the ad
// overlay, once at a time; false while another request waits
bool RequestVideo(const std::string& type, std::function<void()> granted,
                  std::function<void()> failed = {});

}  // namespace BattleUiServices

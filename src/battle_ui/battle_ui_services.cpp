/*
 * Wraps the managers the battle screens depend on, so that callers need no null checks of their
 * own. Functions that leave a trace entry write it before they look for the manager, which means
 * the entry records the request and not its success. Queries answer false when their manager is
 * absent. The trace belongs to the current engine, so without an engine notes are dropped and
 * reads see an empty record.
 */
#include "battle_ui/battle_ui_services.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/cads_manager.h"
#include "platform/rewarded_video_request.h"
#include "platform/tolvio_sdk.h"
#include "services/audio_manager.h"
#include "services/effect_sound_type.h"
#include "services/ui_data_manger.h"

namespace {
BattleUiCallTrace* Trace() {
    engine::Engine* e = engine::Engine::TryCurrent();
    return e ? &e->GetSystem<BattleUiCallTrace>() : nullptr;
}
// Entries returns a reference, so the empty answer needs an object that outlives the call.
const engine::BoundedRecord<BattleUiCallTrace::Entry> kNone;
}  // namespace

void BattleUiCallTrace::Note(std::string call, std::string detail) {
    BattleUiCallTrace* t = Trace();
    if (!t) return;
    t->entries_.push_back({std::move(call), std::move(detail)});
}

const engine::BoundedRecord<BattleUiCallTrace::Entry>& BattleUiCallTrace::Entries() {
    BattleUiCallTrace* t = Trace();
    return t ? t->entries_ : kNone;
}

// An empty detail matches any entry of that call: after notes for "BuffADD" and one other type,
// Count("RequestVideo") is 2 and Count("RequestVideo", "BuffADD") is 1.
int BattleUiCallTrace::Count(std::string_view call, std::string_view detail) {
    const auto& e = Entries();
    return static_cast<int>(std::count_if(e.begin(), e.end(), [&](const Entry& x) {
        return x.call == call && (detail.empty() || x.detail == detail);
    }));
}

namespace BattleUiServices {

void ButtonScale(engine::GameObject* pressed) {
    BattleUiCallTrace::Note("ButtonScale");
    if (UIDataManger::_UIDataManger && pressed) UIDataManger::_UIDataManger->ButtonScale(pressed);
}
void AddTriggersListenerLight(engine::GameObject* button) {
    if (UIDataManger::_UIDataManger && button)
        UIDataManger::_UIDataManger->AddTriggersListenerLight(button, false);
}
bool IsWaiting() {
    return UIDataManger::_UIDataManger &&
           UIDataManger::_UIDataManger->gameState == GameState::Waiting;
}
std::string UnitConversion(int64_t number) {
    return UIDataManger::UnitConversion(static_cast<float>(number));
}
std::string ToDateMinutes(float seconds) {
    return UIDataManger::ToDate(seconds, 2);
}
bool IsFullScreen() {
    return UIDataManger::_UIDataManger && UIDataManger::_UIDataManger->Is_FullScreen();
}
void InitGameingCoin() {
    BattleUiCallTrace::Note("InitGameingCoin");
    if (UIDataManger::_UIDataManger) UIDataManger::_UIDataManger->InitGameingCoin();
}
void AddGameingCoin(int64_t value, engine::Vector2 screenPoint) {
    BattleUiCallTrace::Note("AddGameingCoin", std::to_string(value));
    if (UIDataManger::_UIDataManger)
        UIDataManger::_UIDataManger->AddGameingCoin(value, screenPoint);
}
// Compares only; _last_levelid keeps its old value here, so recording the new stage is left to
// other code.
void ResetLastGameStateFor(int stage_id) {
    if (auto* t = UIDataManger::_UIDataManger.Get())
        if (stage_id != t->_last_levelid) t->_last_gamestate = 0;
}

void PlayEffectSound(std::string_view name) {
    // The entry uses the audio manager's spelling, "PlayEffecctSound", so a count must ask for
    // that and not for this function's name.
    BattleUiCallTrace::Note("PlayEffecctSound", std::string(name));
    if (!AudioManager::_instance) return;
    // A name that matches no effect type plays nothing, though it has been noted.
    if (auto type = EffectSoundTypeFromName(name))
        AudioManager::_instance->PlayEffecctSound(*type, false);
}

void ClickVideoAds(const std::string& type, VideoCallback callback) {
    BattleUiCallTrace::Note("ClickVideoAds", type);
    // Without an ads manager the callback is dropped and does not run, so game flow must not wait
    // on it alone.
    if (CAdsManager::instance) CAdsManager::instance->ClickVideoAds(type, std::move(callback), 0);
}
bool IsVideoReady(const std::string& type) {
    BattleUiCallTrace::Note("IsVideoReady", type);
    if (!CAdsManager::instance || !TolvioSDK::instance) return false;
    // The type is first translated into the SDK's placement. A type without one counts as not
    // ready, and the SDK is not asked.
    const std::string placement = CAdsManager::instance->PlacementOf(type);
    return !placement.empty() && TolvioSDK::instance->IsAdReady(placement);
}
bool RequestVideo(const std::string& type, std::function<void()> granted,
                  std::function<void()> failed) {
    BattleUiCallTrace::Note("RequestVideo", type);
    return RewardedVideoRequest::Request(type, std::move(granted), std::move(failed));
}

}  // namespace BattleUiServices

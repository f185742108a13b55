/*
 * Turns a requester's type into an SDK placement, passes the request to the bridge and reports the
 * click. The callback travels with the request, and when there is no bridge it is answered on the
 * spot with a failure. Separately, BgmOn switches effects and music around an ad, guided by the
 * player's stored switches, which it only reads.
 */
#include "platform/cads_manager.h"

#include <utility>

#include "data/player_data_manage.h"
#include "engine/core/game_object.h"
#include "engine/log/debug.h"
#include "platform/sdk_fuc.h"
#include "services/audio_manager.h"

using engine::Concat;
using engine::Debug;

engine::Ref<CAdsManager> CAdsManager::instance;

// An object already being destroyed must not take over the shared instance.
void CAdsManager::Awake() {
    if (GetGameObject()->IsDestroying()) return;
    instance = this;
}

// Clears the instance only if it is still this one, so a newer service stays registered.
void CAdsManager::OnDestroy() {
    if (instance == this) instance.Reset();
}

// Several types may share a placement: ReduceTimeButton and GetPropButton both give dj_mfzs. The
// first call fills the table and later calls only look up.
std::string CAdsManager::PlacementOf(const std::string& type) {
    if (placements_.empty()) {
        placements_ = {
            {"ReduceTimeButton", "dj_mfzs"},
            {"GetPropButton", "dj_mfzs"},
            {"RandomProp", "box_mfzs"},
            {"RandLevelRestart", "add_energy_mfzs"},
            {"gold", "goal_mfzs"},
            {"diamand", "home_mfzs"},
            {"BetterReward", "double_mfzs"},
            {"BossFightAgain", "add_energy_mfzs"},
            {"Rotary", "rotary_mfzs"},
            {"SignSeven", "sign_mfzs"},
            {"BuffADD", "buff_mfzs"},
            {"Level_win", "level_win"},
            {"Level_fil", "level_fail"},
            {"Exitgame", "exit_game"},
            {"Pause", "pause"},
        };
    }
    auto it = placements_.find(type);
    return it == placements_.end() ? std::string() : it->second;
}

void CAdsManager::ClickVideoAds(const std::string& type, VideoCallback incallback, int adsType) {
    (void)adsType;
    std::string adName = PlacementOf(type);
    Debug::Log("ClickAd : adName = " + adName);
    // The callback is moved away only in this branch, so the other one can still call it.
    if (TolvioSDK::instance) {
        TolvioSDK::instance->OpenAd(adName, std::move(incallback), type);
    } else {
        // Without the bridge no ad can be shown; the requester still gets its answer.
        Debug::LogWarning(Concat("CAdsManager: no SDK bridge for \"", type, "\""));
        if (incallback) incallback(2, "AdNotReady");
    }
    // Reported once the request is handed over, whatever its answer; LogEvent drops the report
    // when there is no bridge.
    if (SDKFuc::instance) SDKFuc::instance->LogEvent("ClickAd", {{"type", type}});
}

namespace {

// Each switch that is on clicks once and then follows the ad.
void SwitchEffects(int On) {
    // The click is asked for before the setting changes; with both switches on, one BgmOn call
    // asks for two clicks.
    if (!AudioManager::_instance) return;
    AudioManager::_instance->PlayEffecctSound(EffectSoundType::SmallButton, false);
    AudioManager::_instance->OnEffectSoundSettingChange(On);
}
void SwitchMusic(int On) {
    if (!AudioManager::_instance) return;
    AudioManager::_instance->PlayEffecctSound(EffectSoundType::SmallButton, false);
    AudioManager::_instance->OnBackGroundMusicSettingChange(On);
}

}  // namespace

void CAdsManager::BgmOn(int On) {
    Debug::Log(Concat("BgmOn ? ", On == 1 ? "True" : "False"));
    if (!PlayerDataManage::_instance) return;
    // A switch the player turned off stays off, and the stored switches never change.
    const PlayerSaveData& save = PlayerDataManage::_instance->_save_data;
    // With is_Sound 1 and is_Music 0, BgmOn(0) silences the effects and BgmOn(1) gives them back,
    // while the music is left alone both times.
    if (save.is_Sound == 1) SwitchEffects(On);
    if (save.is_Music == 1) SwitchMusic(On);
}

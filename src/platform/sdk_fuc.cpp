/*
 * Connects the game's events to the SDK bridge: level starts and ends, named events, the back key
 * and the privacy page. Awake puts the bridge and the video service on this same object, and the
 * other methods reach them through their shared instances. Calls to the bridge are skipped while
 * it does not exist, so the game can report without checking first.
 */
#include "platform/sdk_fuc.h"

#include <algorithm>
#include <cctype>
#include <exception>

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/log/debug.h"
#include "engine/platform/application.h"
#include "engine/scene/scene_manager.h"
#include "platform/cads_manager.h"
#include "platform/tolvio_sdk.h"
#include "services/quit_game.h"

using engine::Concat;
using engine::Debug;

engine::Ref<SDKFuc> SDKFuc::instance;

namespace {

// Compared in capitals, so the scene name matches in whatever case it is written.
bool InBootScene() {
    std::string name = engine::SceneManager::ActiveSceneName();
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return name == "LODING";
}

// Answer handler for ads whose result changes nothing in the game.
void Nothing(int, const std::string&) {}

}  // namespace

void SDKFuc::Awake() {
    if (GetGameObject()->IsDestroying()) return;
    instance = this;
    // Bridge and video service share this object, so the SDK's messages reach it by name.
    TolvioSDK::AddThis(GetGameObject());
    // Added only when missing, so the object does not end up with two video services.
    if (!GetGameObject()->GetComponent<CAdsManager>()) GetGameObject()->AddComponent<CAdsManager>();
}

void SDKFuc::OnDestroy() {
    if (instance == this) instance.Reset();
}

// The boot scene ignores all keys, the back key included.
void SDKFuc::Update() {
    if (InBootScene()) return;
    if (engine::Application::Platform() == engine::RuntimePlatform::Android &&
        engine::Input::GetKeyDown(engine::KeyCode::Escape))
        OnBackKey();
    if (engine::Input::GetKeyDown(engine::KeyCode::L)) Debug::Log("1");
}

// The SDK's own exit comes first if it offers one, else the game's quit panel opens. The exit ad
// is asked for in either case.
void SDKFuc::OnBackKey() {
    if (TolvioSDK::instance && TolvioSDK::instance->IsExitGame()) {
        TolvioSDK::instance->ExitGame();
    } else if (QuitGame::_QuitGame) {
        QuitGame::_QuitGame->OpenQuitPlane();
    }
    if (CAdsManager::instance) CAdsManager::instance->ClickVideoAds("Exitgame", Nothing, 0);
}

void SDKFuc::LogEvent(const std::string& eventId, const std::map<std::string, std::string>& lable) {
    if (TolvioSDK::instance) TolvioSDK::instance->TrackEvent(eventId, lable);
}

void SDKFuc::StartLevel(const std::string& level) {
    Debug::Log("StartLevel-SDK:" + level);
    LogEventLevel(level, 1);
}

// Code 0 is a win and 1 a loss; any other value is logged and goes no further. Code 1 asks for the
// Level_fil ad and reports 3, which ends in FailLevel.
void SDKFuc::OutLevel(const std::string& level, int code) {
    Debug::Log("OutLevel-SDK:" + level);
    if (code != 0 && code != 1) return;
    // The ad is asked for first; the report does not wait for it.
    if (CAdsManager::instance)
        CAdsManager::instance->ClickVideoAds(code == 1 ? "Level_fil" : "Level_win", Nothing, 1);
    LogEventLevel(level, code == 1 ? 3 : 2);
}

// 1 starts and 2 finishes a level; every other code is reported as a failed one, so callers must
// pass a known value.
void SDKFuc::LogEventLevel(const std::string& LevelID_In, int msgCode) {
    if (!TolvioSDK::instance) return;
    if (msgCode == 1)
        TolvioSDK::instance->StartLevel(LevelID_In);
    else if (msgCode == 2)
        TolvioSDK::instance->FinishLevel(LevelID_In, "0");
    else
        TolvioSDK::instance->FailLevel(LevelID_In, "0");
}

void SDKFuc::OpenPrivacyProtocol() {
    Debug::Log("隐私协议");
    if (!TolvioSDK::instance) return;
    // A standard exception from the bridge becomes a warning, so opening the page does not
    // interrupt the caller.
    try {
        TolvioSDK::instance->OpenProtocol();
    } catch (const std::exception& e) {
        Debug::LogWarning(Concat("SDKFuc: ", e.what()));
    }
}

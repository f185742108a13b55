// The one place where the game talks to the publisher SDK: static calls on its class
// "TolvioSDK" and the SDK's "AdCallback" and "AdStatusChanged" messages back. It holds the one
// rewarded video that is waiting for its answer.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/platform/native_bridge_class.h"

// Answer of a video request: code 1 shown through, 2 failure; the requester's own type, or
// "AdNotReady" when the placement had no ad loaded.
using VideoCallback = std::function<void(int code, const std::string& type)>;

class TolvioSDK : public engine::Behaviour {
  public:
    static engine::Ref<TolvioSDK> instance;

    engine::NativeBridgeClass tolvioSdk;
    std::string AdName;            // placement of the latest video request
    std::string AdType;            // the requester's type of the latest video request
    VideoCallback SdkAdCallback1;  // the waiting request; empty when none waits

    // Adds the bridge to the SDK object (the facade's own object).
    static void AddThis(engine::GameObject* sdkObject);

    // The placements that game flow asks for, as opposed to the rewarded videos of buttons.
    static bool IsAutomaticPlacement(std::string_view adName);

    bool IsAdReady(const std::string& adName);
    // Shows a placement; the callback is answered exactly once.
    void OpenAd(const std::string& adName, VideoCallback callback, const std::string& inAdType);
    void TrackEvent(const std::string& eventId, const std::map<std::string, std::string>& label);
    void StartLevel(const std::string& level);
    void FinishLevel(const std::string& level, const std::string& score);
    void FailLevel(const std::string& level, const std::string& score);
    bool IsExitGame();
    void ExitGame();
    void OpenProtocol();
    void RankOpen();
    void UserAgreementOpen();
    void ActivityOpen();
    void Feedback();

    // Messages from the SDK, each one JSON text.
    void AdCallback(const std::string& json);
    void AdStatusChanged(const std::string& json);

    // Ends the waiting request, if any, as a failure (its requester hears (2, its own type))
    // and gives the sound back; a later answer for it finds nothing waiting and pays nothing.
    // The ad overlay calls it when its wait for a video times out.
    void GiveUpWaitingRequest(const char* why);

    // The SDK's messages come from outside the game: a long one is logged cut to this many
    // bytes (on a character boundary) with its full length.
    static constexpr size_t kLoggedTextLimit = 256;
    static std::string LoggedText(std::string_view text);

    // Whether an ad this bridge showed (or the SDK announced) keeps the game's sound off.
    bool SoundHeldOff() const { return soundHeldOff_; }

    std::string ClassName() const override { return "TolvioSDK"; }
    ENGINE_METHODS(TolvioSDK, Behaviour, ENGINE_METHOD(TolvioSDK, AdCallback),
                   ENGINE_METHOD(TolvioSDK, AdStatusChanged))

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    // Ends the waiting request with a failure, answered with its own type.
    void FailPending(const char* why, bool restoreSound);
    void Answer(const VideoCallback& callback, int code, const std::string& type);
    void SwitchSound(int on);
    void RestoreSoundIfIdle();
    // A fire-and-forget call: an SDK error is logged, never passed on.
    template <class... Args>
    void Send(std::string_view method, Args&&... args);

    bool soundHeldOff_ = false;
};

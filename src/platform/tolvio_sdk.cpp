/*
 * Passes video requests to the native SDK class and turns the SDK's JSON messages back into
 * answers for the requester. One request can wait at a time: SdkAdCallback1 holds its callback,
 * AdName and AdType its placement and type. OpenAd fills that slot; AdCallback and FailPending
 * empty it before they run the callback, because a callback may itself open the next ad. The sound
 * goes off before an ad is shown and comes back with status code 9, or when a request fails and
 * none is left waiting.
 */
#include "platform/tolvio_sdk.h"

#include <exception>
#include <utility>

#include "engine/log/debug.h"
#include "platform/ad_result.h"
#include "platform/cads_manager.h"

using engine::Concat;
using engine::Debug;

engine::Ref<TolvioSDK> TolvioSDK::instance;

// UTF-8 continuation bytes have the bit pattern 10xxxxxx, which the 0xC0 mask tests. For a
// 300-byte text with a three-byte character starting at index 255, text[256] is a continuation
// byte, so cut steps back to 255 and the log shows 255 bytes followed by "... (300 bytes)".
std::string TolvioSDK::LoggedText(std::string_view text) {
    if (text.size() <= kLoggedTextLimit) return std::string(text);
    // Cut on a character boundary: never inside a UTF-8 sequence.
    size_t cut = kLoggedTextLimit;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    return Concat(text.substr(0, cut), "... (", text.size(), " bytes)");
}

void TolvioSDK::AddThis(engine::GameObject* sdkObject) {
    if (!sdkObject || sdkObject->GetComponent<TolvioSDK>()) return;
    sdkObject->AddComponent<TolvioSDK>();
}

bool TolvioSDK::IsAutomaticPlacement(std::string_view adName) {
    return adName == "level_win" || adName == "level_fail" || adName == "exit_game" ||
           adName == "pause";
}

void TolvioSDK::Awake() {
    // A copy on an object that is already going away never takes the field.
    if (GetGameObject()->IsDestroying()) return;
    instance = this;
    // The class handle has to be set before the Send below, which calls through it.
    tolvioSdk = engine::NativeBridgeClass("TolvioSDK");
    // The SDK sends its messages to this object by name.
    Send("SetCallObject", GetGameObject()->Name());
}

void TolvioSDK::OnDestroy() {
    // The field is cleared only if it still points here; when another copy has taken it over in
    // its Awake, that copy stays reachable.
    if (instance == this) instance.Reset();
    // No answer can reach this bridge any more: the waiting request is over.
    if (SdkAdCallback1) FailPending("the SDK bridge went away", true);
}

void TolvioSDK::GiveUpWaitingRequest(const char* why) {
    if (SdkAdCallback1) FailPending(why, true);
}

// Only NativeBridgeError is caught here; any other exception still reaches the caller.
template <class... Args>
void TolvioSDK::Send(std::string_view method, Args&&... args) {
    try {
        tolvioSdk.CallStatic(method, std::forward<Args>(args)...);
    } catch (const engine::NativeBridgeError& e) {
        Debug::LogWarning(Concat("TolvioSDK: ", e.what()));
    }
}

bool TolvioSDK::IsAdReady(const std::string& adName) {
    try {
        return tolvioSdk.CallStatic<bool>("IsAdReady", adName);
    } catch (const engine::NativeBridgeError& e) {
        // No answer is no ad: the request is answered as not ready.
        Debug::LogWarning(Concat("TolvioSDK: ", e.what()));
        return false;
    }
}

void TolvioSDK::OpenAd(const std::string& adName, VideoCallback callback,
                       const std::string& inAdType) {
    // The slot counts as taken when its function is not empty, so a request without a callback
    // gets a do-nothing one; otherwise its ad would run with no request waiting.
    if (!callback) callback = [](int, const std::string&) {};
    // The request that still waits is answered, with its own type, before this one takes
    // its place; its answer may itself start a request, which is then superseded in turn.
    bool superseded = false;
    // FailPending empties the slot before it answers, so a slot that is full again holds a request
    // started by that answer. The sound stays off between the two ads (false); if the new one
    // turns out not to be ready, the end of this method brings it back.
    while (SdkAdCallback1) {
        FailPending("superseded by a newer request", false);
        superseded = true;
    }
    // These are set only after the loop: FailPending reads the old request's values from them, and
    // a request started by an answer overwrites them.
    AdName = adName;
    AdType = inAdType;
    if (IsAdReady(adName)) {
        // The slot is filled before ClickAd, so an answer that arrives during the call finds its
        // request.
        SdkAdCallback1 = std::move(callback);
        SwitchSound(0);
        try {
            tolvioSdk.CallStatic("ClickAd", adName);
        } catch (const engine::NativeBridgeError& e) {
            Debug::LogWarning(Concat("TolvioSDK: ", e.what()));
            // An answer may have emptied the slot before the error came; the test keeps the
            // callback from being answered twice.
            if (SdkAdCallback1) FailPending("the SDK could not show it", true);
        }
        return;
    }
    // Labels first: the answer may start another request.
    std::map<std::string, std::string> labels{{"type", AdType}, {"adname", AdName}};
    // This callback was never put in the slot, so a request that it starts finds the slot free.
    Answer(callback, 2, "AdNotReady");
    if (!IsAutomaticPlacement(labels["adname"])) {
        TrackEvent("AdNotReady", labels);
        Debug::Log("AdNotReady");
    }
    // The superseded request may have left the sound off. If the answer above started an ad, the
    // slot is full and the sound stays off for it.
    if (superseded) RestoreSoundIfIdle();
}

void TolvioSDK::FailPending(const char* why, bool restoreSound) {
    VideoCallback callback = std::move(SdkAdCallback1);
    // A moved-from std::function has no specified content, so the slot is emptied explicitly; the
    // waiting tests depend on it.
    SdkAdCallback1 = nullptr;
    // A copy, because the callback may call OpenAd, which changes AdType while the callback still
    // reads its type argument.
    std::string type = AdType;
    Debug::Log(Concat("TolvioSDK: the request \"", type, "\" for \"", AdName, "\" fails: ", why));
    Answer(callback, 2, type);
    if (restoreSound) RestoreSoundIfIdle();
}

// Exceptions derived from std::exception stop here, so the callers' remaining steps, restoring the
// sound and sending the event, still run.
void TolvioSDK::Answer(const VideoCallback& callback, int code, const std::string& type) {
    if (!callback) return;
    try {
        callback(code, type);
    } catch (const std::exception& e) {
        Debug::LogError(
            Concat("TolvioSDK: the answer (", code, ", ", type, ") failed: ", e.what()));
    }
}

// The flag follows the request even when no CAdsManager exists to act on it. Any value other than
// 1 counts as held off.
void TolvioSDK::SwitchSound(int on) {
    soundHeldOff_ = on != 1;
    if (CAdsManager::instance) CAdsManager::instance->BgmOn(on);
}

void TolvioSDK::RestoreSoundIfIdle() {
    if (!SdkAdCallback1 && soundHeldOff_) SwitchSound(1);
}

void TolvioSDK::AdCallback(const std::string& json) {
    Debug::Log("AdCallback : " + LoggedText(json));
    std::string why;
    std::optional<AdResult> result = AdResult::Parse(json, &why);
    bool autoAd = result && IsAutomaticPlacement(result->positionName);
    if (result) Debug::Log(Concat(" AdCallback : bAutoAd = ", autoAd ? "True" : "False"));
    if (!SdkAdCallback1) {
        if (!result)
            Debug::LogWarning(Concat("AdCallback : unreadable (", why, "); no request waits"));
        return;
    }
    if (!result) {
        // A message the game cannot read never counts as an ad shown.
        Debug::LogWarning(Concat("AdCallback : unreadable (", why, ")"));
        FailPending("the SDK's answer is unreadable", true);
        return;
    }
    if (result->positionName != AdName) {
        // Another ad's answer (an automatic one, or a superseded request's) is not this
        // request's: it neither grants nor fails it.
        Debug::Log(Concat("AdCallback : for \"", LoggedText(result->positionName), "\" while \"",
                          AdName, "\" waits; ignored"));
        return;
    }
    VideoCallback callback = std::move(SdkAdCallback1);
    SdkAdCallback1 = nullptr;
    // Type and labels are copied before the answer, since a request started by the callback
    // replaces AdType and AdName.
    std::string type = AdType;
    std::map<std::string, std::string> labels{{"type", AdType}, {"adname", AdName}};
    std::string eventId;
    // Code 0 is the success. Code 3 for "level_win" gives reason "3", event "ShowAutoAdFail" and
    // the answer (2, type); code 0 with type "video" for a placement that is not automatic gives
    // "VideoAdSuc" and (1, type).
    if (result->code != 0) {
        labels["reason"] = std::to_string(result->code);
        eventId = autoAd ? "ShowAutoAdFail" : "ShowAdFail";
        Answer(callback, 2, type);
        RestoreSoundIfIdle();
    } else {
        labels["adType"] = result->type;
        eventId = autoAd ? "AutoAdSuc" : (result->type == "video" ? "VideoAdSuc" : "OtherAdSuc");
        // The sound is not touched on success; the status message with code 9 switches it on.
        Answer(callback, 1, type);
    }
    TrackEvent(eventId, labels);
}

void TolvioSDK::AdStatusChanged(const std::string& json) {
    Debug::Log("AdStatusChanged : " + LoggedText(json));
    std::string why;
    std::optional<AdResult> result = AdResult::Parse(json, &why);
    if (!result) {
        Debug::LogWarning(Concat("AdStatusChanged : unreadable (", why, ")"));
        return;
    }
    // Only codes 9 and 7 act, whatever placement the message names, and the waiting request is
    // left as it is.
    if (result->code == 9)
        SwitchSound(1);
    else if (result->code == 7)
        SwitchSound(0);
}

void TolvioSDK::TrackEvent(const std::string& eventId,
                           const std::map<std::string, std::string>& label) {
    Send("TrackEvent", eventId, engine::NativeTextMap(label.begin(), label.end()));
}

void TolvioSDK::StartLevel(const std::string& level) {
    // The SDK method is called by this text, which differs from the C++ name by one letter.
    Send("StarLevel", level);
}

void TolvioSDK::FinishLevel(const std::string& level, const std::string& score) {
    Send("FinishLevel", level, score);
}

void TolvioSDK::FailLevel(const std::string& level, const std::string& score) {
    Send("FailLevel", level, score);
}

bool TolvioSDK::IsExitGame() {
    try {
        return tolvioSdk.CallStatic<bool>("IsExitGame");
    } catch (const engine::NativeBridgeError& e) {
        Debug::LogWarning(Concat("TolvioSDK: ", e.what()));
        return false;
    }
}

void TolvioSDK::ExitGame() {
    // IsExitGame gives false on an SDK error, so in that case nothing is sent.
    if (IsExitGame()) Send("ExitGame");
}

// The privacy page's caller handles the SDK's error itself.
void TolvioSDK::OpenProtocol() {
    tolvioSdk.CallStatic("openProtocol");
}

void TolvioSDK::RankOpen() {
    Send("RankOpen");
}
void TolvioSDK::UserAgreementOpen() {
    Send("UserAgreementOpen");
}
void TolvioSDK::ActivityOpen() {
    Send("ActivityOpen");
}
void TolvioSDK::Feedback() {
    Send("Feedback");
}

#include "platform/load_ad_control.h"

#include <string>

#include "data/read_text_config.h"
#include "engine/anim/animator.h"
#include "engine/core/transform.h"
#include "engine/log/debug.h"
#include "engine/ui/text.h"
#include "platform/tolvio_sdk.h"

engine::Ref<LoadADControl> LoadADControl::_instance;

namespace {

// The no-network message of the localisation table; without the table, its key (as the
// table answers a text it lacks).
std::string NoNetworkText() {
    if (ReadTextConfig::_instance)
        return ReadTextConfig::_instance->GetTextLanguage("UI", "NoNetwork");
    engine::Debug::LogWarning("LoadADControl: no localisation table for \"NoNetwork\"");
    return "NoNetwork";
}

}  // namespace

void LoadADControl::Awake() {
    _instance = this;
}

void LoadADControl::OnDestroy() {
    if (_instance == this) _instance.Reset();
}

void LoadADControl::Show(const engine::Ref<engine::GameObject>& obj, bool show) {
    if (obj) obj->SetActive(show);
}

void LoadADControl::PlayState(const char* state) {
    if (auto* animator = GetComponent<engine::Animator>()) animator->Play(state, 0, 0);
}

void LoadADControl::OpenLoading(int LoadingType) {
    if (Loading && (LoadingType == 0 || LoadingType == 1)) {
        if (engine::Transform* icon = Loading->GetTransform()->Find("AD图标"))
            icon->GetGameObject()->SetActive(LoadingType == 0);
    }
    PlayState("OpenADLoading");
    Show(Gray_Mask, true);
    Show(Loading, true);
}

void LoadADControl::CloseLoading() {
    Show(Gray_Mask, false);
    Show(Loading, false);
}

void LoadADControl::OpenLoadFailed(int LoadingType) {
    engine::Text* text = nullptr;
    if (LoadFailed)
        if (engine::Transform* t = LoadFailed->GetTransform()->Find("文本1"))
            text = t->GetGameObject()->GetComponent<engine::Text>();
    if (text) {
        if (LoadingType == 0)
            text->SetText("加载失败");
        else if (LoadingType == 1)
            text->SetText("失败");
        else if (LoadingType == 2)
            text->SetText(NoNetworkText());
    }
    PlayState("ADloadFailed");
    Show(Gray_Mask, true);
    Show(LoadFailed, true);
}

void LoadADControl::CloseLoadFailed() {
    Show(LoadFailed, false);
}

void LoadADControl::OpenGrayMask() {
    Show(Gray_Mask, true);
}

void LoadADControl::CloseGrayMask() {
    Show(Gray_Mask, false);
}

void LoadADControl::CloseLoadingWithOutTime() {
    if (!Loading || !Loading->ActiveSelf()) return;
    engine::Transform* icon = Loading->GetTransform()->Find("AD图标");
    const bool forVideo = icon && icon->GetGameObject()->ActiveSelf();
    OpenLoadFailed(0);
    // The overlay has given up on the video: so has the game. The request fails, its button
    // works again, the sound comes back and an answer that still comes pays nothing.
    if (forVideo && TolvioSDK::instance)
        TolvioSDK::instance->GiveUpWaitingRequest("the loading overlay gave up waiting");
}

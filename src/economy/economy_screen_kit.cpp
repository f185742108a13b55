/*
 * Wraps the services that the shop and chest screens call, so that a screen need not test for each
 * one. When a service is absent, a balance reads as 0, a text falls back to its key, and a sound,
 * effect or event is dropped silently.
 */
#include "economy/economy_screen_kit.h"

#include <cstdio>

#include "data/player_data_manage.h"
#include "data/read_text_config.h"
#include "engine/ui/ui_all.h"
#include "platform/sdk_fuc.h"
#include "services/audio_manager.h"
#include "services/ui_data_manger.h"

namespace EconomyScreens {

std::string Text(const std::string& type, const std::string& key) {
    // Before the table has loaded a label keeps its key; a refresh sets it later.
    ReadTextConfig* texts = ReadTextConfig::_instance.Get();
    return texts && texts->IsLoaded() ? texts->GetTextLanguage(type, key) : key;
}

// Having no table counts as missing, a table still loading does not, and a loaded one is asked for
// the key. Text returns the bare key in the first two cases alike.
bool TextMissing(const std::string& type, const std::string& key) {
    ReadTextConfig* texts = ReadTextConfig::_instance.Get();
    return !texts || (texts->IsLoaded() && !texts->HasText(type, key));
}

void Play(EffectSoundType sound) {
    if (AudioManager::_instance) AudioManager::_instance->PlayEffecctSound(sound, false);
}

void ButtonScale(engine::GameObject* pressed) {
    if (UIDataManger::_UIDataManger && pressed) UIDataManger::_UIDataManger->ButtonScale(pressed);
}

void Highlight(engine::GameObject* obj, bool isDestroy) {
    if (UIDataManger::_UIDataManger && obj)
        UIDataManger::_UIDataManger->AddTriggersListenerLight(obj, isDestroy);
}

void LogEvent(const std::string& name, const std::map<std::string, std::string>& labels) {
    if (SDKFuc::instance) SDKFuc::instance->LogEvent(name, labels);
}

int64_t Diamonds() {
    return PlayerDataManage::_instance ? PlayerDataManage::_instance->GetDiamondNumber() : 0;
}

int64_t Props(int type) {
    return PlayerDataManage::_instance ? PlayerDataManage::_instance->GetPropNumber(type) : 0;
}

engine::Color Rgb(int r, int g, int b) {
    // Dividing by 255.0f avoids integer division, which would turn 192 into 0 instead of about
    // 0.75.
    return engine::Color(r / 255.0f, g / 255.0f, b / 255.0f, 1);
}

void SetButton(engine::Button* button, bool usable, const std::string& sprite) {
    if (!button) return;
    button->SetInteractable(usable);
    // An empty name leaves the button's present picture in place.
    if (!sprite.empty())
        if (auto* image = button->GetComponent<engine::Image>()) image->SetSprite(sprite);
}

void Show(const engine::Ref<engine::GameObject>& obj, bool on) {
    if (obj) obj->SetActive(on);
}

std::string SpanText(engine::TimeSpan span) {
    // A wait already past shows as zero, not with minus signs.
    if (span.ms < 0) span.ms = 0;
    char buf[48];
    if (span.Days() > 0)
        std::snprintf(buf, sizeof buf, "%d.%02d:%02d:%02d", span.Days(), span.Hours(),
                      span.Minutes(), span.Seconds());
    else
        std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", span.Hours(), span.Minutes(),
                      span.Seconds());
    // A wait of 45 seconds gives "00:00:45" whole, while one day, 2:03:04 is "1.02:03:04" and is
    // cut to "1.02:03:".
    return std::string(buf).substr(0, 8);
}

}  // namespace EconomyScreens

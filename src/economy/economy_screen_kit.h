// What the lobby's shop and chest screens share: texts of the current language, the button
// sound, the press bounce and highlight, analytics events and the profile's balances.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/core/game_object.h"
#include "engine/math/vector.h"
#include "engine/time/clock.h"
#include "services/effect_sound_type.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace EconomyScreens {

// The text of that type and key; the key itself while the table loads, and (logged) when the
// table lacks it.
std::string Text(const std::string& type, const std::string& key);
// The loaded table has no such text (or there is no table).
bool TextMissing(const std::string& type, const std::string& key);
inline std::string UI(const std::string& key) {
    return Text("UI", key);
}
void Play(EffectSoundType sound);
void ButtonScale(engine::GameObject* pressed);
void Highlight(engine::GameObject* obj, bool isDestroy);
void LogEvent(const std::string& name, const std::map<std::string, std::string>& labels);
int64_t Diamonds();
int64_t Props(int type);
// A colour from 0-255 channels.
engine::Color Rgb(int r, int g, int b);
// A button's look: its picture (when given), interactable or not, a caption's colour.
void SetButton(engine::Button* button, bool usable, const std::string& sprite);
void Show(const engine::Ref<engine::GameObject>& obj, bool on);
// A wait as the standard time-span text cut to 8 characters: "hh:mm:ss", while a wait of a
// day or more ("d.hh:mm:ss") loses its last characters.
std::string SpanText(engine::TimeSpan span);

}  // namespace EconomyScreens

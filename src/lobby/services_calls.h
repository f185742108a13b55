// The lobby's calls into the screen toolkit, audio and the typewriter, in one place each.
#pragma once

#include <string>

namespace engine {
class Transform;
}

namespace LobbyToServices {

// UIDataManger._UIDataManger.gameState: 0 Gaming (a battle start is under way), 1 Waiting.
int GameState();
void SetGameState(int state);
// UIDataManger._UIDataManger.Now_levelID / Now_leveltype (selection kept across scenes).
int NowLevelID();
int NowLevelType();
void SetNowLevel(int level_id, int level_type);
// UIDataManger._UIDataManger.InitLoad(scene): the loading screen shows and the scene loads.
void InitLoad(const std::string& scene);
// UIDataManger.UnitConversion(value).
std::string UnitConversion(float value);
// UIDataManger._UIDataManger.ButtonScale(obj).
void ButtonScale(engine::Transform* pressed);
// AudioManager._instance.PlayEffecctSound(EffectSoundType.SmallButton).
void PlaySmallButton();
// TypeWriter.StartTyper(text, done): the line types out; done runs once it is complete.
void StartTyper(engine::Transform* text, const std::string& line, void (*done)());

}  // namespace LobbyToServices

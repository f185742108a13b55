// The lobby's calls into the screen toolkit, audio and the loading screen, which are built
// elsewhere in the game. Each function is the one place its call is made; the comment names the
// call it stands for, so that class, once built, is wired here with one line.
#pragma once

#include <string>

namespace engine {
class Transform;
}

namespace LobbyCalls {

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

}  // namespace LobbyCalls

// The services' calls into the lobby: the novice guide that the typewriter types for, and the
// texts of the main menu and the level-up pop-up that the language routines size. Each is the
// one place its call is made; without the object a call does nothing and a query answers none.
#pragma once

#include <vector>

namespace engine {
class GameObject;
class Scrollbar;
class Text;
}  // namespace engine

namespace ServicesToLobby {

// NavalGuideManager._inctence._thisLayer / _scr
engine::GameObject* GuideLayer();
engine::Scrollbar* GuideScrollbar();
// NavalGuideManager._inctence.GuiButtonType()
void GuiButtonType();

// MainUIManager._MainUIManager.set_on_1_text, set_off_1_text, set_on_2_text, set_off_2_text;
// empty without the main menu.
std::vector<engine::Text*> MenuSwitchTexts();
// MainUIManager._MainUIManager.map_fight_text
engine::Text* MenuFightText();
// LevelPopLayer._instence._title
engine::Text* LevelPopTitle();

}  // namespace ServicesToLobby

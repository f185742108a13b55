/*
 * Forwards calls to three lobby objects through their static instance references. Each reference
 * is looked up again on every call, so no lobby pointer is kept here between calls.
 */
#include "services/lobby_calls.h"

#include "lobby/level_pop_layer.h"
#include "lobby/main_ui_manager.h"
#include "lobby/naval_guide_manager.h"

namespace ServicesToLobby {

engine::GameObject* GuideLayer() {
    NavalGuideManager* guide = NavalGuideManager::_inctence.Get();
    return guide ? guide->_thisLayer.Get() : nullptr;
}
engine::Scrollbar* GuideScrollbar() {
    NavalGuideManager* guide = NavalGuideManager::_inctence.Get();
    return guide ? guide->_scr.Get() : nullptr;
}
void GuiButtonType() {
    if (NavalGuideManager* guide = NavalGuideManager::_inctence.Get()) guide->GuiButtonType();
}

std::vector<engine::Text*> MenuSwitchTexts() {
    MainUIManager* menu = MainUIManager::_MainUIManager.Get();
    if (!menu) return {};
    // The result has either no entries or exactly four, in the order on 1, off 1, on 2, off 2. An
    // entry is null where the menu's own reference is empty, so check each one before use.
    return {menu->set_on_1_text.Get(), menu->set_off_1_text.Get(), menu->set_on_2_text.Get(),
            menu->set_off_2_text.Get()};
}
engine::Text* MenuFightText() {
    MainUIManager* menu = MainUIManager::_MainUIManager.Get();
    return menu ? menu->map_fight_text.Get() : nullptr;
}
engine::Text* LevelPopTitle() {
    LevelPopLayer* pop = LevelPopLayer::_instence.Get();
    return pop ? pop->_title.Get() : nullptr;
}

}  // namespace ServicesToLobby

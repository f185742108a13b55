#include "app/screen_looks.h"

#include <vector>

#include "engine/core/transform.h"
#include "engine/ui/button.h"
#include "lobby/main_ui_manager.h"
#include "lobby/menu_move.h"
#include "lobby/menubutton_control.h"

namespace app {

bool Shown(const engine::GameObject* go) {
    return go && go->ActiveInHierarchy();
}

bool Shown(const engine::Ref<engine::GameObject>& go) {
    return Shown(go.Get());
}

bool Usable(const engine::GameObject* go) {
    if (!Shown(go)) return false;
    const auto* b = go->GetComponent<engine::Button>();
    return !b || b->IsInteractable();
}

engine::Transform* FindShown(engine::Transform* root, std::string_view name) {
    if (!root) return nullptr;
    std::vector<engine::Transform*> queue{root};
    for (size_t i = 0; i < queue.size(); ++i) {
        engine::Transform* t = queue[i];
        if (!t->GetGameObject()->ActiveInHierarchy()) continue;
        if (i > 0 && t->GetGameObject()->Name() == name) return t;
        for (engine::Transform* c : t->Children()) queue.push_back(c);
    }
    return nullptr;
}

bool OnPage(MenubuttonType type) {
    MenubuttonControl* control = MenubuttonControl::_MenubuttonControl.Get();
    MenuMove* move = MenuMove::_MenuMove.Get();
    return control && control->Button_type == type && !(move && move->is_play);
}

engine::Transform* MenuButton(MenubuttonType type) {
    MainUIManager* menu = MainUIManager::_MainUIManager.Get();
    const auto i = static_cast<size_t>(type);
    if (!menu || i >= menu->menu_buttin.size() || !menu->menu_buttin[i]) return nullptr;
    return menu->menu_buttin[i]->GetTransform();
}

std::string ItemText(int type, int64_t number, int chestId) {
    static const char* kNames[] = {
        "",       " diamonds",          " gold",      " bomb", " slow-down",
        " chest", " time acceleration", " signal gun"};
    if (type < 1 || type > 7) return "nothing";
    return std::to_string(number) + kNames[type] + (type == 5 ? " " + std::to_string(chestId) : "");
}

std::string RewardsText(const std::vector<DataStruct::RewardStruct>& rewards) {
    std::string out;
    for (const auto& r : rewards) {
        const int type = static_cast<int>(r._type);
        const std::string what = type == 1 ? " gold" : type == 2 ? " diamonds" : " chest";
        out += (out.empty() ? "" : ", ") + std::to_string(r._number) + what;
    }
    return out.empty() ? "nothing" : out;
}

}  // namespace app

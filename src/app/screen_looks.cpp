/*
 * Answers the autopilot's questions about the live screen and words items for the transcript. The
 * widget checks build on one another: Usable asks Shown first, and FindShown walks only through
 * active objects. The lobby checks go through the static references the lobby's own objects keep,
 * and an empty reference reads as no open page or no button.
 */
#include "app/screen_looks.h"

#include <vector>

#include "app/wording.h"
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
    // The loop goes by index because push_back may move the vector's storage, which would break
    // iterators. The queue's order gives the breadth-first search.
    for (size_t i = 0; i < queue.size(); ++i) {
        engine::Transform* t = queue[i];
        // An inactive object hides its whole subtree, so its children are never queued.
        if (!t->GetGameObject()->ActiveInHierarchy()) continue;
        // Index 0 is the root itself, which is walked but never returned.
        if (i > 0 && t->GetGameObject()->Name() == name) return t;
        for (engine::Transform* c : t->Children()) queue.push_back(c);
    }
    return nullptr;
}

bool OnPage(MenubuttonType type) {
    MenubuttonControl* control = MenubuttonControl::_MenubuttonControl.Get();
    MenuMove* move = MenuMove::_MenuMove.Get();
    // Without a MenuMove nothing can be sliding, so only the page type decides.
    return control && control->Button_type == type && !(move && move->is_play);
}

engine::Transform* MenuButton(MenubuttonType type) {
    MainUIManager* menu = MainUIManager::_MainUIManager.Get();
    const auto i = static_cast<size_t>(type);
    // A negative type turns into a huge size_t in the cast, so this one bound check covers both
    // ends.
    if (!menu || i >= menu->menu_buttin.size() || !menu->menu_buttin[i]) return nullptr;
    return menu->menu_buttin[i]->GetTransform();
}

std::string ItemText(int type, int64_t number, int chestId) {
    switch (type) {
        case 1:
            return Counted(number, "diamond");
        case 2:
            return std::to_string(number) + " gold";
        case 3:
            return Counted(number, "bomb");
        case 4:
            return Counted(number, "slow-down");
        case 5:
            return Counted(number, ChestName(chestId));
        case 6:
            return Counted(number, "time acceleration");
        case 7:
            return Counted(number, "signal gun");
        default:
            return "nothing";
    }
}

// Maps the prop's number to the item numbering, then reuses its wording: prop 3 reads kItem[2],
// which is 6, a time acceleration. Chests are not props, so the chest id is 0.
std::string PropText(int prop, int64_t number) {
    static const int kItem[] = {3, 4, 6, 7};
    return prop >= 1 && prop <= 4 ? ItemText(kItem[prop - 1], number, 0) : "nothing";
}

std::string RewardsText(const std::vector<DataStruct::RewardStruct>& rewards) {
    std::string out;
    for (const auto& r : rewards) {
        const int type = static_cast<int>(r._type);
        // Reward types run the other way round from ItemText: here 1 is gold and 2 diamonds. Every
        // other type is worded as a plain chest.
        const std::string what = type == 1   ? std::to_string(r._number) + " gold"
                                 : type == 2 ? Counted(r._number, "diamond")
                                             : Counted(r._number, "chest");
        out += (out.empty() ? "" : ", ") + what;
    }
    return out.empty() ? "nothing" : out;
}

}  // namespace app

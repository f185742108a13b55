#include "app/screen_looks.h"

#include <vector>

#include "engine/core/transform.h"
#include "engine/ui/button.h"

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

}  // namespace app

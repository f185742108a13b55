#include "lobby/lobby_widgets.h"

namespace LobbyWidgets {

engine::GameObject* Rect(const std::string& name, engine::Transform* parent, engine::Vector2 size,
                         engine::Vector2 pos) {
    auto* go = engine::GameObject::CreateWith<engine::RectTransform>(name, parent);
    auto* rt = engine::RectTransform::Of(go);
    rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(pos);
    return go;
}

engine::GameObject* Panel(const std::string& name, engine::Transform* parent, engine::Vector2 size,
                          engine::Vector2 pos) {
    auto* go = Rect(name, parent, size, pos);
    go->AddComponent<engine::Image>();
    return go;
}

engine::Text* Label(const std::string& name, engine::Transform* parent, engine::Vector2 size,
                    engine::Vector2 pos) {
    auto* text = Rect(name, parent, size, pos)->AddComponent<engine::Text>();
    text->SetRaycastTarget(false);
    return text;
}

engine::Button* ButtonWidget(const std::string& name, engine::Transform* parent,
                             engine::Vector2 size, engine::Vector2 pos) {
    auto* go = Panel(name, parent, size, pos);
    return go->AddComponent<engine::Button>();
}

}  // namespace LobbyWidgets

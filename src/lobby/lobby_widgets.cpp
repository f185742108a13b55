/*
 * Builds the lobby's widgets in layers. Rect creates the object with its RectTransform, Panel puts
 * an image on it, and ButtonWidget and StillImage start from a Panel, while Label puts its text
 * straight on a Rect.
 */
#include "lobby/lobby_widgets.h"

#include "data/read_text_config.h"

namespace LobbyWidgets {

engine::GameObject* Rect(const std::string& name, engine::Transform* parent, engine::Vector2 size,
                         engine::Vector2 pos) {
    auto* go = engine::GameObject::CreateWith<engine::RectTransform>(name, parent);
    auto* rt = engine::RectTransform::Of(go);
    // Both anchors on the parent's centre make the size delta the real size; with anchors apart it
    // would be added to the parent's extent.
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
    // A label often lies over a button, so it must leave the hit to the button's image.
    text->SetRaycastTarget(false);
    return text;
}

engine::Button* ButtonWidget(const std::string& name, engine::Transform* parent,
                             engine::Vector2 size, engine::Vector2 pos) {
    auto* go = Panel(name, parent, size, pos);
    return go->AddComponent<engine::Button>();
}

engine::Image* StillImage(const std::string& name, engine::Transform* parent, engine::Vector2 size,
                          engine::Vector2 pos) {
    auto* image = Panel(name, parent, size, pos)->GetComponent<engine::Image>();
    image->SetRaycastTarget(false);
    return image;
}

std::string Txt(const std::string& type, const std::string& key) {
    // The instance test comes first, so the table is asked only once it exists.
    if (!ReadTextConfig::_instance || !ReadTextConfig::_instance->HasText(type, key)) return key;
    return ReadTextConfig::_instance->GetTextLanguage(type, key);
}

}  // namespace LobbyWidgets

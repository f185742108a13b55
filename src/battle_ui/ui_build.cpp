/*
 * Builds widgets in layers: Rect makes the object and sets its geometry, Img and Txt add a graphic
 * to it, and Btn adds a button to an Img. Child and ChildText look up parts of a finished tree and
 * pass a missing object on as null, so callers test only the final result.
 */
#include "battle_ui/ui_build.h"

#include "engine/ui/rect_transform.h"

namespace UiBuild {

using engine::GameObject;

// A null parent is allowed and creates the object without one.
GameObject* Rect(const std::string& name, GameObject* parent, engine::Vector2 pos,
                 engine::Vector2 size) {
    GameObject* go = GameObject::CreateWith<engine::RectTransform>(
        name, parent ? parent->GetTransform() : nullptr);
    auto* rt = engine::RectTransform::Of(go);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(pos);
    return go;
}

GameObject* Img(const std::string& name, GameObject* parent, engine::Vector2 pos,
                engine::Vector2 size) {
    GameObject* go = Rect(name, parent, pos, size);
    go->AddComponent<engine::Image>();
    return go;
}

engine::Text* Txt(const std::string& name, GameObject* parent, engine::Vector2 pos,
                  engine::Vector2 size) {
    GameObject* go = Rect(name, parent, pos, size);
    auto* t = go->AddComponent<engine::Text>();
    // Labels let pointer hits through, so a text lying over a button doesn't swallow its clicks.
    t->SetRaycastTarget(false);
    return t;
}

// Built on Img because a button needs a graphic to receive pointer hits.
engine::Button* Btn(const std::string& name, GameObject* parent, engine::Vector2 pos,
                    engine::Vector2 size) {
    GameObject* go = Img(name, parent, pos, size);
    return go->AddComponent<engine::Button>();
}

GameObject* Child(const GameObject* root, const std::string& path) {
    if (!root) return nullptr;
    engine::Transform* t = root->GetTransform()->Find(path);
    return t ? t->GetGameObject() : nullptr;
}

// Null both when the path leads nowhere and when the object found has no Text.
engine::Text* ChildText(const GameObject* root, const std::string& path) {
    GameObject* go = Child(root, path);
    return go ? go->GetComponent<engine::Text>() : nullptr;
}

}  // namespace UiBuild

/*
 * Each helper creates a named object under the given parent, lays it out and returns the component
 * the caller is likely to go on with. Image and Text start from Rect, Mask from Stretch, and
 * Button from Image plus an optional Text, so a change to Rect reaches nearly every widget.
 * Nothing is kept between calls.
 */
#include "services/widget_builder.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

engine::RectTransform* WidgetBuilder::Rect(const std::string& name, engine::Transform* parent,
                                           engine::Vector2 size, engine::Vector2 position) {
    // The object is created with its RectTransform already on it, which is what the lookup on the
    // next line relies on. Anchors are left at their defaults.
    auto* go = engine::GameObject::CreateWith<engine::RectTransform>(name, parent);
    auto* rect = engine::RectTransform::Of(go);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return rect;
}

engine::RectTransform* WidgetBuilder::Stretch(const std::string& name, engine::Transform* parent) {
    auto* go = engine::GameObject::CreateWith<engine::RectTransform>(name, parent);
    auto* rect = engine::RectTransform::Of(go);
    rect->SetAnchors({0, 0}, {1, 1});
    // With the anchors on the parent's corners the size delta is added to the parent's size, so
    // zero means exactly as large, and the rectangle follows when the parent is resized.
    rect->SetSizeDelta({0, 0});
    rect->SetAnchoredPosition({0, 0});
    return rect;
}

engine::Canvas* WidgetBuilder::Canvas(const std::string& name, engine::Transform* parent,
                                      int sortingOrder) {
    auto* go = engine::GameObject::CreateWith<engine::RectTransform>(name, parent);
    auto* canvas = go->AddComponent<engine::Canvas>();
    canvas->SetSortingOrder(sortingOrder);
    return canvas;
}

engine::Image* WidgetBuilder::Image(const std::string& name, engine::Transform* parent,
                                    engine::Vector2 size, engine::Vector2 position) {
    return Rect(name, parent, size, position)->GetGameObject()->AddComponent<engine::Image>();
}

engine::Image* WidgetBuilder::Mask(const std::string& name, engine::Transform* parent,
                                   engine::Color color) {
    auto* image = Stretch(name, parent)->GetGameObject()->AddComponent<engine::Image>();
    image->SetColor(color);
    return image;
}

engine::Text* WidgetBuilder::Text(const std::string& name, engine::Transform* parent,
                                  engine::Vector2 size, engine::Vector2 position, int fontSize) {
    auto* text = Rect(name, parent, size, position)->GetGameObject()->AddComponent<engine::Text>();
    text->SetFontSize(fontSize);
    text->SetAlignment(engine::TextAnchor::MiddleCenter);
    // A caption lies over its whole button, so if it took touches it would catch the taps meant
    // for the button beneath.
    text->SetRaycastTarget(false);
    return text;
}

engine::Button* WidgetBuilder::Button(const std::string& name, engine::Transform* parent,
                                      engine::Vector2 size, engine::Vector2 position,
                                      const std::string& captionName, engine::Text** caption) {
    // The image comes first because the button component goes on the same object, which gives it
    // something to draw and to be touched on.
    engine::Image* image = Image(name, parent, size, position);
    auto* button = image->GetGameObject()->AddComponent<engine::Button>();
    // With an empty name no text is made and `*caption` is not written, so a caller that passes a
    // pointer should initialise it. The help panel's close button is made this way, without a
    // caption.
    if (!captionName.empty()) {
        // The caption takes the button's full size at its centre, so its centred text sits in the
        // middle: a 120 by 120 button gets a 120 by 120 caption.
        engine::Text* text = Text(captionName, image->GetTransform(), size, {0, 0}, 40);
        if (caption) *caption = text;
    }
    return button;
}

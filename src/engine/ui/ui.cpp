/*
 * Finds widgets by path and plays taps on them through the UI system's own press and release.
 * ClickWidget first checks that a tap at the widget's centre would reach it, and otherwise gives a
 * reason in words; Tap sends the press to whatever lies at the point. Both report through
 * UIClickResult, whose target is set only when something was clicked.
 */
#include "engine/ui/ui.h"

#include "engine/core/game_object.h"
#include "engine/log/debug.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer_handler.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_system.h"

namespace engine {

namespace {

constexpr int kSimulatedPointer = -2;

UIClickResult Refuse(std::string reason) {
    UIClickResult r;
    r.reason = std::move(reason);
    return r;
}

std::string Quoted(const Transform* t) {
    return "'" + t->Path() + "'";
}

// An enabled canvas on the object itself or on any ancestor counts.
bool OnCanvas(const Transform* t) {
    for (; t; t = t->Parent())
        for (Canvas* c : t->GetGameObject()->GetComponents<Canvas>())
            if (c->Enabled()) return true;
    return false;
}

// The object that a click at `hit` is meant for: the first one upwards with a component that
// takes clicks, usable or not (so a disabled button reads as unusable, not as covered).
GameObject* ClickOwner(GameObject* hit) {
    for (Transform* t = hit->GetTransform(); t; t = t->Parent())
        for (const auto& c : t->GetGameObject()->Components()) {
            // A cast across to the handler interface, which gives null for components that do not
            // handle pointers.
            auto* h = dynamic_cast<PointerHandler*>(c.get());
            if (h && !c->IsDestroying() && h->TakesPointerEvent(EventTriggerType::PointerClick))
                return t->GetGameObject();
        }
    return nullptr;
}

}  // namespace

// Splits at the first slash: "Menu/Play" looks for "Play" under each root named "Menu". Several
// roots may share a name, so the search goes on past inactive matches and returns the first of
// them only if no active one turns up.
Transform* UI::FindWidget(std::string_view path) {
    auto slash = path.find('/');
    std::string_view rootName = path.substr(0, slash);
    std::string_view rest =
        slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    Transform* inactive = nullptr;
    for (Transform* t : GameObject::FindObjectsOfType<Transform>(true)) {
        if (t->Parent() || t->Name() != rootName) continue;
        Transform* found = rest.empty() ? t : t->Find(rest);
        if (!found) continue;
        if (found->GetGameObject()->ActiveInHierarchy()) return found;
        if (!inactive) inactive = found;
    }
    return inactive;
}

Vector2 UI::ScreenCenter(const Transform* widget) {
    const RectTransform* rt = RectTransform::Of(widget);
    // An object without a rectangle is located by its position instead of a centre.
    Vector3 world = rt ? rt->WorldCenter() : widget->Position();
    return RectTransformUtility::WorldToScreenPoint(RectTransformUtility::EventCameraFor(widget),
                                                    world);
}

GameObject* UI::Raycast(Vector2 screenPoint) {
    return UISystem::Get().Raycast(screenPoint);
}

std::vector<GameObject*> UI::RaycastAll(Vector2 screenPoint) {
    return UISystem::Get().RaycastAll(screenPoint);
}

UIClickResult UI::ClickWidget(std::string_view path) {
    Transform* t = FindWidget(path);
    if (!t) return Refuse("no object at '" + std::string(path) + "'");
    return ClickWidget(t);
}

UIClickResult UI::ClickWidget(Transform* widget) {
    if (!widget || widget->IsDestroying()) return Refuse("no widget");
    GameObject* go = widget->GetGameObject();
    if (!go->ActiveInHierarchy()) return Refuse(Quoted(widget) + " is inactive");
    bool takesClicks = false, usable = false;
    for (const auto& c : go->Components()) {
        auto* h = dynamic_cast<PointerHandler*>(c.get());
        if (!h || c->IsDestroying() || !h->TakesPointerEvent(EventTriggerType::PointerClick))
            continue;
        takesClicks = true;
        auto* b = dynamic_cast<Behaviour*>(c.get());
        auto* s = dynamic_cast<Selectable*>(c.get());
        // A Selectable answers for itself, canvas groups included; another Behaviour needs only to
        // be active and enabled, and a handler that is neither counts as usable. One usable
        // component is enough.
        if (s ? s->IsInteractable() : (!b || b->IsActiveAndEnabled())) usable = true;
    }
    if (!takesClicks) return Refuse(Quoted(widget) + " takes no clicks");
    if (!OnCanvas(widget)) return Refuse(Quoted(widget) + " is not on a canvas");
    UISystem& ui = UISystem::Get();
    // Canvases are brought up to date before the centre is computed, so that the point and the
    // raycast rest on the same state.
    ui.UpdateCanvases();
    Vector2 centre = ScreenCenter(widget);
    if (centre.x < 0 || centre.y < 0 || centre.x > Screen::Width() || centre.y > Screen::Height())
        return Refuse(Quoted(widget) + " is off the screen");
    GameObject* hit = ui.Raycast(centre);
    if (!hit) return Refuse(Quoted(widget) + " takes no hits at its centre");
    // Comparing owners rather than the hit itself lets a label or icon inside a button count as
    // the button.
    if (ClickOwner(hit) != go)
        return Refuse(Quoted(widget) + " is blocked by " + Quoted(hit->GetTransform()));
    // Tested after the cover check, so a widget that is both covered and unusable is reported as
    // blocked.
    if (!usable) return Refuse(Quoted(widget) + " is not interactable");
    UIClickResult r = Tap(centre);
    // Handlers run during the press can change what lies at the point, so the outcome is checked
    // again. A refusal here does not undo what the press did.
    if (!r.clicked || r.target.Get() != go)
        return Refuse(Quoted(widget) + " took the press but not the click");
    return r;
}

// Presses and releases at one point within the call, so there is no movement between them.
// Anything at the point receives the press, even when no click follows.
UIClickResult UI::Tap(Vector2 screenPoint) {
    UISystem& ui = UISystem::Get();
    PointerEventData p;
    p.pointerId = kSimulatedPointer;
    ui.Press(p, screenPoint);
    // Taken between press and release, so a failed tap can name what the press landed on.
    GameObject* hit = p.hit.Get();
    GameObject* clicked = ui.Release(p, screenPoint);
    UIClickResult r;
    if (clicked) {
        r.clicked = true;
        r.target = clicked;
    } else if (!hit) {
        r.reason = Concat("nothing takes hits at (", screenPoint.x, ", ", screenPoint.y, ")");
    } else {
        r.reason = Quoted(hit->GetTransform()) + " took no click";
    }
    return r;
}

}  // namespace engine

/*
 * Finds the widget under a screen point and turns presses, moves and releases into calls on its
 * components. OnLateFrame drives the work: ProcessInput keeps one PointerEventData per held finger
 * in pointers_ and passes it through Press, Move and Release, in that order. Those three ask
 * Raycast for the object on top, HandlerFor for the nearest object upwards that takes the event,
 * and Execute to call it. The hit test walks the object hierarchy itself, so sibling order decides
 * what a touch meets. Canvases and scroll views are held as bare pointers, which OnObjectFreed
 * must drop.
 */
#include "engine/ui/ui_system.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/log/debug.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/time/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_handler.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"
#include "engine/ui/scroll_rect.h"

namespace engine {

MaterialRef UISystem::DefaultMaterial() {
    if (!defaultMaterial_) defaultMaterial_ = Material::Create("UI/Default", "Default UI Material");
    return defaultMaterial_;
}

std::vector<Canvas*> UISystem::SortedRootCanvases() {
    std::vector<Canvas*> roots;
    // Nested canvases are left out because the walk from their root reaches them anyway; listing
    // them would visit them twice.
    for (Canvas* c : canvases_)
        if (!c->IsDestroying() && c->GetGameObject() && c->IsActiveAndEnabled() &&
            c->IsRootCanvas())
            roots.push_back(c);
    // As a bool this ranks overlay canvases 1 and others 0. An overlay of order 0 therefore still
    // comes before a camera canvas of order 5, while an overlay of order 2 comes before both.
    auto rank = [](const Canvas* c) {
        return c->EffectiveMode() == RenderMode::ScreenSpaceOverlay;
    };
    std::stable_sort(roots.begin(), roots.end(), [&](const Canvas* a, const Canvas* b) {
        if (rank(a) != rank(b)) return rank(a) > rank(b);
        if (a->SortingOrder() != b->SortingOrder()) return a->SortingOrder() > b->SortingOrder();
        return a->InstanceId() > b->InstanceId();
    });
    return roots;
}

void UISystem::UpdateCanvases() {
    // Iterates over a copy, so a canvas registered during a placement cannot invalidate the loop.
    std::vector<Canvas*> copy = canvases_;
    for (Canvas* c : copy)
        if (!c->IsDestroying() && c->GetGameObject() && c->GetGameObject()->ActiveInHierarchy())
            c->UpdatePlacement();
}

namespace {

// The walk through one root canvas. `clips` is a stack of the enabled masks above the current
// object, and `out` is shared by the walks of all canvases in one query.
struct HitWalk {
    Vector2 screen;
    const Camera* camera;
    Vector3 viewDir;
    bool firstOnly;
    std::vector<GameObject*>* out;
    std::vector<const RectTransform*> clips;

    // Visits `t` and its subtree in reverse draw order; answers true to stop.
    bool Visit(Transform* t, bool blocks) {
        GameObject* go = t->GetGameObject();
        if (go->IsDestroying() || !go->ActiveInHierarchy()) return false;
        // A disabled canvas hides its whole subtree; answering false lets the walk go on with the
        // siblings.
        for (Canvas* c : go->GetComponents<Canvas>())
            if (!c->Enabled()) return false;
        for (CanvasGroup* g : go->GetComponents<CanvasGroup>()) {
            if (!g->Enabled()) continue;
            // A group that ignores its parents starts afresh: inside a group that does not block,
            // it can make its own subtree hittable again. Otherwise one non-blocking group is
            // enough to switch off everything below it.
            blocks = g->IgnoreParentGroups() ? g->BlocksRaycasts() : blocks && g->BlocksRaycasts();
        }
        // An object without a rect transform cannot be hit or clip, but its children are still
        // visited.
        RectTransform* rt = RectTransform::Of(t);
        bool clip = false;
        if (rt)
            for (RectMask2D* m : go->GetComponents<RectMask2D>())
                if (m->Enabled()) clip = true;
        // Pushed before the object's own test, so a mask clips its own graphic as well as its
        // children.
        if (clip) clips.push_back(rt);
        bool stop = false;
        const auto& children = t->Children();
        // Children go from last to first and the object itself comes after them, since it is drawn
        // beneath. With three children the indices are 2, 1, 0; with none the loop ends at once.
        for (size_t i = children.size(); i-- > 0 && !stop;) stop = Visit(children[i], blocks);
        if (!stop && blocks && rt && Hits(go, rt)) {
            out->push_back(go);
            stop = firstOnly;
        }
        if (clip) clips.pop_back();
        return stop;
    }

    bool Hits(GameObject* go, const RectTransform* rt) {
        bool target = false;
        for (Graphic* g : go->GetComponents<Graphic>())
            if (g->Enabled() && g->RaycastTarget()) target = true;
        if (!target) return false;
        // A graphic turned away from the viewer is not hit.
        if (Vector3::Dot(viewDir, rt->Rotation() * Vector3::Forward()) <= 0) return false;
        if (!RectTransformUtility::RectangleContainsScreenPoint(rt, screen, camera)) return false;
        // The point must lie inside every mask on the stack, not just the nearest.
        for (const RectTransform* c : clips)
            if (!RectTransformUtility::RectangleContainsScreenPoint(c, screen, camera))
                return false;
        return true;
    }
};

// The names are indexed by the event type, so they must stay in the order of EventTriggerType.
void Guarded(GameObject* target, EventTriggerType type, const std::function<void()>& f) {
    static const char* names[] = {"pointer down", "pointer up", "click",
                                  "begin drag",   "drag",       "end drag"};
    try {
        f();
    } catch (const std::exception& e) {
        Debug::LogError(Concat("UI ", names[static_cast<int>(type)], " on ",
                               target->GetTransform()->Path(), ": ", e.what()));
    } catch (...) {
        Debug::LogError(Concat("UI ", names[static_cast<int>(type)], " on ",
                               target->GetTransform()->Path(), ": unknown exception"));
    }
}

// Fills `handler`, which may be used only when the answer is true. A Behaviour must be enabled and
// active; any other component only needs an active object.
bool Qualifies(Component* c, EventTriggerType type, PointerHandler*& handler) {
    if (c->IsDestroying()) return false;
    handler = dynamic_cast<PointerHandler*>(c);
    if (!handler) return false;
    if (auto* b = dynamic_cast<Behaviour*>(c)) {
        if (!b->IsActiveAndEnabled()) return false;
    } else if (!c->GetGameObject()->ActiveInHierarchy()) {
        return false;
    }
    return handler->TakesPointerEvent(type);
}

}  // namespace

std::vector<GameObject*> UISystem::RaycastAll(Vector2 screen, bool firstOnly) {
    std::vector<GameObject*> out;
    // The edges count as on the screen: at a width of 1920, x = 1920 is tested and x = 1921 is
    // not.
    if (screen.x < 0 || screen.y < 0 || screen.x > Screen::Width() || screen.y > Screen::Height())
        return out;
    // Queries can come at any time in a frame, so the canvases are placed again before anything is
    // tested.
    UpdateCanvases();
    for (Canvas* c : SortedRootCanvases()) {
        HitWalk walk{screen, nullptr, {0, 0, 1}, firstOnly, &out, {}};
        if (c->EffectiveMode() != RenderMode::ScreenSpaceOverlay) {
            Camera* cam = c->EventCamera();
            // Without an event camera the canvas takes no hits, but the canvases below it are
            // still tried.
            if (!cam) continue;
            walk.camera = cam;
            walk.viewDir = cam->GetTransform()->Forward();
        }
        if (walk.Visit(c->GetTransform(), true)) break;
    }
    return out;
}

GameObject* UISystem::Raycast(Vector2 screen) {
    auto hits = RaycastAll(screen, true);
    return hits.empty() ? nullptr : hits.front();
}

GameObject* UISystem::HandlerFor(GameObject* from, EventTriggerType type) {
    for (Transform* t = from ? from->GetTransform() : nullptr; t; t = t->Parent()) {
        GameObject* go = t->GetGameObject();
        for (const auto& c : go->Components()) {
            PointerHandler* h;
            if (Qualifies(c.get(), type, h)) return go;
        }
    }
    return nullptr;
}

bool UISystem::Execute(GameObject* target, EventTriggerType type, PointerEventData& data) {
    if (!target || target->IsDestroying()) return false;
    // The list is taken beforehand because a handler may add components while it runs. Qualifies
    // is asked again just before each call, so a component disabled by an earlier handler is
    // passed over.
    std::vector<Component*> comps;
    for (const auto& c : target->Components()) comps.push_back(c.get());
    bool any = false;
    for (Component* c : comps) {
        PointerHandler* h;
        if (!Qualifies(c, type, h)) continue;
        // Set before the call: a handler that throws still counts as having taken the event.
        any = true;
        Guarded(target, type, [&] {
            switch (type) {
                case EventTriggerType::PointerDown:
                    h->OnPointerDown(data);
                    break;
                case EventTriggerType::PointerUp:
                    h->OnPointerUp(data);
                    break;
                case EventTriggerType::PointerClick:
                    h->OnPointerClick(data);
                    break;
                case EventTriggerType::BeginDrag:
                    h->OnBeginDrag(data);
                    break;
                case EventTriggerType::Drag:
                    h->OnDrag(data);
                    break;
                case EventTriggerType::EndDrag:
                    h->OnEndDrag(data);
                    break;
            }
        });
    }
    return any;
}

void UISystem::Press(PointerEventData& p, Vector2 position) {
    p.position = position;
    p.pressPosition = position;
    p.delta = {0, 0};
    p.dragging = false;
    p.eligibleForClick = true;
    GameObject* hit = Raycast(position);
    p.hit = hit;
    GameObject* pressed = HandlerFor(hit, EventTriggerType::PointerDown);
    // An object that takes only clicks gets no event here, but it is remembered so that Release
    // can match it.
    if (pressed)
        Execute(pressed, EventTriggerType::PointerDown, p);
    else
        pressed = HandlerFor(hit, EventTriggerType::PointerClick);
    p.pressed = pressed;
    // Looked up apart from the pressed object, so pressing a button inside a scroll view remembers
    // both: the button as pressed, the view as dragged.
    p.dragged = HandlerFor(hit, EventTriggerType::Drag);
    if (!p.dragged) p.dragged = HandlerFor(hit, EventTriggerType::BeginDrag);
}

void UISystem::Move(PointerEventData& p, Vector2 position) {
    // Must be computed before the position is overwritten.
    p.delta = position - p.position;
    p.position = position;
    GameObject* drag = p.dragged.Get();
    if (!drag) return;
    // Measured from the press, not from the last position: pressed at (100, 100), a move to (106,
    // 108) is exactly 10 away and starts the drag, while (106, 107) is about 9.2 and does not.
    // Once started, moving back does not end it.
    if (!p.dragging && Vector2::Distance(position, p.pressPosition) >= kDragThreshold) {
        Execute(drag, EventTriggerType::BeginDrag, p);
        p.dragging = true;
        // The drag takes over from another object's press, which loses its click; this is how
        // scrolling over a button avoids clicking it.
        if (p.pressed.Get() != drag) {
            Execute(p.pressed.Get(), EventTriggerType::PointerUp, p);
            p.eligibleForClick = false;
            p.pressed = nullptr;
        }
    }
    // The move that begins the drag also delivers its first drag event.
    if (p.dragging) Execute(drag, EventTriggerType::Drag, p);
}

GameObject* UISystem::Release(PointerEventData& p, Vector2 position) {
    // The last stretch counts as a move, so it can still start a drag and cancel the click. The
    // pressed object is read only afterwards, because Move may clear it.
    if (!(position == p.position)) Move(p, position);
    GameObject* pressed = p.pressed.Get();
    Execute(pressed, EventTriggerType::PointerUp, p);
    // The comparison is between handlers, not raw hits: pressing a button's label and releasing on
    // its background both lead up to the button.
    GameObject* clickable = HandlerFor(Raycast(position), EventTriggerType::PointerClick);
    GameObject* clicked = nullptr;
    if (pressed && pressed == clickable && p.eligibleForClick &&
        Execute(pressed, EventTriggerType::PointerClick, p))
        clicked = pressed;
    if (p.dragging) Execute(p.dragged.Get(), EventTriggerType::EndDrag, p);
    p.dragging = false;
    p.eligibleForClick = false;
    p.pressed = nullptr;
    p.dragged = nullptr;
    return clicked;
}

void UISystem::ProcessInput() {
    int n = Input::TouchCount();
    for (int i = 0; i < n; ++i) {
        Touch t = Input::GetTouch(i);
        auto it = pointers_.find(t.fingerId);
        if (t.phase == TouchPhase::Began) {
            PointerEventData& p = pointers_[t.fingerId];
            p = PointerEventData{};
            p.pointerId = t.fingerId;
            Press(p, t.position);
        } else if (it == pointers_.end()) {
            continue;  // a finger whose press the UI never saw
        } else if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) {
            Release(it->second, t.position);
            pointers_.erase(t.fingerId);
        } else {
            Move(it->second, t.position);
        }
    }
    // The mouse shares pointers_ with the fingers, so no finger may use this id.
    constexpr int kMouse = -1;
    Vector2 mouse = Input::MousePosition();
    if (Input::GetMouseButtonDown(0)) {
        PointerEventData& p = pointers_[kMouse];
        p = PointerEventData{};
        p.pointerId = kMouse;
        Press(p, mouse);
    } else if (auto it = pointers_.find(kMouse); it != pointers_.end()) {
        // The second test ends a press whose button-up frame was not seen.
        if (Input::GetMouseButtonUp(0) || !Input::GetMouseButton(0)) {
            Release(it->second, mouse);
            pointers_.erase(kMouse);
        } else if (!(mouse == it->second.position)) {
            // A resting mouse sends nothing, whereas a held finger goes through Move every frame
            // and keeps getting drag events with a zero delta.
            Move(it->second, mouse);
        }
    }
}

void UISystem::OnLateFrame() {
    // Canvases come first so touches meet the current layout, and scroll views last so they step
    // after this frame's drags. Their step uses unscaled time, so it does not depend on the game's
    // time scale.
    UpdateCanvases();
    ProcessInput();
    float dt = Time::UnscaledDeltaTime();
    std::vector<ScrollRect*> copy = scrollRects_;
    for (ScrollRect* s : copy) {
        if (s->IsDestroying() || !s->GetGameObject()) continue;
        try {
            s->LateStep(dt);
        } catch (const std::exception& e) {
            Debug::LogError(Concat("scroll view ", s->GetTransform()->Path(), ": ", e.what()));
        }
    }
}

void UISystem::AddCanvas(Canvas* c) {
    HearWhenFreed(c);
    canvases_.push_back(c);
}

void UISystem::AddScrollRect(ScrollRect* s) {
    HearWhenFreed(s);
    scrollRects_.push_back(s);
}

// The casts need the object still whole, so this must be called before its destructors run.
void UISystem::OnObjectFreed(Object* obj) {
    if (auto* c = dynamic_cast<Canvas*>(obj)) std::erase(canvases_, c);
    if (auto* s = dynamic_cast<ScrollRect*>(obj)) std::erase(scrollRects_, s);
}

}  // namespace engine

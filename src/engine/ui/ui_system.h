// Per-engine state of the UI: the canvases and scroll views, the pointers held down, the
// default UI material, hit testing and the routing of pointer events.
//
// Hit test: canvases from the top (overlay ones, then higher sorting order, then later made),
// and in each the graphics in reverse draw order; the first graphic that is a raycast target,
// enabled on an active object, allowed by its canvas groups, inside every RectMask2D above it,
// facing the viewer and containing the point is the hit. Points off the screen hit nothing.
//
// Pointer flow (as a touch works): a press routes "pointer down" from the hit upwards and
// remembers the object that took it (or, failing one, the one that would take a click); a
// move of 10 pixels or more from the press starts a drag on the object that takes drags (the
// press then ends, with "pointer up", unless that same object took it); a release sends
// "pointer up" to the pressed object and "click" when the release hits the same clickable
// object and no drag began, then ends the drag. Every handler runs guarded: one that throws is
// logged and the others go on.
//
// Each frame after LateUpdate (`OnLateFrame`): canvases follow the screen, injected touches
// and the mouse's left button go through the pointer flow, and scroll views take their step.
#pragma once

#include <map>
#include <vector>

#include "engine/engine.h"
#include "engine/math/vector.h"
#include "engine/render/material.h"
#include "engine/ui/pointer_event_data.h"

namespace engine {

class Canvas;
class GameObject;
class ScrollRect;

class UISystem : public System {
  public:
    static UISystem& Get() { return Engine::Current().GetSystem<UISystem>(); }

    void AddCanvas(Canvas* c);
    void AddScrollRect(ScrollRect* s);
    MaterialRef DefaultMaterial();

    void UpdateCanvases();
    // Topmost first; empty when nothing takes hits there.
    std::vector<GameObject*> RaycastAll(Vector2 screen, bool firstOnly = false);
    GameObject* Raycast(Vector2 screen);

    // The first object from `from` upwards with an enabled component taking `type`.
    static GameObject* HandlerFor(GameObject* from, EventTriggerType type);
    // Calls every enabled component of `target` taking `type`; answers whether any did.
    static bool Execute(GameObject* target, EventTriggerType type, PointerEventData& data);

    void Press(PointerEventData& p, Vector2 position);
    void Move(PointerEventData& p, Vector2 position);
    // Answers the object that got the click, if any.
    GameObject* Release(PointerEventData& p, Vector2 position);

    void OnLateFrame() override;
    void OnObjectFreed(Object* obj) override;

    static constexpr float kDragThreshold = 10;

  private:
    std::vector<Canvas*> SortedRootCanvases();
    void ProcessInput();

    std::vector<Canvas*> canvases_;
    std::vector<ScrollRect*> scrollRects_;
    std::map<int, PointerEventData> pointers_;  // held down, by pointer id
    MaterialRef defaultMaterial_;
};

}  // namespace engine

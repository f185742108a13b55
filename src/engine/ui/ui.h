// Pressing widgets as a player's finger would, for tests and the autopilot, and questions
// about what lies under a screen point. Paths are names from a root object down, "A/B/C"
// (names may be Chinese); an active match is preferred over an inactive one.
//
// `ClickWidget` presses the centre of the widget's rectangle: a press, a release and the click
// on the topmost raycast target there, run at once (inside the call), exactly as a touch goes
// through the UI. It refuses, doing nothing and answering the reason, when the widget
// - does not exist ("no object at 'P'"), is inactive ("'P' is inactive"), takes no clicks
//   ("'P' takes no clicks"), lies on no canvas ("'P' is not on a canvas") or off the screen
//   ("'P' is off the screen");
// - is covered at its centre by another raycast target, a mask say ("'P' is blocked by 'Q'"),
//   or nothing there takes hits ("'P' takes no hits at its centre");
// - is not usable: not interactable, disabled, or in a canvas group that forbids interaction
//   ("'P' is not interactable").
// `Tap` does the same press and release at a screen point, refusing nothing; its result says
// what, if anything, took the click.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/math/vector.h"

namespace engine {

class GameObject;
class Transform;

struct UIClickResult {
    bool clicked = false;
    std::string reason;      // why nothing was clicked; empty on success
    Ref<GameObject> target;  // the object that took the click
    explicit operator bool() const { return clicked; }
};

class UI {
  public:
    static UIClickResult ClickWidget(std::string_view path);
    static UIClickResult ClickWidget(Transform* widget);
    static UIClickResult Tap(Vector2 screenPoint);

    // A widget by path, inactive ones included; none when no object has that path.
    static Transform* FindWidget(std::string_view path);
    // The centre of a widget's rectangle in screen pixels.
    static Vector2 ScreenCenter(const Transform* widget);
    // The topmost raycast target at a screen point, and all of them, topmost first.
    static GameObject* Raycast(Vector2 screenPoint);
    static std::vector<GameObject*> RaycastAll(Vector2 screenPoint);
    static bool IsPointerOverUI(Vector2 screenPoint) { return Raycast(screenPoint) != nullptr; }
};

}  // namespace engine

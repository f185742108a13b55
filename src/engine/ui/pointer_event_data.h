// One pointer (a finger, the mouse or a simulated press) as UI handlers see it.
#pragma once

#include "engine/core/object.h"
#include "engine/math/vector.h"

namespace engine {

class GameObject;

enum class EventTriggerType { PointerDown, PointerUp, PointerClick, BeginDrag, Drag, EndDrag };

struct PointerEventData {
    int pointerId = 0;        // the finger id; -1 the mouse; -2 a simulated press
    Vector2 position;         // screen pixels, now
    Vector2 pressPosition;    // where the press began
    Vector2 delta;            // movement since the last event
    Ref<GameObject> hit;      // the topmost raycast target under the press
    Ref<GameObject> pressed;  // the object that took the press
    Ref<GameObject> dragged;  // the object that takes the drag
    bool dragging = false;
    bool eligibleForClick = false;
};

}  // namespace engine

// Makes tweens: timed changes of a transform, an alpha or any value, alone or on the timeline
// of a sequence. They step in the frame's tween phase, after navigation and before LateUpdate.
//
// Semantics:
// - A tween made during a frame, before the tween phase, takes its first step in that phase
//   with the frame's whole delta (no frame is lost); one made later (in LateUpdate or in a tween
//   callback) starts in the next frame. Tweens step in the order they were made.
// - Game time by default: nothing moves while game time is stopped (time scale 0), and the
//   steps follow the time scale. `SetUnscaledTime` steps on real time instead.
// - Start values are read when a tween starts (after its delay; in a sequence when the
//   timeline reaches it), so a tween appended after another starts where that one ended.
// - A sequence splits a step at the times where its elements start and end and its callbacks
//   are due, so elements, their callbacks and the time carried over follow in timeline order;
//   a sequence of 0.1 s and 0.1 s is done after 0.2 s whatever the frame step. Its elements'
//   own time modes are ignored; a sequence runs linearly (an ease set on it is ignored).
// - A tween bound to an object (its transform or fade target, or `SetTarget`) ends without
//   callbacks once that object is destroyed; an element of a sequence whose target is gone is
//   skipped while the rest of the timeline goes on.
// - `Kill` by handle or by target object; killing by a game object also kills the tweens of
//   its components (its transform, its widgets), and sequences with an element bound to it.
// - A callback that throws is logged and the tween goes on.
// - Default ease `Ease::OutQuad`; shakes and punches default to `Ease::Linear`.
// - Rotations tween Euler angles, each axis the shorter way round (relative: exactly by the
//   given angles).
// - Shakes move in the x-y plane (the screen plane for widgets) and come back to the start.
#pragma once

#include <functional>

#include "engine/math/vector.h"
#include "engine/tween/fade_target.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween.h"

namespace engine {

class GameObject;
class Object;
class Transform;

class Tweens {
  public:
    // Position: world, local, and one axis of either.
    static Tween Move(Transform* target, Vector3 to, float duration);
    static Tween LocalMove(Transform* target, Vector3 to, float duration);
    static Tween MoveX(Transform* target, float to, float duration);
    static Tween MoveY(Transform* target, float to, float duration);
    static Tween MoveZ(Transform* target, float to, float duration);
    static Tween LocalMoveX(Transform* target, float to, float duration);
    static Tween LocalMoveY(Transform* target, float to, float duration);
    static Tween LocalMoveZ(Transform* target, float to, float duration);
    // Local scale: all axes, the same value on all axes, one axis.
    static Tween Scale(Transform* target, Vector3 to, float duration);
    static Tween Scale(Transform* target, float to, float duration);
    static Tween ScaleX(Transform* target, float to, float duration);
    static Tween ScaleY(Transform* target, float to, float duration);
    static Tween ScaleZ(Transform* target, float to, float duration);
    // Rotation to Euler angles in degrees, world or local (relative: by those angles).
    static Tween Rotate(Transform* target, Vector3 eulerTo, float duration);
    static Tween LocalRotate(Transform* target, Vector3 eulerTo, float duration);
    // Alpha of an image, a text or a canvas group.
    static Tween Fade(IFadeTarget* target, float to, float duration);
    // Any value through a getter and a setter, or from one value to another.
    static Tween Float(std::function<float()> getter, std::function<void(float)> setter, float to,
                       float duration);
    static Tween Value(float from, float to, float duration, std::function<void(float)> setter);
    // Local position jumps about its start by `strength` (per axis) `vibrato` times a second,
    // each jump turned by up to `randomness` degrees from the opposite of the last one, shrinking
    // to nothing with `fadeOut`; it ends on the start position.
    static Tween ShakePosition(Transform* target, float duration, Vector3 strength,
                               int vibrato = 10, float randomness = 90, bool snapping = false,
                               bool fadeOut = true);
    static Tween ShakePosition(Transform* target, float duration, float strength = 1,
                               int vibrato = 10, float randomness = 90, bool snapping = false,
                               bool fadeOut = true);
    // Local scale swings out by `punch` and back, `vibrato` swings a second, each back-swing
    // `elasticity` (0 to 1) of the swing before it; it ends on the start scale.
    static Tween PunchScale(Transform* target, Vector3 punch, float duration, int vibrato = 10,
                            float elasticity = 1);

    static Sequence MakeSequence();

    // Kills every tween bound to the object (see above); answers how many top-level tweens.
    static int Kill(Object* target, bool complete = false);
    // Tweens running now (top-level tweens and sequences).
    static int ActiveCount();
};

}  // namespace engine

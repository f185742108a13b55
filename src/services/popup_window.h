// A pop-up window over a dimming mask. Opening shows the mask and the window: the window starts
// at `startScale` and goes through the `open` scale steps one after another, its canvas group
// (when given) fades from 0 to 1 in `fadeIn` s (with `fadeIn` 0 it is set to 1), the mask from
// transparent black to `maskAlpha` in `maskIn` s, all three starting together. Closing runs the
// `close` scale steps from the window's scale, fades the group to 0 in `fadeOut` s and the mask
// to 0 in `maskOut` s; the window hides when its steps and its fade are done, the mask when its
// fade is done. Each screen passes its own scales and timings (`Motion`). All on game time.
//
// The mask must be a raycast target covering what the pop-up covers: from `Open` until the
// close has hidden it, it stops every touch beneath it. Without a mask (an info bubble) the
// window alone scales in and out.
//
// States: Closed -> Opening -> Open -> Closing -> Closed. `OnOpened` runs when an opening ends,
// `OnClosed` when a closing ends (window and mask both hidden).
// - `Open` while opening or open, and `Close` while closing or closed, do nothing and answer
//   false (a double tap opens or closes once).
// - `Close` during an opening first ends the opening at once (window at its open look,
//   `OnOpened` runs), then closes; `Open` during a closing first ends the closing at once (both
//   hidden, `OnClosed` runs), then opens from `startScale` again.
// - `Open`'s `more` may append further steps to the opening sequence (parts of the window that
//   pop in one by one, a callback); they run after the window and the mask are in, and the
//   opening (with `OnOpened`) ends after them.
//
// Put it on an object that lives as long as the window (the screen's root); set `window`
// (shown and hidden by the pop-up), `mask` and `group` (both optional) and `motion`, e.g. a
// window that pops to 1.1 and settles, and leaves the same way:
//   pop->motion = {.startScale = 0, .open = {{1.1f, 0.2f}, {1, 0.1f}}, .maskAlpha = 0.7f,
//                  .maskIn = 0.3f, .close = {{1.1f, 0.1f}, {0, 0.2f}}, .maskOut = 0.3f};
// The pop-up binds no button: the screen's close button (or the mask's, when the mask is a
// button) calls `Close`, which a second tap finds closing already.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/math/vector.h"
#include "engine/tween/sequence.h"

namespace engine {
class CanvasGroup;
class Image;
}  // namespace engine

class PopupWindow : public engine::Behaviour {
  public:
    // The window's local scale goes to `scale` in `seconds`.
    struct Step {
        engine::Vector3 scale;
        float seconds;
        Step(float s, float t) : scale(s, s, s), seconds(t) {}
        Step(engine::Vector3 s, float t) : scale(s), seconds(t) {}
    };
    struct Motion {
        float startScale = 0;
        std::vector<Step> open;
        float fadeIn = 0;
        float maskAlpha = 0.7f;
        float maskIn = 0.3f;
        std::vector<Step> close;
        float fadeOut = 0;
        float maskOut = 0.3f;
    };
    enum class State { Closed, Opening, Open, Closing };

    engine::Ref<engine::GameObject> window;
    engine::Ref<engine::Image> mask;
    engine::Ref<engine::CanvasGroup> group;
    Motion motion;

    bool Open(const std::function<void(engine::Sequence&)>& more = {});
    bool Close();

    State GetState() const { return state_; }
    // Opening, open or closing: the mask (if any) is up.
    bool IsShown() const { return state_ != State::Closed; }
    // Opening or closing.
    bool IsBusy() const { return state_ == State::Opening || state_ == State::Closing; }

    engine::Event<>& OnOpened() { return onOpened_; }
    engine::Event<>& OnClosed() { return onClosed_; }

  private:
    engine::Sequence Steps(const std::vector<Step>& steps);
    // Ends the running opening or closing at once, with its callbacks.
    void Finish();
    // `seq` becomes the running opening or closing (`state`); `Ended` follows its end.
    void Run(engine::Sequence seq, State state);
    void Ended();

    State state_ = State::Closed;
    engine::Sequence running_;
    engine::Event<> onOpened_, onClosed_;
};

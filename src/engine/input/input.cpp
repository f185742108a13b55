/*
 * Turns injected input into the state that game code polls. The injection calls only queue;
 * ApplyInput, run by Step before the frame's phases, drains the queues into one shared InputState,
 * which the getters read. Answers therefore stay the same for the whole frame.
 */
#include "engine/input/input.h"

#include "engine/core/internals.h"

namespace engine {

namespace {
InputState& S() {
    return EngineInternals::In().input;
}
int K(KeyCode k) {
    return static_cast<int>(k);
}
}  // namespace

void EngineInternals::ApplyInput() {
    InputState& s = S();
    for (auto& d : s.down) d = false;
    for (auto& u : s.up) u = false;
    // Taps of the previous frame end before new events apply, so a key tapped again shows both up
    // and down in this frame.
    for (KeyCode k : s.releaseNext) {
        if (s.held[K(k)]) s.up[K(k)] = true;
        s.held[K(k)] = false;
    }
    s.releaseNext.clear();
    // Events apply in the order queued: a press and a release of an idle key in one batch set down
    // and up together and leave it not held.
    for (auto [k, what] : s.pending) {
        if (what == 0) {
            if (s.held[K(k)]) s.up[K(k)] = true;
            s.held[K(k)] = false;
        } else {
            // Pressing a key already held raises no second down.
            if (!s.held[K(k)]) s.down[K(k)] = true;
            s.held[K(k)] = true;
            if (what == 2) s.releaseNext.push_back(k);
        }
    }
    s.pending.clear();
    for (auto& [name, v] : s.pendingAxes) s.axes[name] = v;
    s.pendingAxes.clear();
    // With nothing injected the pending list is empty, so the swap ends last frame's touches; the
    // clear then discards them from the buffer.
    s.touches.swap(s.pendingTouches);
    s.pendingTouches.clear();
    if (s.mouseMoved) s.mouse = s.pendingMouse;
    s.mouseMoved = false;
}

bool Input::GetKey(KeyCode key) {
    return S().held[K(key)];
}
bool Input::GetKeyDown(KeyCode key) {
    return S().down[K(key)];
}
bool Input::GetKeyUp(KeyCode key) {
    return S().up[K(key)];
}
bool Input::AnyKeyDown() {
    for (bool d : S().down)
        if (d) return true;
    return false;
}
float Input::GetAxis(std::string_view name) {
    auto it = S().axes.find(std::string(name));
    // An axis that was never set reads as centred.
    return it == S().axes.end() ? 0.0f : it->second;
}
int Input::TouchCount() {
    return static_cast<int>(S().touches.size());
}
Touch Input::GetTouch(int index) {
    if (index < 0 || index >= TouchCount()) throw std::out_of_range("touch index out of bounds");
    return S().touches[static_cast<size_t>(index)];
}
Vector2 Input::MousePosition() {
    return S().mouse;
}
bool Input::GetMouseButton(int b) {
    return GetKey(b == 0 ? KeyCode::Mouse0 : KeyCode::Mouse1);
}
bool Input::GetMouseButtonDown(int b) {
    return GetKeyDown(b == 0 ? KeyCode::Mouse0 : KeyCode::Mouse1);
}
bool Input::GetMouseButtonUp(int b) {
    return GetKeyUp(b == 0 ? KeyCode::Mouse0 : KeyCode::Mouse1);
}

void Input::PressKey(KeyCode key) {
    S().pending.push_back({key, 1});
}
void Input::ReleaseKey(KeyCode key) {
    S().pending.push_back({key, 0});
}
void Input::TapKey(KeyCode key) {
    S().pending.push_back({key, 2});
}
void Input::SetAxis(std::string_view name, float value) {
    S().pendingAxes[std::string(name)] = value;
}
void Input::InjectTouch(const Touch& touch) {
    S().pendingTouches.push_back(touch);
}
void Input::SetMousePosition(Vector2 p) {
    S().pendingMouse = p;
    S().mouseMoved = true;
}

}  // namespace engine

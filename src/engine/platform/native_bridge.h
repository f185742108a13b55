// The bridge between the game and the host application's native side (the Android run time and
// the publisher SDK there): static calls out by class and method name, and text messages back to
// scene objects by name.
//
// Semantics:
// - Calls out: the host registers one handler per class name (`RegisterClass("TolvioSDK", h)`);
//   `CallStatic` hands it the method name and the arguments and answers what it answers, at
//   once, inside the caller's call. A class that nobody registered, or a handler that throws,
//   raises `NativeBridgeError` at the call site, as a Java exception would. Registrations belong
//   to the running engine. The most recent calls are recorded (`Calls`), with
//   their answers or errors, up to the engine's record limit.
// - Messages back: `SendMessage(object, method, text)` may come at any time, also from inside
//   a call out; it is queued and delivered at the start of the next frame, before the scene
//   load and the fixed steps, whatever the time scale. Delivery finds the active object of that
//   name and calls the method on every behaviour of it that lists the method in its method
//   table, with the text as argument. A message for a missing object, or one no behaviour
//   answers, is logged and dropped. Messages sent while messages are delivered wait for the
//   next frame. Main thread only.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/log/bounded_record.h"
#include "engine/platform/native_bridge_error.h"
#include "engine/platform/native_bridge_value.h"

namespace engine {

struct NativeCall {
    std::string className;
    std::string method;
    std::vector<NativeValue> args;
    NativeValue answer;
    std::string error;  // empty when the call answered
    int frame = 0;
};

class NativeBridge {
  public:
    using Handler =
        std::function<NativeValue(std::string_view method, const std::vector<NativeValue>& args)>;

    // Routes static calls on that class to the handler (replacing an earlier one).
    static void RegisterClass(std::string className, Handler handler);
    static void UnregisterClass(std::string_view className);

    static NativeValue CallStatic(std::string_view className, std::string_view method,
                                  std::vector<NativeValue> args = {});

    // A message from the host to a scene object's behaviour method, delivered between frames.
    static void SendMessage(std::string objectName, std::string method, std::string text);
    static int PendingMessages();

    static const BoundedRecord<NativeCall>& Calls();
    static void ClearCalls();
};

}  // namespace engine

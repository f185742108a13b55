/*
 * Passes calls and messages between game and host through tables held by the engine's
 * NativeBridgeSystem. CallStatic looks up a handler, runs it at once and records the outcome;
 * SendMessage only queues, and OnFrameStart empties the queue into the scene objects.
 */
#include "engine/platform/native_bridge.h"

#include <sstream>

#include "engine/core/game_object.h"
#include "engine/log/debug.h"
#include "engine/platform/native_bridge_system.h"
#include "engine/time/time.h"

namespace engine {

std::string NativeValueText(const NativeValue& v) {
    struct Visitor {
        std::string operator()(std::monostate) const { return "none"; }
        std::string operator()(bool b) const { return b ? "true" : "false"; }
        std::string operator()(int64_t i) const { return std::to_string(i); }
        std::string operator()(double d) const {
            // A stream writes 0.5 as "0.5", where std::to_string would pad it to "0.500000".
            std::ostringstream os;
            os << d;
            return os.str();
        }
        std::string operator()(const std::string& s) const { return "\"" + s + "\""; }
        std::string operator()(const NativeTextMap& m) const {
            std::string out = "{";
            for (const auto& [k, val] : m) {
                // The text starts as the brace alone, so a size above 1 means an entry came before
                // and needs a comma.
                if (out.size() > 1) out += ", ";
                out += "\"" + k + "\": \"" + val + "\"";
            }
            return out + "}";
        }
    };
    return std::visit(Visitor{}, v);
}

NativeBridgeSystem& NativeBridgeSystem::Get() {
    return Engine::Current().GetSystem<NativeBridgeSystem>();
}

void NativeBridgeSystem::OnFrameStart() {
    std::vector<Message> now;
    // Taking the whole queue first lets a called method send messages without disturbing the loop;
    // they land in the emptied queue.
    now.swap(queue);
    for (const Message& m : now) {
        // Looked up message by message, so what an earlier one changed in the scene counts for the
        // later ones.
        GameObject* go = GameObject::Find(m.object);
        if (!go) {
            Debug::LogWarning(Concat("native message \"", m.method, "\" for a missing object \"",
                                     m.object, "\" dropped"));
            continue;
        }
        if (!go->SendMessage(m.method, MethodArg(m.text)))
            Debug::LogWarning(Concat("native message \"", m.method, "\": object \"", m.object,
                                     "\" has no such method; dropped"));
    }
}

// An empty handler is accepted here but throws when called, which CallStatic turns into a
// NativeBridgeError.
void NativeBridge::RegisterClass(std::string className, Handler handler) {
    NativeBridgeSystem::Get().classes[std::move(className)] = std::move(handler);
}

void NativeBridge::UnregisterClass(std::string_view className) {
    NativeBridgeSystem::Get().classes.erase(std::string(className));
}

NativeValue NativeBridge::CallStatic(std::string_view className, std::string_view method,
                                     std::vector<NativeValue> args) {
    NativeBridgeSystem& s = NativeBridgeSystem::Get();
    NativeCall call{std::string(className), std::string(method), std::move(args), {}, {},
                    Time::FrameCount()};
    auto it = s.classes.find(call.className);
    if (it == s.classes.end()) {
        call.error = "no native class \"" + call.className + "\"";
    } else {
        // Copy: the handler may register or unregister classes while it runs.
        Handler handler = it->second;
        try {
            call.answer = handler(call.method, call.args);
        } catch (const std::exception& e) {
            call.error = call.className + "." + call.method + ": " + e.what();
        } catch (...) {
            call.error = call.className + "." + call.method + ": unknown native error";
        }
    }
    // Recorded before the throw, so failed calls show up as well. A call made from inside a
    // handler finishes first and is therefore recorded ahead of the outer one.
    NativeBridgeSystem::Get().calls.push_back(call);
    if (!call.error.empty()) throw NativeBridgeError(call.error);
    return call.answer;
}

void NativeBridge::SendMessage(std::string objectName, std::string method, std::string text) {
    NativeBridgeSystem::Get().queue.push_back(
        {std::move(objectName), std::move(method), std::move(text)});
}

int NativeBridge::PendingMessages() {
    return static_cast<int>(NativeBridgeSystem::Get().queue.size());
}

const BoundedRecord<NativeCall>& NativeBridge::Calls() {
    return NativeBridgeSystem::Get().calls;
}
void NativeBridge::ClearCalls() {
    NativeBridgeSystem::Get().calls.clear();
}

}  // namespace engine

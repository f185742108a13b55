// The native bridge's state in the running engine: the registered classes, the call record and
// the queue of messages back, delivered in `OnFrameStart`.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/engine.h"
#include "engine/log/bounded_record.h"
#include "engine/platform/native_bridge.h"

namespace engine {

class NativeBridgeSystem : public System {
  public:
    static NativeBridgeSystem& Get();

    std::unordered_map<std::string, NativeBridge::Handler> classes;
    BoundedRecord<NativeCall> calls{Engine::Current().Config().recordLimit};
    struct Message {
        std::string object, method, text;
    };
    std::vector<Message> queue;

    void OnFrameStart() override;
};

}  // namespace engine

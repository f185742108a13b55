// State hook classes by name, so controller assets can attach them to states. Shared by every
// engine of the process, as object templates are.
//
//   StateHookRegistry::Register<AttackEvent>("AttackEvent");
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/state_hook.h"

namespace engine {

class StateHookRegistry {
  public:
    using Factory = std::function<std::unique_ptr<StateHook>()>;

    // A second registration of a name replaces the first.
    static void Register(std::string name, Factory factory);
    template <class T>
    static void Register(std::string name) {
        Register(std::move(name), [] { return std::make_unique<T>(); });
    }
    static bool Contains(std::string_view name);
    // A new hook of that class; none when no class has that name.
    static std::unique_ptr<StateHook> Create(std::string_view name);
};

}  // namespace engine

/*
 * Keeps one map from class name to factory for the whole process; creating a hook runs its factory
 * and stamps the registered name on the result.
 */
#include "engine/anim/state_hook_registry.h"

#include <unordered_map>

#include "engine/anim/animator_controller.h"

namespace engine {

namespace {
// The local static is built on first use, so registering during static initialisation works in
// whatever order that runs.
std::unordered_map<std::string, StateHookRegistry::Factory, detail::NameHash, std::equal_to<>>&
Factories() {
    static std::unordered_map<std::string, StateHookRegistry::Factory, detail::NameHash,
                              std::equal_to<>>
        factories;
    return factories;
}
}  // namespace

void StateHookRegistry::Register(std::string name, Factory factory) {
    Factories()[std::move(name)] = std::move(factory);
}

bool StateHookRegistry::Contains(std::string_view name) {
    return Factories().find(name) != Factories().end();
}

std::unique_ptr<StateHook> StateHookRegistry::Create(std::string_view name) {
    auto it = Factories().find(name);
    // A name registered with an empty factory is contained, yet yields no hook.
    if (it == Factories().end() || !it->second) return nullptr;
    std::unique_ptr<StateHook> hook = it->second();
    if (hook) hook->hookName_ = it->first;
    return hook;
}

}  // namespace engine

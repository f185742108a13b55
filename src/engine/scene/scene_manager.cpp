#include "engine/scene/scene_manager.h"

#include <unordered_map>

#include "engine/core/internals.h"
#include "engine/resources/resources.h"

namespace engine {

namespace {
std::unordered_map<std::string, SceneManager::Builder>& Registry() {
    static std::unordered_map<std::string, SceneManager::Builder> registry;
    return registry;
}
std::function<void(const std::string&)>& Listener() {
    static std::function<void(const std::string&)> listener;
    return listener;
}

void Activate(Engine::Internals& in, const std::string& name) {
    // Everything not kept across loads goes, with its callbacks, before the new scene is built.
    for (GameObject* g : in.objectList)
        if (g && !g->IsDestroying() && !g->GetTransform()->Parent() && !g->KeptAcrossLoads())
            EngineInternals::MarkDestroy(g);
    EngineInternals::Flush();
    for (auto& s : in.engine->Systems()) s->OnSceneUnloaded();
    in.activeScene = name;
    in.levelLoadTime = in.time;
    auto it = Registry().find(name);
    try {
        BuildTogether(it->second);
    } catch (const std::exception& e) {
        Debug::LogError(Concat("scene ", name, ": ", e.what()));
    }
    if (Listener()) Listener()(name);
}
}  // namespace

void SceneManager::RegisterScene(std::string name, Builder builder) {
    Registry()[std::move(name)] = std::move(builder);
}

bool SceneManager::HasScene(std::string_view name) {
    return Registry().count(std::string(name)) > 0;
}

void SceneManager::LoadScene(std::string_view name) {
    if (!HasScene(name)) {
        Debug::LogError(
            Concat("Scene '", name, "' couldn't be loaded because it is not registered"));
        return;
    }
    EngineInternals::In().loads.push_back({std::string(name), nullptr});
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
    auto op = std::make_shared<AsyncOperation>();
    op->scene_ = std::string(name);
    if (!HasScene(name)) {
        Debug::LogError(
            Concat("Scene '", name, "' couldn't be loaded because it is not registered"));
        return op;
    }
    EngineInternals::In().loads.push_back({std::string(name), op});
    return op;
}

const std::string& SceneManager::ActiveSceneName() {
    return EngineInternals::In().activeScene;
}

void SceneManager::SetSceneLoadedListener(std::function<void(const std::string&)> listener) {
    Listener() = std::move(listener);
}

void EngineInternals::RunSceneLoads() {
    auto& in = In();
    if (in.loads.empty()) return;
    PendingLoad& load = in.loads.front();
    if (load.op) {
        AsyncOperation& op = *load.op;
        int frames = std::max(1, in.engine->Config().asyncLoadFrames);
        if (op.framesLoading_ < frames) {
            op.framesLoading_++;
            op.progress_ =
                0.9f * static_cast<float>(op.framesLoading_) / static_cast<float>(frames);
            return;
        }
        if (!op.allowActivation_) return;  // holds at 0.9
    }
    PendingLoad done = std::move(load);
    in.loads.pop_front();
    Activate(in, done.scene);
    if (done.op) {
        done.op->progress_ = 1.0f;
        done.op->done_ = true;
    }
}

}  // namespace engine

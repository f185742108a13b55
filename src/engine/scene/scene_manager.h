// Scenes are builder functions registered by name. A load takes effect at the start of the
// next frame: every object not kept across loads is destroyed, then the builder makes the new
// scene, whose objects all wake before any starts.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AsyncOperation {
  public:
    float Progress() const { return progress_; }
    bool IsDone() const { return done_; }
    bool AllowSceneActivation() const { return allowActivation_; }
    // While false the load holds at 0.9 and the scene does not activate.
    void SetAllowSceneActivation(bool allow) { allowActivation_ = allow; }
    const std::string& SceneName() const { return scene_; }

  private:
    friend class Engine;
    friend class EngineInternals;
    friend class SceneManager;
    std::string scene_;
    float progress_ = 0;
    bool done_ = false;
    bool allowActivation_ = true;
    int framesLoading_ = 0;
};

class SceneManager {
  public:
    using Builder = std::function<void()>;
    static void RegisterScene(std::string name, Builder builder);
    static bool HasScene(std::string_view name);
    static void LoadScene(std::string_view name);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
    static const std::string& ActiveSceneName();
    // Called after each scene has been built and woken.
    static void SetSceneLoadedListener(std::function<void(const std::string&)> listener);
};

}  // namespace engine

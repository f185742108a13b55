// The loading panel's loader: loads the next scene in the background and lets it take over
// only once its frame counter, which rises by at most one a frame, has reached 100. The panel
// shows the counter as a percentage and a bar.
#pragma once

#include <memory>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/scene/scene_manager.h"
#include "engine/schedule/routine.h"

namespace engine {
class Image;
class Text;
class Transform;
}  // namespace engine

class LoadingScene : public engine::Behaviour {
  public:
    static constexpr const char* kTemplate = "UI/LoadPlane";

    std::shared_ptr<engine::AsyncOperation> async;  // the running load; none before the first
    unsigned int _nowprocess = 0;                   // 0 to 100: the pacing counter
    engine::Ref<engine::Text> _progressText;        // "0%" to "100%"
    engine::Ref<engine::Image> _progressBar;        // filled to the counter

    // Loads the scene; ends once the scene has taken over. Started by the toolkit.
    engine::Routine loadScene(std::string m_Scenename);

    // The panel's widget tree, hidden: LoadPlane / Background, ProgressBar, ProgressText.
    static engine::GameObject* Build(engine::Transform* parent);

  protected:
    void Update() override;

  private:
    void ShowProgress();
};

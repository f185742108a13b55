// Developer frame-rate label: frames counted over at least 0.1 s of real time, drawn as
// "FPS：" and the figure in the screen's upper-left corner while switched on.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/math/vector.h"

namespace engine {
class Text;
}

class Fps_Display : public engine::Behaviour {
  public:
    float m_UpdateShowDeltaTime = 0.1f;  // real seconds between two figures
    int m_FrameUpdate = 0;               // frames since the last figure
    float m_LastUpdateShowTime = 0;      // real time of the last figure
    float m_FPS = 0;
    bool bOpenFPSDisplay = true;
    int fontsize = 40;
    engine::Color fontcolor{0, 0, 0, 1};

    // The label as drawn: "FPS：" followed by the figure.
    engine::Text* Label() const { return label_.Get(); }

  protected:
    void Awake() override;
    void Update() override;

  private:
    engine::Ref<engine::Text> label_;
};

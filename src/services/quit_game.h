// The quit-confirmation panel, opened by the back key: it stops game time while open, ends
// the application on confirmation and gives the time back on cancel.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"

namespace engine {
class Animator;
class Text;
class Transform;
}  // namespace engine

class QuitGame : public engine::Behaviour {
  public:
    static engine::Ref<QuitGame> _QuitGame;
    static constexpr const char* kTemplate = "UI/QuitPlane";

    bool is_open_quitplane = false;
    engine::Ref<engine::Text> tip_1_text, tip_2_text, sure_text, cancel_text;
    // What shows while the panel is open: its mask and its window.
    engine::Ref<engine::GameObject> _mask, _window;

    void OpenQuitPlane();
    void UpdataText();
    void SureQuitGame();
    void CancelQuit();

    // The panel's widget tree: QuitPlane / Mask, Window / tip_1_text, tip_2_text,
    // SureButton / sure_text, CancelButton / cancel_text.
    static engine::GameObject* Build(engine::Transform* parent);

  protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void LateUpdate() override;

  private:
    void Show(bool shown);
    // The time scale to give back on cancel: the one found at opening, or one that other code
    // set while the panel was open (a countdown that ended meanwhile).
    float restore_time_scale_ = 1;
};

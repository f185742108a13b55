// The help panel: nine texts of the localisation table, opened from five entry buttons that
// other screens show.
#pragma once

#include <array>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"

namespace engine {
class Text;
class Transform;
}  // namespace engine

class UIHelpControl : public engine::Behaviour {
  public:
    static engine::Ref<UIHelpControl> _instance;
    static constexpr const char* kTemplate = "UI/HelpPlane";

    bool is_open_help = false;
    engine::Ref<engine::Text> title_text;
    engine::Ref<engine::Text> explain_text_1, explain_text_2, explain_text_3, explain_text_4;
    engine::Ref<engine::Text> explain_details_text_1, explain_details_text_2,
        explain_details_text_3, explain_details_text_4;
    // Entry buttons, set by the screens that carry them before the panel starts.
    engine::Ref<engine::GameObject> open_button_shop, open_button_box, open_button_Gift1,
        open_button_Gift2, open_button_Gift3;
    // What shows while the panel is open.
    engine::Ref<engine::GameObject> _window;

    // `pressed`: the button that was pressed, bounced.
    void OpenHelpPlane(engine::GameObject* pressed = nullptr);
    void CloseHelpPlane(engine::GameObject* pressed = nullptr);
    void GetText();
    // Shows or hides the shop entry; afterwards every entry is hidden.
    void DisPlayControl(bool is_display);
    void AllDisPlayControl();

    // The panel's widget tree: HelpPlane / Window / title_text, the eight explain texts,
    // CloseButton.
    static engine::GameObject* Build(engine::Transform* parent);

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    std::array<engine::GameObject*, 5> Entries() const;
};

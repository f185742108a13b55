// Chooses the stage asked for (`--stage`) on the stage map before the fight tap: drags the map
// until the stage's marker is in view and taps it. A stage that is not open, or stays out of
// reach, is given up once with a transcript line, and the selected stage is played instead.
#include <algorithm>

#include "app/autopilot.h"
#include "app/errand.h"
#include "app/player_actions.h"
#include "engine/engine_all.h"
#include "lobby/camera_move.h"
#include "lobby/level_item.h"
#include "lobby/ui_level_control.h"

namespace app {

namespace {

class ChooseStage final : public Errand {
  public:
    bool Step(ErrandHost& host) override {
        if (host.Options().stage <= 0 || !host.ReadyForBattle()) return false;
        return !Chosen(host);
    }

  private:
    // True once the asked stage is selected, or when it cannot be.
    bool Chosen(ErrandHost& host) {
        const int stage = host.Options().stage;
        UILevelControl* map = UILevelControl::Instance.Get();
        CameraMove* camera = CameraMove::Instance.Get();
        if (!map || map->Select_LevelID == stage || givenUp_) return true;
        auto giveUp = [&](const std::string& why) {
            givenUp_ = true;
            host.Say("stage " + std::to_string(stage) + " " + why + "; playing stage " +
                     std::to_string(map->Select_LevelID));
            return true;
        };
        LevelItem* marker = map->FindLevelItem(stage);
        if (!marker || !marker->is_Unlock) return giveUp("is not open on the map");
        if (!camera) return giveUp("cannot be reached: the map has no camera");
        if (auto point = camera->StageScreenPoint(stage)) {
            host.Press(*point, *point, 1);
            host.Say("tap stage " + std::to_string(stage) + " on the map");
            host.Did("stage map", "choose a stage");
            return false;
        }
        if (++drags_ > 30) return giveUp("stays out of reach on the map");
        // Drag the map so that the marker moves toward the middle of the screen.
        const auto* cam = camera->GetComponent<engine::Camera>();
        const float h = static_cast<float>(engine::Screen::Height());
        const engine::Vector2 mid(static_cast<float>(engine::Screen::Width()) * 0.5f, h * 0.5f);
        float dy = h * 0.3f;
        if (cam) {
            const float y = cam->WorldToScreenPoint(marker->GetTransform()->Position()).y;
            dy = std::clamp(mid.y - y, -h * 0.3f, h * 0.3f);
        }
        host.Press(mid, mid + engine::Vector2(0, dy), 8);
        host.Say("drag the map toward stage " + std::to_string(stage));
        host.Did("stage map", "drag the map");
        return false;
    }

    bool givenUp_ = false;
    int drags_ = 0;
};

[[maybe_unused]] const bool kRegistered =
    RegisterErrand({800, "choose the stage", [] { return std::make_unique<ChooseStage>(); }});

[[maybe_unused]] const bool kActions =
    RegisterActions({{"stage map", "choose a stage"}, {"stage map", "drag the map"}});
}  // namespace

}  // namespace app

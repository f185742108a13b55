// Closes the player level panel (the guide opens it at its last step) once its close button
// takes a press, and waits while the panel leaves; ranked after the pop-ups that may cover it.
#include "app/errand.h"
#include "app/screen_looks.h"
#include "lobby/level_information.h"

namespace app {

namespace {

class CloseLevelPanel final : public Errand {
  public:
    bool Anywhere() const override { return true; }
    bool Step(ErrandHost& host) override {
        LevelInformation* p = LevelInformation::_instence();
        if (!p || !Shown(p->thisLayer)) {
            closing_ = false;
            return false;
        }
        if (closing_ || !p->_closeButton || !Usable(p->_closeButton->GetGameObject())) return true;
        if (!host.Paced(1.0)) return true;
        // A pop-up over the panel takes the tap: the errands after this one see to it first.
        closing_ = host.Tap(p->_closeButton->GetTransform(), "close on the player level panel");
        return closing_;
    }

  private:
    bool closing_ = false;  // tapped: the window hides at the end of its leaving animation
};

[[maybe_unused]] const bool kRegistered = RegisterErrand(
    {250, "close the player level panel", [] { return std::make_unique<CloseLevelPanel>(); }});

}  // namespace

}  // namespace app

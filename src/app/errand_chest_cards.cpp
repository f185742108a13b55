// Taps through the cards of a chest opening, the chest panel's or the shop's: one tap per card,
// and a last one that closes the opening.
#include "app/errand.h"
#include "app/screen_looks.h"
#include "app/wording.h"
#include "economy/chest_box_open.h"

namespace app {

namespace {

class ChestCards final : public Errand {
  public:
    // The opening lies over the chest tab and the shop alike.
    bool Anywhere() const override { return true; }
    bool Step(ErrandHost& host) override {
        ChestBoxOpen* open = ChestBoxOpen::_instence();
        if (!open || !open->IsShowing()) return false;
        if (!host.Paced(0.5) || !Usable(open->_openButton->GetGameObject())) return true;
        const int shown = open->Revealed(), cards = open->Cards();
        host.Tap(open->_openButton->GetTransform(),
                 shown < cards ? "the next role card (" + std::to_string(shown + 1) + " of " +
                                     std::to_string(cards) + ")"
                               : "to close the chest opening (" + Counted(cards, "fragment") + ")");
        return true;
    }
};

[[maybe_unused]] const bool kRegistered = RegisterErrand(
    {150, "tap through the chest cards", [] { return std::make_unique<ChestCards>(); }});

}  // namespace

}  // namespace app

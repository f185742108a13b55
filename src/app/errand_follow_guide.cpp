// Follows the novice guide: taps its dialogue on whatever screen it speaks. In the guided
// battle its overlay lets the battle through and the squad is steered as usual.
#include "app/errand.h"
#include "app/player_actions.h"
#include "app/screen_looks.h"
#include "lobby/naval_guide_manager.h"

namespace app {

namespace {

class FollowGuide final : public Errand {
  public:
    bool Anywhere() const override { return true; }
    bool Step(ErrandHost& host) override {
        NavalGuideManager* g = NavalGuideManager::_inctence.Get();
        if (!g || !Usable(g->_thisLayer.Get())) return false;
        if (host.Paced(0.5) && host.Tap(g->_thisLayer->GetTransform(), "the guide's dialogue"))
            host.Did("guide dialogue", "follow the guide");
        return true;
    }
};

[[maybe_unused]] const bool kRegistered =
    RegisterErrand({100, "follow the guide", [] { return std::make_unique<FollowGuide>(); }});

[[maybe_unused]] const bool kActions = RegisterActions({{"guide dialogue", "follow the guide"}});
}  // namespace

}  // namespace app

// Confirms the reward pop-up that shows what a reward brought.
#include "app/errand.h"
#include "app/player_actions.h"
#include "app/screen_looks.h"
#include "economy/get_reward_node.h"

namespace app {

namespace {

// Holds the step while the reward layer is up and retries its button on later calls until the
// layer disappears; no state is kept between calls, so several rewards in a row need no reset.
class ConfirmReward final : public Errand {
  public:
    bool Anywhere() const override { return true; }
    bool Step(ErrandHost& host) override {
        GetRewardNode* n = GetRewardNode::_instence.Get();
        if (!n || !Shown(n->thisLayer)) return false;
        if (host.Paced(1.0) && n->comfirmButton &&
            host.Tap(n->comfirmButton->GetTransform(), "confirm on the reward pop-up"))
            host.Did("reward pop-up", "confirm the reward");
        return true;
    }
};

// Initialising this constant is what registers the errand; the lambda builds the object only when
// called.
[[maybe_unused]] const bool kRegistered = RegisterErrand(
    {300, "confirm the reward pop-up", [] { return std::make_unique<ConfirmReward>(); }});

[[maybe_unused]] const bool kActions = RegisterActions({{"reward pop-up", "confirm the reward"}});
}  // namespace

}  // namespace app

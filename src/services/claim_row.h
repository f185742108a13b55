// The one row shape of the lists where a player claims rewards (tasks, achievements, mail): a
// background that takes taps, a picture with an optional level badge, a name, a description, a
// progress line, a reward (icon button and amount) and a tick for what was claimed. Each list's
// row component fills it and decides what its taps do.
//
// Claims go through `ClaimOnce`: a row grants at most once per binding, so a second press during
// the claim's animation, or on a row that still shows what was just claimed, does nothing; the
// list binds the row again (`Rebind`) when it redraws it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/math/vector.h"

namespace engine {
class Button;
class Image;
class Text;
class Transform;
}  // namespace engine

class ClaimRow : public engine::Behaviour {
  public:
    engine::Ref<engine::Image> bg;
    engine::Ref<engine::Button> bgButton;
    engine::Ref<engine::Image> icon;   // portrait or picture
    engine::Ref<engine::Image> badge;  // level badge over the picture
    engine::Ref<engine::Text> name, describe, progress;
    engine::Ref<engine::Button> rewardButton;
    engine::Ref<engine::Image> rewardImage;
    engine::Ref<engine::Text> rewardNumber;
    engine::Ref<engine::GameObject> tick;

    // The row's widget tree under `parent` (named `name`), with this component on its root.
    static engine::GameObject* Build(const std::string& name, engine::Transform* parent);

    // The background's and the reward icon's taps, replacing earlier ones (none: no tap).
    void OnTaps(std::function<void()> onBackground, std::function<void()> onReward);
    // Runs `claim` unless this binding has claimed already; `claim` answers whether it granted.
    // True when it granted now.
    bool ClaimOnce(const std::function<bool()>& claim);
    void Rebind() { claimed_ = false; }
    bool Claimed() const { return claimed_; }

    // "[<color=#FF0000>number</color>/need]" with the toolkit's short numbers.
    static std::string Progress(int64_t number, int64_t need);
    // Where the reward icon is, in world space: the start of a fly-to-counter animation.
    engine::Vector3 RewardWorldPosition() const;

    std::string ClassName() const override { return "ClaimRow"; }

  private:
    bool claimed_ = false;
};

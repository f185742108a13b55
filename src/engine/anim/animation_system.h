// Steps every animator and crowd animation player once a frame, after routines, then runs the
// clip events and state hooks their steps queued. Parses each controller asset once.
#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/anim/animator_controller.h"
#include "engine/engine.h"

namespace engine {

class Animator;
class CrowdAnimationPlayer;

class AnimationSystem final : public System {
  public:
    void OnAnimate() override;
    void OnObjectFreed(Object* obj) override;

    // The controller asset at a resource path, parsed on first use; none (logged once) when
    // it is missing or broken.
    std::shared_ptr<const AnimatorController> LoadController(std::string_view resourcePath);

  private:
    friend class Animator;
    friend class CrowdAnimationPlayer;
    void Add(Animator* a);
    void Add(CrowdAnimationPlayer* p);
    // Logs a missing clip once per asset and clip name, however many players ask for it.
    void WarnMissingClip(const std::string& asset, std::string_view clip);

    std::vector<Animator*> animators_;  // in creation order; freed ones are null until compacted
    std::vector<CrowdAnimationPlayer*> players_;
    bool dirty_ = false;
    std::unordered_map<std::string, std::shared_ptr<const AnimatorController>, detail::NameHash,
                       std::equal_to<>>
        controllers_;
    std::set<std::string, std::less<>> missingClips_;
};

}  // namespace engine

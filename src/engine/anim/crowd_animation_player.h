// The light clip player of crowd enemies: plays one clip by name from an Anim asset's clips,
// on game time, with no states, transitions or events.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/animator_controller.h"
#include "engine/core/behaviour.h"

namespace engine {

class CrowdAnimationPlayer final : public Behaviour {
  public:
    CrowdAnimationPlayer();
    ~CrowdAnimationPlayer() override;

    // The clips of the asset at a resource path; a missing or broken asset is logged and
    // leaves the player with none.
    void SetClips(std::string_view resourcePath);
    void SetClips(std::shared_ptr<const AnimatorController> asset);

    // Starts a clip from its beginning; a looping clip that already plays goes on. An unknown
    // clip is logged once per asset and name and changes nothing.
    void Play(std::string_view clipName);
    // Empty before the first Play.
    const std::string& CurrentClipName() const { return current_; }
    // Time over the clip's length; a clip that does not loop stops at 1.
    float NormalizedTime() const;
    bool HasClip(std::string_view clipName) const;
    // Seconds of a clip of the asset; 0 for an unknown one.
    float ClipLength(std::string_view clipName) const;

    float Speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed < 0 ? 0 : speed; }

    std::string ClassName() const override { return "CrowdAnimationPlayer"; }

  private:
    friend class AnimationSystem;
    void Start() override { begun_ = true; }
    bool Ready() const { return begun_ && IsActiveAndEnabled() && !IsDestroying(); }
    void Step(float dt);

    // What every frame's step reads first, side by side (the crowd has hundreds of players).
    bool begun_ = false;
    float speed_ = 1;
    double time_ = 0;
    const AnimationClip* clip_ = nullptr;
    std::shared_ptr<const AnimatorController> asset_;
    std::string current_;
    size_t systemIndex_ = SIZE_MAX;
};

}  // namespace engine

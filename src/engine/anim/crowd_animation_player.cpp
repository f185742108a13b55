/*
 * Advances one clip at a time on a clock in seconds, which the frame step moves and the normalised
 * time reads. Setting new clips clears the current one, so nothing advances until a later play
 * finds its clip by name. The clip pointer leads into the shared asset, which the player holds to
 * keep it alive.
 */
#include "engine/anim/crowd_animation_player.h"

#include <algorithm>

#include "engine/anim/animation_system.h"
#include "engine/log/debug.h"

namespace engine {

CrowdAnimationPlayer::CrowdAnimationPlayer() {
    Engine::Current().GetSystem<AnimationSystem>().Add(this);
}
CrowdAnimationPlayer::~CrowdAnimationPlayer() = default;

void CrowdAnimationPlayer::SetClips(std::string_view resourcePath) {
    SetClips(Engine::Current().GetSystem<AnimationSystem>().LoadController(resourcePath));
}

void CrowdAnimationPlayer::SetClips(std::shared_ptr<const AnimatorController> asset) {
    asset_ = std::move(asset);
    // The old pointer led into the previous asset, which may be gone once its last owner lets go.
    clip_ = nullptr;
    current_.clear();
    time_ = 0;
}

void CrowdAnimationPlayer::Play(std::string_view clipName) {
    const AnimationClip* clip = asset_ ? asset_->FindClip(clipName) : nullptr;
    if (!clip) {
        Engine::Current().GetSystem<AnimationSystem>().WarnMissingClip(
            asset_ ? asset_->Name() : std::string("(no clips)"), clipName);
        return;
    }
    // A clip that does not loop passes this test and restarts, even halfway through.
    if (clip == clip_ && clip->loop) return;
    clip_ = clip;
    current_ = clip->name;
    time_ = 0;
}

float CrowdAnimationPlayer::NormalizedTime() const {
    if (!clip_) return 0;
    double nt = time_ / clip_->length;
    return static_cast<float>(clip_->loop ? nt - static_cast<long long>(nt) : std::min(nt, 1.0));
}

bool CrowdAnimationPlayer::HasClip(std::string_view clipName) const {
    return asset_ && asset_->FindClip(clipName);
}

float CrowdAnimationPlayer::ClipLength(std::string_view clipName) const {
    const AnimationClip* clip = asset_ ? asset_->FindClip(clipName) : nullptr;
    return clip ? clip->length : 0.0f;
}

void CrowdAnimationPlayer::Step(float dt) {
    if (!clip_) return;
    time_ += static_cast<double>(dt) * speed_;
    if (clip_->loop) {
        // Taking off whole lengths keeps the overshoot when one step spans several loops: 1.3 s on
        // a 0.5 s clip leaves 0.3 s.
        if (time_ >= clip_->length)
            time_ -= clip_->length * static_cast<long long>(time_ / clip_->length);
    } else if (time_ > clip_->length) {
        time_ = clip_->length;
    }
}

}  // namespace engine

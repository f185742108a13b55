/*
 * Keeps the animators and crowd players in lists and advances them in one pass per frame.
 * OnAnimate steps everything first and only then dispatches the calls the animators queued, so
 * hooks and event receivers see a fully stepped frame. A freed object leaves a null in its slot,
 * which the next pass removes before it steps anything. Parsed controllers are cached by path and
 * shared.
 */
#include "engine/anim/animation_system.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/anim/crowd_animation_player.h"
#include "engine/log/debug.h"
#include "engine/resources/resources.h"
#include "engine/time/time.h"

namespace engine {

void AnimationSystem::Add(Animator* a) {
    HearWhenFreed(a);
    // Read before the push, the size is the slot the object is about to fill.
    a->systemIndex_ = animators_.size();
    animators_.push_back(a);
}

void AnimationSystem::Add(CrowdAnimationPlayer* p) {
    HearWhenFreed(p);
    p->systemIndex_ = players_.size();
    players_.push_back(p);
}

void AnimationSystem::OnObjectFreed(Object* obj) {
    if (auto* a = dynamic_cast<Animator*>(obj)) {
        // The slot must still hold this object. It is nulled, not erased, so OnAnimate's indexes
        // stay valid if dispatched code frees an animator.
        if (a->systemIndex_ < animators_.size() && animators_[a->systemIndex_] == a) {
            animators_[a->systemIndex_] = nullptr;
            dirty_ = true;
        }
    } else if (auto* p = dynamic_cast<CrowdAnimationPlayer*>(obj)) {
        if (p->systemIndex_ < players_.size() && players_[p->systemIndex_] == p) {
            players_[p->systemIndex_] = nullptr;
            dirty_ = true;
        }
    }
}

void AnimationSystem::OnAnimate() {
    if (dirty_) {
        // Closing the gaps shifts later entries: [A, null, C] becomes [A, C], and C's index goes
        // from 2 to 1.
        std::erase(animators_, nullptr);
        std::erase(players_, nullptr);
        for (size_t i = 0; i < animators_.size(); ++i) animators_[i]->systemIndex_ = i;
        for (size_t i = 0; i < players_.size(); ++i) players_[i]->systemIndex_ = i;
        dirty_ = false;
    }
    const float scaled = Time::DeltaTime();
    const float real = Time::UnscaledDeltaTime();

    // Step every animator before any game code runs; animators made by that code join from
    // the next frame.
    const size_t count = animators_.size();
    for (size_t i = 0; i < count; ++i) {
        Animator* a = animators_[i];
        if (!a) continue;
        if (!a->IsActiveAndEnabled() || a->IsDestroying()) {
            a->DropCalls();
            continue;
        }
        // An animator that has not begun keeps its queued enter calls for later.
        if (!a->Ready()) continue;
        a->Step(a->UpdateMode() == AnimatorUpdateMode::UnscaledTime ? real : scaled);
    }
    for (CrowdAnimationPlayer* p : players_)
        if (p && p->Ready()) p->Step(scaled);

    for (size_t i = 0; i < count; ++i) {
        Animator* a = animators_[i];
        // Checked again, because an earlier Dispatch may have disabled or freed this one.
        if (a && a->Ready()) a->Dispatch();
    }
}

std::shared_ptr<const AnimatorController> AnimationSystem::LoadController(
    std::string_view resourcePath) {
    auto it = controllers_.find(resourcePath);
    if (it != controllers_.end()) return it->second;
    std::shared_ptr<const AnimatorController> controller;
    if (auto text = Resources::LoadText(resourcePath)) {
        try {
            controller = AnimatorController::Parse(*text, std::string(resourcePath));
        } catch (const std::exception& e) {
            Debug::LogError(Concat("animator controller '", resourcePath, "': ", e.what()));
        }
    } else {
        Debug::LogError(Concat("animator controller '", resourcePath, "' not found"));
    }
    // A failure is stored as null too, so it is neither retried nor logged again.
    controllers_.emplace(std::string(resourcePath), controller);
    return controller;
}

void AnimationSystem::WarnMissingClip(const std::string& asset, std::string_view clip) {
    // The newline keeps "a" + "bc" apart from "ab" + "c".
    std::string key = asset + "\n" + std::string(clip);
    if (missingClips_.insert(key).second)
        Debug::LogWarning(Concat("clip '", clip, "' not found in '", asset, "'"));
}

}  // namespace engine

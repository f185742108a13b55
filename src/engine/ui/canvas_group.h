// Settings shared by a subtree: an alpha that multiplies its graphics' colours, whether its
// selectables may be used and whether its graphics take hits. Groups nest: each setting holds
// for a graphic only when every enabled group above it (up to one that ignores its parents)
// allows it. A fade tween moves the group's alpha.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/tween/fade_target.h"

namespace engine {

class Transform;

class CanvasGroup : public Behaviour, public IFadeTarget {
  public:
    float Alpha() const { return alpha_; }
    void SetAlpha(float a);
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool v) { interactable_ = v; }
    bool BlocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool v) { blocksRaycasts_ = v; }
    bool IgnoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool v) { ignoreParentGroups_ = v; }

    float GetFadeAlpha() const override { return alpha_; }
    void SetFadeAlpha(float alpha) override { SetAlpha(alpha); }
    Object* FadeObject() override { return this; }

    // What the groups on the object of `t` and above it say.
    static bool AllowsInteraction(const Transform* t);
    static bool AllowsRaycasts(const Transform* t);
    static float CombinedAlpha(const Transform* t);

  private:
    float alpha_ = 1;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace engine

// Base of the bosses whose blows land through their clips (the clip events reach the
// BossAnimatorController beside them) and which try their skills in a fixed order whenever
// they are free: skill flags that hold the detection loop, cooldown clocks, the ends of
// skills, and the first soldier a sphere query returns as a skill's target.
#pragma once

#include <vector>

#include "enemies/boss_animator_controller.h"
#include "enemies/boss_base_class.h"

class AnimatedSkillBoss : public BossBaseClass {
  public:
    engine::Ref<BossAnimatorController> _boss_animator;
    // The melee attack's effect (an object with a particle system, set on the template).
    engine::Ref<engine::GameObject> _attack_effect;

    // The detection loop: waits while the attack plays or a skill is in progress, else starts
    // the first ready skill in order and begins again at once, else chases the nearest living
    // soldier within `_track_range` or decides the melee attack, whose clip strikes.
    engine::Routine DetectionPlayer();

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;

    // The class's timers, after the chase and the slow-down of each frame.
    virtual void UpdateSkills() = 0;
    // A skill in progress holds the detection loop.
    virtual bool SkillInProgress() const = 0;
    // The skills tried in their order; true when one started.
    virtual bool TrySkills() = 0;
    // Navigation speed of the loop's move step, with a soldier in reach or without one.
    virtual float MoveSpeed(bool withTarget) const { return withTarget ? _max_speed : _min_speed; }

    // Starts a skill when `ready` and `start` answers that it started; its cooldown then runs.
    template <class Start>
    static bool TrySkill(bool& cooling, bool ready, Start&& start) {
        if (!ready || !start()) return false;
        cooling = true;
        return true;
    }
    // A cooldown clock: while it runs it counts the frame time and stops once past `cd`.
    static void RunCooldown(bool& running, float& clock, float cd);
    // The end of a skill in progress: cleared, full speed, navigation resumed.
    void EndSkill(bool& used);
    void ResumeAtFullSpeed();
    void SetNavSpeed(float speed);
    // What the next clip blow deals and reaches.
    void SetBlow(int64_t attack, float range);
    // Every object within `radius` tagged as a soldier, in the query's order; with `living`
    // only those whose soldier is alive.
    std::vector<engine::GameObject*> SoldiersWithin(float radius, bool living) const;
    engine::GameObject* FirstSoldier(float radius, bool living) const;
    // Plays the particle effect of an effect object.
    static void PlayEffect(engine::GameObject* effect);
    void PlayState(const char* state);
};

// A boss whose skill lobs a bomb from its skill point: within reach of a soldier it starts the
// "Skill" animation, throws once when that reaches its middle, and waits out the cooldown.
// Bosses 8 and 9 differ only in what they throw and what they show first.
#pragma once

#include "enemies/boss_base_class.h"
#include "engine/anim/animator_state_info.h"
#include "engine/resources/resources.h"

class BossSkillThrower : public BossBaseClass {
  public:
    bool _is_used = false;
    float _skill_cd = 10;
    float _skill_attack_range = 10;
    float _skill_used_range = 10;
    float _used_time = 0;
    bool _is_used_skill = false;
    engine::PrefabRef _skill_obj;
    engine::Ref<engine::GameObject> _skill_point;
    engine::PrefabRef _skill_point_effect;
    engine::AnimatorStateInfo StateInfo;

    void SetBossState(BossBaseState _state) override;
    engine::Routine DetectionPlayer();

  protected:
    void Start() override;
    void Update() override;
    // The throw, at the middle of the skill animation.
    virtual void Throw() = 0;
    // When the skill starts, facing the target.
    virtual void SkillStarted() {}
    engine::Vector3 LaunchPoint() const;
    // Puts the skill mark on the ground at `point`, scaled to the blast, for 2 s.
    void ShowMark(engine::Vector3 point) const;
};

// Boss 124: fires a homing shell at a soldier within 15 that leaves a burning zone where it
// lands, the first landing making a smaller copy of the boss; calls 30 zombies onto the spawn
// points whenever its summons is ready.
#pragma once

#include "enemies/animated_skill_boss.h"
#include "engine/resources/resources.h"

class Boss124 : public AnimatedSkillBoss {
  public:
    bool _used_skill_1 = false;
    bool _is_used_skill_1 = false;
    float _used_skill_1_time = 0;
    bool _is_launch_Shell = false;
    engine::Vector3 _shell_start;
    engine::Vector3 _shell_target;
    engine::Ref<engine::GameObject> _shell_target_obj;
    float _track_time = 1;
    engine::Ref<engine::GameObject> _skill_1_move_obj;
    bool _used_skill_2 = false;
    bool _is_used_skill_2 = false;
    float _used_skill_2_time = 0;
    bool _is_used_skill_3 = false;

    // The launch point: an object with the particle effect played at each launch.
    engine::Ref<engine::GameObject> _skill_1_point;
    // The flying shell and the damage zone of its impact.
    engine::PrefabRef _skill_1_effect;
    engine::PrefabRef _skill_1_weapon;
    engine::Ref<engine::GameObject> _skill_2_effect;
    // The mark put on every summoned zombie.
    engine::PrefabRef _skill_3_effect;

    bool Skill_1();
    bool Skill_2();
    bool Skill_3();
    void ShellBoom();
    void Skill_2_End();
    engine::Routine HelpMe();
    // The summons' spawn point among `n`: from 0 up to but not including n - 1, and 0 when that
    // range is empty (with no points at all, no zombie is placed).
    static int SummonPoint(int n);
    // Clip events.
    void StartSkill_1();
    void Skill_1_End();
    void StartHelp();

    ENGINE_METHODS(Boss124, AnimatedSkillBoss, ENGINE_METHOD(Boss124, Skill_2_End),
                   ENGINE_METHOD(Boss124, StartSkill_1), ENGINE_METHOD(Boss124, Skill_1_End),
                   ENGINE_METHOD(Boss124, StartHelp))
    std::string ClassName() const override { return "Boss124"; }

  protected:
    void UpdateSkills() override;
    bool SkillInProgress() const override;
    bool TrySkills() override;
    void OnDestroy() override;

  private:
    void FlyShell();

    float _skill_1_cd = 15;
    float _skill_1_range = 15;
    float _skill_2_cd = 25;
    float _skill_3_probability = 1.3f;
};

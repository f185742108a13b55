// Boss 123: three skills tried in order whenever it is free: a ground slam when a soldier is
// within 10; a leaping chop at a living soldier within 18, dashing at double speed first until
// one is within 10; a straight rush at a living soldier within 18.
#pragma once

#include "enemies/animated_skill_boss.h"

class Boss123 : public AnimatedSkillBoss {
  public:
    bool _used_skill_1 = false;
    bool _used_skill_2 = false;
    bool _used_skill_3 = false;
    bool _is_used_skill_1 = false;
    bool _is_used_skill_2 = false;
    bool _is_used_skill_3 = false;
    float _used_skill_1_time = 0;
    float _used_skill_2_time = 0;
    float _used_skill_3_time = 0;
    bool _is_skill_2_buff = false;
    float _skill_2_buff_time = 0;
    engine::Ref<engine::GameObject> _skill_3_target;

    engine::Ref<engine::GameObject> _skill_1_effect;
    engine::Ref<engine::GameObject> _skill_2_effect;
    engine::Ref<engine::GameObject> _skill_3_effect;

    bool Skill_1();
    bool Skill_2();
    bool Skill_3();
    void Skill_Chop(engine::GameObject* _target_obj);
    engine::Routine Skill_2_Attack();
    void Skill_1_End();
    void Skill_2_End();
    void Skill_3_End();

    ENGINE_METHODS(Boss123, AnimatedSkillBoss, ENGINE_METHOD(Boss123, Skill_1_End),
                   ENGINE_METHOD(Boss123, Skill_2_End), ENGINE_METHOD(Boss123, Skill_3_End))
    std::string ClassName() const override { return "Boss123"; }

  protected:
    void UpdateSkills() override;
    bool SkillInProgress() const override;
    bool TrySkills() override;
    float MoveSpeed(bool withTarget) const override;

  private:
    float _skill_1_cd = 15;
    float _skill_1_range = 10;
    float _skill_1_attack_range = 15;
    float _skill_2_cd = 25;
    float _skill_2_range = 18;
    float _skill_2_attack_range = 10;
    float _skill_2_buff_scale = 1;
    float _skill_3_cd = 35;
    float _skill_3_range = 18;
    float _skill_3_attack_range = 10;
};

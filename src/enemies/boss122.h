// Boss 122: leaps along an arc onto a soldier within 20 and strikes where it lands; after a
// wind-up leaves a trail of flames for 10 s; after the same wind-up, a frenzy in which the leap
// ignores its cooldown for 5 s. Each skill is used as soon as it is ready.
#pragma once

#include "enemies/animated_skill_boss.h"
#include "engine/resources/resources.h"

class Boss122 : public AnimatedSkillBoss {
  public:
    bool _used_skill_1 = false;
    bool _is_used_skill_1 = false;
    float _used_skill_1_time = 0;
    bool _used_skill_2 = false;
    bool _is_used_skill_2 = false;
    float _used_skill_2_time = 0;
    float _skill_2_buff_time = 5;
    bool _used_skill_3 = false;
    bool _is_used_skill_3 = false;
    float _used_skill_3_time = 0;
    float _skill_3_buff_time = 0;

    engine::Ref<engine::GameObject> _skill_1_effect;
    engine::Ref<engine::GameObject> _skill_2_effect;
    // One flame of the trail: a damage zone.
    engine::PrefabRef _flame_obj;

    void SetBossData(int _id, int _boss_level) override;
    bool Skill_1();
    bool Skill_2();
    bool Skill_3();
    void EndSkill_1();
    void StartSkill_2();
    engine::Routine CreateSkill2();

    ENGINE_METHODS(Boss122, AnimatedSkillBoss, ENGINE_METHOD(Boss122, EndSkill_1),
                   ENGINE_METHOD(Boss122, StartSkill_2))
    std::string ClassName() const override { return "Boss122"; }

  protected:
    void UpdateSkills() override;
    bool SkillInProgress() const override;
    bool TrySkills() override;

  private:
    float _skill_1_cd = 5;
    float _skill_1_range = 20;
    float _skill_2_cd = 20;
    float _skill_3_cd = 30;
};

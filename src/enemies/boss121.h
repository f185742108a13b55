// Boss 121: a melee boss with three skills. Past a fifth of its health taken it stands 1.5 s to
// raise a shield that turns every hit away for 10 s; a soldier within 30 makes it raise two
// walls 1.5 s apart, each 5 units behind its target; after the second wall, one time in two,
// it lunges at where the captain stands and strikes all within 5 one second after arriving.
#pragma once

#include <vector>

#include "enemies/boss_base_class.h"
#include "engine/render/particle_system.h"
#include "engine/resources/resources.h"

class Boss121 : public BossBaseClass {
  public:
    bool is_show_attack_effect = false;
    bool is_used_skill_1 = false;
    bool _used_skill_1 = false;
    bool is_skill_1_effective = false;
    float _skill_1_time = 0;
    float _skill_1_hp_number = 0;
    bool is_used_skill_2 = false;
    bool _used_skill_2 = false;
    float _skill_2_time = 0;
    bool is_used_skill_3 = false;
    float _skill_3_time = 0;
    bool is_skill_3_end = false;
    std::vector<engine::Ref<engine::GameObject>> _skill_3_obj_list;
    engine::Vector3 _skill_3_end_point;

    engine::Ref<engine::ParticleSystem> _attack_effect;
    engine::Ref<engine::GameObject> _skill_1_effect;
    engine::PrefabRef _skill_2_cube;
    engine::Ref<engine::ParticleSystem> _skill_3_effect;

    void EnemyHit(int64_t _number) override;
    void ShowAttackEffect();
    void UsedSkill1();
    void UsedSkill1_End();
    void Skill1_End();
    void UsedSkill2();
    engine::Routine CreateObstacle();
    void UsedSkill3();
    void Skill_3_BOOM();
    void ShowSkillAttackEffect();
    engine::Routine DetectionPlayer();
    // The standard loop waits out the skills and the attack, and raises the walls at a soldier
    // in reach.
    bool HoldsDecision() const override {
        return is_used_skill_1 || is_used_skill_2 || is_used_skill_3 || is_attack_player;
    }
    bool StartSkillAt(float distSq) override;

    ENGINE_METHODS(Boss121, BossBaseClass, ENGINE_METHOD(Boss121, UsedSkill1_End),
                   ENGINE_METHOD(Boss121, Skill_3_BOOM),
                   ENGINE_METHOD(Boss121, ShowSkillAttackEffect))
    std::string ClassName() const override { return "Boss121"; }
    // Where the lunge will strike while it flies and waits.
    bool Telegraph(engine::Vector3& centre, float& radius) const override {
        if (!is_used_skill_3) return false;
        centre = _skill_3_end_point;
        radius = kSkill3Reach;
        return true;
    }

    static constexpr float kSkill1Cd = 30;
    static constexpr float kSkill1BuffTime = 10;
    static constexpr float kSkill2Cd = 30;
    static constexpr float kSkill2Range = 30;
    static constexpr float kSkill3Chance = 50;
    static constexpr float kSkill3Reach = 5;
    // The lunge roll after the second wall: a whole number from 0 up to but not including 99;
    // the boss lunges when the chance is above it.
    static int LungeRoll();

  protected:
    void Start() override;
    void Update() override;

  private:
    // The walls or the lunge ended early: navigation resumed, flags down.
    void EndWalls();
    void EndLunge();
};

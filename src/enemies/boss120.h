// Boss 120: a melee boss with two skills. A soldier within 30 starts the dive: it winds up,
// rises 60 units, hovers over the captain, marks where the captain stood and falls there with
// a blast of radius 5, out of reach of the soldiers' aim while away. Past a fifth of its health
// taken it charges 30 units at its target, trampling the ordinary enemies in its path and
// hitting the soldiers it passes, untouchable while it charges.
#pragma once

#include "enemies/boss_base_class.h"
#include "engine/render/particle_system.h"
#include "engine/resources/resources.h"

class Boss120 : public BossBaseClass {
  public:
    bool is_used_skill_1 = false;
    bool _used_skill_1 = false;
    float _skill_1_time = 0;
    float _skill_1_stage = 0;
    float _skill_1_stage_time = 0;
    engine::Vector3 _skill_1_start_point;
    engine::Vector3 _skill_1_target_point;
    bool _is_show_target = false;
    bool is_used_skill_2 = false;
    bool _used_skill_2 = false;
    float _skill_2_time = 0;
    engine::Vector3 _skill_2_target_point;
    float _skill_2_hp_number = 0;
    float _skill_2_effect_time = 0;
    bool is_show_attack_1_effect = false;
    bool is_show_attack_2_effect = false;

    engine::PrefabRef _skill_1_range_effect;
    engine::PrefabRef _skill_1_boom_effect;
    engine::Ref<engine::GameObject> _skill_2_effect_run;
    engine::PrefabRef _skill_2_effect_attack;
    engine::Ref<engine::GameObject> _skill_2_range_effect;
    engine::Ref<engine::ParticleSystem> _attack_1_effect;
    engine::Ref<engine::ParticleSystem> _attack_2_effect;

    void EnemyHit(int64_t _number) override;
    void ShowEffectAttack1();
    void ShowEffectAttack2();
    void InitShowEffectAttack();
    void Skill_1_Start();
    void Skill_1_Loop();
    void Skill_1_setData();
    void Skill_1_BOOM();
    void UsedSkill2();
    void Skill2_Show_effect();
    void Skill2_show_range_effect();
    void AttackAll();
    engine::Routine DetectionPlayer();
    // The standard loop waits out the skills and the attack, and dives at a soldier in reach.
    bool HoldsDecision() const override {
        return is_used_skill_1 || is_used_skill_2 || is_attack_player;
    }
    bool StartSkillAt(float distSq) override;

    ENGINE_METHODS(Boss120, BossBaseClass, ENGINE_METHOD(Boss120, Skill_1_Loop),
                   ENGINE_METHOD(Boss120, Skill_1_setData),
                   ENGINE_METHOD(Boss120, Skill2_Show_effect))
    std::string ClassName() const override { return "Boss120"; }
    // Where the dive will land once the spot is marked; the charge's path while it winds up
    // and runs.
    bool Telegraph(engine::Vector3& centre, float& radius) const override;

    static constexpr float kSkill1Cd = 30;
    static constexpr float kSkill1Range = 30;
    static constexpr float kSkill1Boom = 10;
    static constexpr float kSkill2Cd = 30;

  protected:
    void Start() override;
    void Update() override;

  private:
    // The charge towards `_target_obj` with the obstacle rays cast along `direction`.
    void LaunchCharge(engine::Vector3 direction);
    void UpdateDive(float dt);
    void UpdateCharge(float dt);
    // The dive or charge cut short when the stage is over: the boss back on the ground, its
    // effects hidden, its navigation resumed.
    void EndSkillsAtStageEnd();
    // The squad's captain, where it still exists.
    static engine::GameObject* SquadCaptain();

    float ground_y_ = 0;  // the height the dive rose from
};

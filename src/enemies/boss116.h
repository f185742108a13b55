// Boss 116: a melee boss that sweeps the soldiers in front of it three times (skill 1, for a
// soldier within 20) and lobs a barrage of three shells at a distant soldier (skill 2, for a
// soldier 30 or more away).
#pragma once

#include "enemies/boss_base_class.h"
#include "engine/render/particle_system.h"
#include "engine/resources/resources.h"

class Boss116 : public BossBaseClass {
  public:
    bool _is_used_skill_1 = false;
    bool _is_used_skill_2 = false;
    bool _skill_1_used = false;
    bool _skill_2_used = false;
    float _skill_1_time = 0;
    float _skill_2_time = 0;

    engine::Ref<engine::GameObject> _skill_1_effect;
    engine::Ref<engine::GameObject> _skill_1_range_effect;
    engine::PrefabRef _skill_2_weapon;
    engine::Ref<engine::GameObject> _skill_2_point;
    engine::PrefabRef _skill_2_range_effect;
    engine::Ref<engine::GameObject> _skill_2_xl_effect;
    engine::Ref<engine::ParticleSystem> _attack_effect;

    void SetBossData(int _id, int _boss_level) override;
    void SetBossState(BossBaseState _state) override;
    void HitPlayer() override;
    void ShowAttackEffect();
    void UsedSkill1();
    void StartSkill1();
    engine::Routine SKILL_1_HIT();
    void Skill_01_Start();
    void ShowEffect();
    void Skill_01_End();
    void UsedSkill2();
    engine::Routine SKILL_2_HIT();
    engine::Routine DetectionPlayer();

    // The sweep's full opening angle (60 until the record set-up makes it 90).
    float SweepAngle() const { return _skill_1_angle; }

    ENGINE_METHODS(Boss116, BossBaseClass, ENGINE_METHOD(Boss116, ShowAttackEffect),
                   ENGINE_METHOD(Boss116, StartSkill1), ENGINE_METHOD(Boss116, ShowEffect))
    std::string ClassName() const override { return "Boss116"; }
    // The sweep's reach around the boss, or the ground a volley is marked on until it is thrown.
    bool Telegraph(engine::Vector3& centre, float& radius) const override;

  protected:
    void Start() override;
    void Update() override;

  private:
    bool volleyMarked_ = false;  // from a volley's mark to its throw
    engine::Vector3 volleyAim_;

    float _skill_1_range = 20;
    float _skill_1_angle = 60;
    float _skill_1_duration = 3;
    float _skill_1_cd = 15;
    float _skill_2_range = 30;
    float _skill_2_cd = 15;
    float _skill_2_boom_range = 5;
};

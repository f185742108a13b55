// Boss 119: a melee boss with three skills. Past 2 % of its health taken it vanishes for 3 s
// and reappears near the captain; a soldier within 20 makes it fade out and stalk at double
// speed, striking within 12 with one of two frontal cuts; past half of its health taken it
// splits into two clones that share its remaining health, and leaves without a kill.
#pragma once

#include "enemies/boss_base_class.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/resources/resources.h"

class Boss119 : public BossBaseClass {
  public:
    float _hit_hp = 0;
    float _skill_hp_number = 0;
    bool is_show_attack_effect = false;
    bool is_used_skill_1 = false;
    bool _used_skill_1 = false;
    float _skill_1_time = 0;
    bool is_used_skill_2 = false;
    bool _used_skill_2 = false;
    float _skill_2_time = 0;
    bool _used_invisible = false;
    bool is_skill_2_invisible = false;
    float _skill_2_invisible_used_time = 0;
    float _skill_2_range = 0;
    float _skill_2_angle = 0;
    bool is_used_skill_3 = false;
    bool _used_skill_3 = false;
    float _skill_3_dis_number = 0;
    engine::Vector3 _skill_3_1_point;
    engine::Vector3 _skill_3_2_point;
    engine::Ref<engine::GameObject> _skill_3_1;
    engine::Ref<engine::GameObject> _skill_3_2;

    engine::Ref<engine::Renderer> _now_mesh;
    engine::MaterialRef _normal_mesh;
    engine::MaterialRef _invisible_mesh;
    engine::Ref<engine::ParticleSystem> _attack_effect;
    engine::PrefabRef _skill_1_effect;
    engine::Ref<engine::ParticleSystem> _skill_2_effect_1;
    engine::Ref<engine::ParticleSystem> _skill_2_effect_2;
    engine::Ref<engine::ParticleSystem> _skill_2_effect_10;
    engine::Ref<engine::GameObject> _skill_2_bs;
    engine::Ref<engine::GameObject> _skill_2_range_effect_10;
    engine::Ref<engine::GameObject> _skill_2_range_effect_60;
    engine::PrefabRef _skill_3_effect;

    void SetBossState(BossBaseState _state) override;
    void EnemyHit(int64_t _number) override;
    void EnemyDeath() override;
    void HitPlayer() override;
    void ShowAttackEffect();
    void UsedSkill1();
    void HiddenBoss();
    void AppearBoss();
    void InvisibleBoss();
    void BossInvisible();
    void StartUpSpeed();
    void ManifestBoss();
    void Skill2Attack(float _skill_range, float _skill_angle);
    void ShowSkill2Effect();
    void Skill2StartAttack();
    void Skill2End();
    void DivideOneself();
    void CreateNewSelf(engine::Vector3 _start_point);
    engine::Routine DetectionPlayer();

    ENGINE_METHODS(Boss119, BossBaseClass, ENGINE_METHOD(Boss119, ShowAttackEffect),
                   ENGINE_METHOD(Boss119, UsedSkill1), ENGINE_METHOD(Boss119, AppearBoss),
                   ENGINE_METHOD(Boss119, BossInvisible), ENGINE_METHOD(Boss119, StartUpSpeed),
                   ENGINE_METHOD(Boss119, ShowSkill2Effect),
                   ENGINE_METHOD(Boss119, Skill2StartAttack), ENGINE_METHOD(Boss119, Skill2End),
                   ENGINE_METHOD(Boss119, DivideOneself))
    std::string ClassName() const override { return "Boss119"; }
    // A strike's reach around the boss while it winds up.
    bool Telegraph(engine::Vector3& centre, float& radius) const override {
        if (!is_used_skill_2) return false;
        centre = GetTransform()->Position();
        radius = _skill_2_range;
        return true;
    }

    static constexpr int kKey = 119;
    static constexpr int kCloneId = 9109;

  protected:
    void Start() override;
    void Update() override;

  private:
    void SetRecordSpeeds(float factor);
    void SetBodyMaterial(const engine::MaterialRef& m);

    float _skill_1_cd = 30;
    float _skill_2_cd = 20;
    float _skill_2_invisible_range = 20;
    float _skill_2_beheading_range = 12;
    float _skill_2_invisible_time = 7;
    float _skill_2_attack_1_distance = 25;
    float _skill_2_attack_1_angle = 10;
    float _skill_2_attack_2_distance = 18;
    float _skill_2_attack_2_angle = 60;
};

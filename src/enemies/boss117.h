// Boss 117: a melee boss that calls up its brother, boss 118, when it starts; whenever the
// brother is being hit it is enraged for 10 s at twice its speeds. The pair counts two kills.
#pragma once

#include "enemies/boss_brother.h"
#include "engine/render/particle_system.h"

class Boss118;

class Boss117 : public BossBrother {
  public:
    engine::Ref<Boss118> _boss_brother;
    bool is_skill = false;
    engine::Ref<engine::ParticleSystem> _attack_effect;
    engine::Ref<engine::GameObject> _buff_effect;

    Boss117() : BossBrother(10, 15) {}

    void SetBrother(Boss118* _boss);
    void UpBossSpeed();
    void SetSkillAction();
    void ResumeBossSpeed();
    void HitPlayer() override;
    void ShowAttackEffect();
    void EnemyDeath() override;
    engine::Routine DetectionPlayer();

    ENGINE_METHODS(Boss117, BossBaseClass, ENGINE_METHOD(Boss117, SetSkillAction),
                   ENGINE_METHOD(Boss117, ShowAttackEffect))
    std::string ClassName() const override { return "Boss117"; }

  protected:
    void Start() override;
    void Update() override;
    bool HoldsDecision() const override { return is_attack_player || is_skill; }
    void StartBuff() override { UpBossSpeed(); }
    void EndBuff() override { ResumeBossSpeed(); }
};

// Boss 118: the ranged brother of boss 117. It keeps the nearest soldier between 20 and 30
// away, lobbing a bomb at it on every pass inside that ring, runs to a spawn point behind
// itself when closer and closes in when farther; its brother's hits make it throw faster.
#pragma once

#include "enemies/boss_brother.h"
#include "engine/resources/resources.h"

class Boss117;

class Boss118 : public BossBrother {
  public:
    bool is_move = true;
    bool is_out_player = false;
    engine::Vector3 _out_player_point;
    engine::PrefabRef _skill_obj;
    engine::Ref<engine::GameObject> _skill_point;
    engine::PrefabRef _skill_range_effect;
    engine::Ref<engine::GameObject> _out_run_effect;
    engine::Ref<Boss117> _boss_brother;

    Boss118() : BossBrother(3, 20) {}

    void SetBossData(int _id, int _boss_level) override;
    void EnemyHit(int64_t _number) override;
    void EnemyDeath() override;
    void SetBrother(Boss117* _boss);
    void UsedSkill();
    void OutPlayerPoint();
    static float GetAngle(engine::Vector3 a, engine::Vector3 b);
    void UpBossAttackSpeed();
    void ResumeBossAttackSpeed();
    engine::Routine DetectionPlayer();

    float OutRing() const { return _out_ring; }

    ENGINE_METHODS(Boss118, BossBaseClass, ENGINE_METHOD(Boss118, UsedSkill))
    std::string ClassName() const override { return "Boss118"; }

  protected:
    void Start() override;
    void Update() override;
    void StartBuff() override { UpBossAttackSpeed(); }
    void EndBuff() override { ResumeBossAttackSpeed(); }

  private:
    float _out_ring = 20;
    float _skill_boom = 3;
};

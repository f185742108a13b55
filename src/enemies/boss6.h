// Boss 6: runs in bursts, 5 s at double its record speeds, then 5 s at them, for the whole fight.
#pragma once

#include "enemies/boss_base_class.h"

class Boss6 : public BossBaseClass {
  public:
    bool _is_used = false;
    float _skill_cd = 10;
    float _skill_time = 10;
    engine::Ref<engine::GameObject> _skill_effect;
    float _used_time = 0;

    void SetBossData(int _id, int _boss_level) override;
    void SetBossState(BossBaseState _state) override;
    void UpEnemySpeed();
    void RecoverEnemySpeed();
    engine::Routine DetectionPlayer();

    std::string ClassName() const override { return "Boss6"; }

  protected:
    void Start() override;
    void Update() override;
};

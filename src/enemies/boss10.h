// Boss 10: calls up 30 ordinary enemies at the spawn points and takes them with it when it dies.
#pragma once

#include <vector>

#include "enemies/boss_base_class.h"
#include "engine/resources/resources.h"

class Boss10 : public BossBaseClass {
  public:
    bool _is_used = false;
    float _skill_cd = 10;
    float _skill_used_range = 10;
    float _used_time = 0;
    engine::Ref<engine::GameObject> _skill_effect;
    // The template of the marks put on summoned enemies.
    engine::PrefabRef _skill_effect_mark;
    std::vector<engine::Ref<engine::GameObject>> _all_call;

    void SetBossData(int _id, int _boss_level) override;
    void SetBossState(BossBaseState _state) override;
    engine::Routine SummonZombies();
    engine::Routine DetectionPlayer();

    std::string ClassName() const override { return "Boss10"; }

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;
};

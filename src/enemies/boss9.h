// Boss 9: lobs a venom bomb that damages the soldiers it bursts on and halves their speed.
#pragma once

#include "enemies/boss_base_class.h"
#include "engine/anim/animator_state_info.h"
#include "engine/resources/resources.h"

class Boss9 : public BossBaseClass {
  public:
    bool _is_used = false;
    float _skill_cd = 10;
    float _skill_attack_range = 10;
    float _skill_used_range = 10;
    float _used_time = 0;
    bool _is_used_skill = false;
    engine::PrefabRef _skill_obj;
    engine::Ref<engine::GameObject> _skill_point;
    engine::PrefabRef _skill_point_effect;
    engine::AnimatorStateInfo StateInfo;

    void SetBossData(int _id, int _boss_level) override;
    void SetBossState(BossBaseState _state) override;
    void ThrowingVenomBombs();
    engine::Routine DetectionPlayer();

    std::string ClassName() const override { return "Boss9"; }

  protected:
    void Start() override;
    void Update() override;

  private:
    engine::Vector3 LaunchPoint() const;
};

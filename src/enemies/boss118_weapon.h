// Boss 118's bomb: a lobbed bomb on a 60-point arc whose visual faces the aim point; its
// explosion shows where it bursts, turned as the visual, for 3 s.
#pragma once

#include "enemies/boss_boom_weapon.h"

class Boss118Weapon : public BossBoomWeapon {
  public:
    static constexpr int kPathPoints = 60;

    // A smaller blast than the common bomb's until the boss gives the bomb its own.
    Boss118Weapon() { _weapon_boom = 3; }

    engine::Ref<engine::GameObject> _skill_effect;
    engine::PrefabRef _skill_boom_effect;

    std::string ClassName() const override { return "Boss118Weapon"; }

  protected:
    int PathPoints() const override { return kPathPoints; }
    void Launched() override;
    void ShowBurst(engine::Vector3 at) override;
};

// The dog robber: a three-second strike placed on its target, its kind set by weapon rank.
#pragma once

#include "battle/soldier_base.h"

class DogrobberSoldier : public SoldierBase {
  public:
    engine::Ref<engine::GameObject> _Launch_point;
    engine::PrefabRef _Launch_Bullet;
    engine::PrefabRef _Launch_Bullet_2;
    engine::PrefabRef _Launch_Bullet_3;
    engine::PrefabRef _Launch_Bullet_4;
    engine::PrefabRef _launch_obj;
    int _launch_rank = 1;
    int _bullet_number = 1;

    void Shooting(engine::GameObject* _obj) override;
    void StartShooting() override;
    void StopShooting() override;
    void SetSoldierAnimator(SoldierState _state) override;
    void SetSoldierParachuteAnimation(const std::string& AnimationName) override;
    void SetWeaponData(DataStruct::WeaponStruct _weapon_data) override;
    // Picks the strike template and kind of a weapon rank.
    void SetLaunchRank(int weapon_rank);

    std::string ClassName() const override { return "DogrobberSoldier"; }

  protected:
    void Awake() override;

  private:
    engine::Routine ShootBullet();
};

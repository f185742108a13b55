// A soldier's health figures for display and the bar above its head: shown for 5 s after a
// hit or heal, facing the camera.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"

class RoleBlood : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> Blood_Obj;
    float allblood = 0;
    float now_blood = 0;

    void InitBlood(float MaxHp, bool is_levelUp);
    void AddBlood(float addblood);
    void ReduceBlood(float reduceblood);
    void DestroyBlood();
    void BloodControl();

    std::string ClassName() const override { return "RoleBlood"; }

  protected:
    void LateUpdate() override;

  private:
    engine::Routine is_DisPlay();
    void RestartDisplay();
    engine::RoutineHandle display_;
};

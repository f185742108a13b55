// A boss's health bar above its head: shows current over maximum health and faces the screen.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"

class BossBlood : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> Blood_Obj;
    float allblood = 0;
    float now_blood = 0;

    void InitBlood(float MaxHp);
    // Sets the current health (the new value, not an amount).
    void UpdateBlood(float reduceblood);
    void ReduceBlood(float reduceblood);
    void HideBlood();
    void ShowBlood();
    void DestroyBlood();
    void BloodControl();
    // The fraction the bar shows now (its material's "_BloodValue"); 0 without a bar.
    float ShownFraction() const;

    std::string ClassName() const override { return "BossBlood"; }

  protected:
    void Update() override;
};

// A boss's lobbed bomb: flies its arc one point per frame and bursts at the end, damaging the
// soldiers in its blast.
#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/math/vector.h"
#include "engine/resources/resources.h"

class PlayerControll;

class BossBoomWeapon : public engine::Behaviour {
  public:
    static constexpr int kPathPoints = 30;

    engine::PrefabRef _boomb_effect;
    engine::Vector3 TargetPosition;
    engine::Vector3 RadianVector;
    float _weapon_attack = 1;
    float _weapon_boom = 5;
    std::vector<engine::Vector3> Points;
    std::vector<engine::Vector3> Game_Trans;
    float Timer = 0;
    float Time1 = 0.01f;
    int point_index = 0;

    // A shot made from `shot` at `from`, given that damage and blast radius and sent at `aim`;
    // null when there is no template or it holds no such shot.
    static BossBoomWeapon* Lob(const engine::PrefabRef& shot, engine::Vector3 from,
                               engine::Vector3 aim, float attack, float boom);
    // A copy of `mark` shown on the ground at `aim`, scaled to (10, 10, 10), for `life` s.
    static void MarkAim(const engine::PrefabRef& mark, engine::Vector3 aim, float life);

    void SetWeaponData(float _attack, float _range);
    void SetTargetAndMove(engine::Vector3 targetPosition);
    void GrenadierBoom();

    std::string ClassName() const override { return "BossBoomWeapon"; }

  protected:
    void Update() override;
    // Points of the arc the shot flies, one a frame.
    virtual int PathPoints() const { return kPathPoints; }
    // What the blast does to a soldier besides the damage.
    virtual void OnBlastHit(PlayerControll* /*soldier*/) {}
    // Once the path is laid out, before the first step.
    virtual void Launched() {}
    // The explosion effect of a burst at `at`.
    virtual void ShowBurst(engine::Vector3 at);
};

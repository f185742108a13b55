// A boss's leap onto a point along an arc, one path point per frame, with a blast where it
// lands.
#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/math/vector.h"
#include "engine/resources/resources.h"

namespace engine {
class Animator;
class NavMeshAgent;
}  // namespace engine

class BossJump : public engine::Behaviour {
  public:
    // Sample count requested for the arc. Update uses one sample per frame, so a larger value
    // makes the leap last longer.
    static constexpr int kPathPoints = 40;

    engine::Vector3 TargetPosition;
    engine::Vector3 RadianVector;
    std::vector<engine::Vector3> Game_Trans;
    float Timer = 0;
    // Seconds of game time that must pass after takeoff before the boss starts to move.
    float Time1 = 0.01f;
    int i = 0;
    // Filled at takeoff and emptied on landing; Update indexes it with i.
    std::vector<engine::Vector3> Points;
    engine::Ref<engine::Animator> boss_Ani;
    bool IsStartMove = false;
    engine::Ref<engine::NavMeshAgent> _mesh_agent;
    engine::PrefabRef _jump_obj;
    engine::PrefabRef _down_obj;
    float _weapon_attack = 1;
    // Radius of the blast around the landing position.
    float _weapon_boom = 5;

    void SetWeaponData(float _attack, float _range);
    void PlayJump(engine::Vector3 TargetPos);
    void SetTargetAndMove(engine::Vector3 targetPosition);
    void GrenadierBoom();

    std::string ClassName() const override { return "BossJump"; }

  protected:
    void Start() override;
    void Update() override;

  private:
    void Land();
    void Cache();
};

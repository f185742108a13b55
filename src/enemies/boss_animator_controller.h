// The receiver of a boss's clip events: the area blow, the arc and the rush the boss's code
// prepares, navigation stop and resume, the return to idle and the sound events. It sits on the
// boss object beside the boss class, which sets the next blow and movement before each action.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/math/vector.h"
#include "services/effect_sound_type.h"

class BossBaseClass;

class BossAnimatorController : public engine::Behaviour {
  public:
    bool _is_Bessel_Move = false;
    engine::Vector3 TargetPosition;
    engine::Vector3 RadianVector;
    std::vector<engine::Vector3> Points;
    std::vector<engine::Vector3> Game_Trans;
    float Timer = 0;
    float Time1 = 0.01f;
    int point_index = 0;
    int point_timer_number = 30;
    float _move_hight = 3;
    int64_t _boss_attack = 1;
    float _boss_range = 5;
    bool _is_forward_move = false;
    float _move_speed = 0;
    engine::Ref<engine::GameObject> _move_target_obj;

    // Prepares an arc from the boss to `targetPosition` with `_move_number` samples and its
    // apex `_hight` above the midpoint; the clip's StartMove sets off.
    void SetTargetAndMove(engine::Vector3 targetPosition, int _move_number, float _hight);
    void ThirdOrder();

    // Clip events.
    void SphereHit();
    void StartMove();
    void EndMove();
    void StartForwardMove();
    void EndForwardMove();
    void DisableAgent();
    void EnableAgent();
    void AnimationResponseState(int state);
    void PlayAudio(const std::string& est);
    void PlaySustainAudio(const std::string& est);
    void StopSustainAudio(const std::string& est);

    ENGINE_METHODS(BossAnimatorController, Behaviour,
                   ENGINE_METHOD(BossAnimatorController, SphereHit),
                   ENGINE_METHOD(BossAnimatorController, StartMove),
                   ENGINE_METHOD(BossAnimatorController, EndMove),
                   ENGINE_METHOD(BossAnimatorController, StartForwardMove),
                   ENGINE_METHOD(BossAnimatorController, EndForwardMove),
                   ENGINE_METHOD(BossAnimatorController, DisableAgent),
                   ENGINE_METHOD(BossAnimatorController, EnableAgent),
                   ENGINE_METHOD(BossAnimatorController, AnimationResponseState),
                   ENGINE_METHOD(BossAnimatorController, PlayAudio),
                   ENGINE_METHOD(BossAnimatorController, PlaySustainAudio),
                   ENGINE_METHOD(BossAnimatorController, StopSustainAudio))
    std::string ClassName() const override { return "BossAnimatorController"; }

  protected:
    void Update() override;
    void OnDestroy() override;

  private:
    BossBaseClass* Boss() const;
    // Whether the rush goes on this frame.
    bool RushGoesOn() const;

    // Looping sounds started and not yet stopped: a clip that the death animation cut short
    // never sends its stop, so they end with the boss.
    std::vector<EffectSoundType> sustained_;
};

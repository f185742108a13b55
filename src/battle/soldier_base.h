// Base of the nine role behaviours on a soldier's model: the role contract the controller
// drives (shoot, stop, animate, parachute, weapon data) and the weapon-sound gate.
#pragma once

#include <string>

#include "battle/soldier_state.h"
#include "data/weapon_struct.h"
#include "engine/anim/animator.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/render/particle_system.h"
#include "engine/resources/resources.h"

enum class EffectSoundType;

class SoldierBase : public engine::Behaviour {
  public:
    SoldierState _soldier_state = SoldierState::NONE;
    engine::Ref<engine::Animator> _soldier_animator;
    engine::Ref<engine::GameObject> _Launch_target;
    bool is_launch = true;
    engine::Ref<engine::ParticleSystem> _Launch_effect;
    engine::Ref<engine::GameObject> _bullet_parent;
    engine::Ref<engine::GameObject> _buff_effect_HP;
    engine::Ref<engine::GameObject> _buff_effect_HP_ADD;
    engine::Ref<engine::GameObject> _buff_effect_Attack;
    engine::Ref<engine::GameObject> _buff_effect_Attack_ADD;
    float _shoot_cd_time = 0;
    DataStruct::WeaponStruct _struct_data;
    engine::Ref<engine::GameObject> ParachuteObj;
    engine::Ref<engine::Animator> ParachuteObj_Animator;
    engine::PrefabRef CompoundEffect;
    engine::Ref<engine::GameObject> _move_tip;
    engine::Ref<engine::ParticleSystem> _flag;
    engine::Ref<engine::GameObject> _help_effect;
    engine::Ref<engine::GameObject> _weapon_obj;

    // The role contract, in slot order.
    virtual void Shooting(engine::GameObject* _obj);
    virtual void StartShooting();
    virtual void StopShooting();
    virtual void SetSoldierAnimator(SoldierState _state);
    virtual void SetSoldierParachuteAnimation(const std::string& AnimationName);
    virtual void SetWeaponData(DataStruct::WeaponStruct _role_data);

    // Advances the weapon-sound gate; every role calls it each frame.
    void InitEffectSound();
    // Plays the sound once when the gate is open, then closes it for more than 0.2 s.
    void WeaponPlayEffectSound(EffectSoundType _name);

    std::string ClassName() const override { return "SoldierBase"; }

  protected:
    // How a role's attack routine paces its volleys.
    enum class AttackPattern {
        FireAtOnce,      // fire, wait (the shot sets "Fire" itself)
        TriggerAndFire,  // set "Fire", fire, wait
        Shotgun,         // muzzle effect copy, set "Fire", fire, wait
        Grenade,         // set "Fire", wait 0.1 s, fire, wait
        WaitFirst,       // wait one interval first; then set "Fire", fire, wait
        Strike,          // fire (the strike sets no trigger), wait
    };

    // What every role does when it wakes: the shot parent "BulletNode" (unless told not to),
    // its animator and the parachute's animator.
    void AwakeRole(bool findBulletNode = true);
    // The animation mapping all nine roles share.
    void ApplySoldierAnimator(SoldierState _state);
    // Copies the record and takes its interval.
    void StoreWeaponData(const DataStruct::WeaponStruct& data);
    // Starts the routine "AttackTarget" of that pattern, stopping any that runs, so a soldier
    // never fires two routines at once; and stops it.
    void StartAttackTarget(AttackPattern pattern);
    void StopAttackTarget();
    void SetFire();
    engine::Routine AttackTarget(AttackPattern pattern);
    bool IsDead() const { return _soldier_state == SoldierState::DEATH; }

    void Update() override;

  private:
    bool is_play_effectsound = true;
    float _play_effect_sound_cd = 0.2f;
    float _play_effect_sound_time = 0;
};

/*
 * Runs what the roles share: the attack routine, the animation flags and the weapon-sound gate.
 * The routine loops by its pattern, calling the role's own Shooting with the current target and
 * then waiting _shoot_cd_time, until the soldier is dead or StopAttackTarget ends it.
 * StoreWeaponData should come before the first attack, as it sets that interval, and AwakeRole
 * before the first animation, as it finds the animators.
 */
#include "battle/soldier_base.h"

#include "battle/neighbour_calls.h"
#include "engine/time/time.h"

// These defaults do nothing, so a role overrides just what it needs.
void SoldierBase::Shooting(engine::GameObject* /*_obj*/) {}
void SoldierBase::StartShooting() {}
void SoldierBase::StopShooting() {}
void SoldierBase::SetSoldierAnimator(SoldierState /*_state*/) {}
void SoldierBase::SetWeaponData(DataStruct::WeaponStruct /*_role_data*/) {}

void SoldierBase::SetSoldierParachuteAnimation(const std::string& AnimationName) {
    if (!ParachuteObj_Animator) return;
    // Cleared first, so that passing "DownOver" itself still leaves it set.
    ParachuteObj_Animator->SetBool("DownOver", false);
    ParachuteObj_Animator->SetBool(AnimationName, true);
}

void SoldierBase::InitEffectSound() {
    if (is_play_effectsound) return;
    _play_effect_sound_time += engine::Time::DeltaTime();
    // Time gathers only while the gate is closed. With frames of 0.15 s the first leaves it closed
    // and the second, at 0.3, opens it.
    if (_play_effect_sound_time > _play_effect_sound_cd) is_play_effectsound = true;
}

void SoldierBase::WeaponPlayEffectSound(EffectSoundType _name) {
    // A sound asked for while the gate is closed is dropped, not queued.
    if (!is_play_effectsound) return;
    _play_effect_sound_time = 0;
    is_play_effectsound = false;
    NeighbourCalls::PlayEffectSound(static_cast<int>(_name), false);
}

void SoldierBase::Update() {
    InitEffectSound();
}

void SoldierBase::AwakeRole(bool findBulletNode) {
    // With false, _bullet_parent is left as it is.
    if (findBulletNode)
        _bullet_parent = engine::Ref<engine::GameObject>(engine::GameObject::Find("BulletNode"));
    _soldier_animator = engine::Ref<engine::Animator>(GetComponent<engine::Animator>());
    if (ParachuteObj)
        ParachuteObj_Animator =
            engine::Ref<engine::Animator>(ParachuteObj->GetComponent<engine::Animator>());
}

void SoldierBase::ApplySoldierAnimator(SoldierState _state) {
    // Without this, calling again with the same state would restart the idle or death animation.
    if (_state == _soldier_state) return;
    // Recorded even without an animator, because IsDead reads it to end the attack routine.
    _soldier_state = _state;
    engine::Animator* a = _soldier_animator.Get();
    if (!a) return;
    // Animator bools persist, so going from MOVEATTACK to IDLEATTACK must clear "Run" and
    // "RunPrepare" before "Prepare" is set.
    for (const char* flag : {"Prepare", "Idel", "Run", "Parachute", "Die", "RunPrepare"})
        a->SetBool(flag, false);
    switch (_state) {
        case SoldierState::IDLE:
            a->Play("Idel");
            break;
        case SoldierState::MOVE:
            a->SetBool("Run", true);
            break;
        case SoldierState::MOVEATTACK:
            a->SetBool("Run", true);
            a->SetBool("RunPrepare", true);
            break;
        case SoldierState::IDLEATTACK:
            a->SetBool("Prepare", true);
            break;
        case SoldierState::DEATH:
            a->Play("Die");
            break;
        case SoldierState::LANDING:
        case SoldierState::LANDINGFALSE:
            a->SetBool("RunPrepare", true);
            break;
        // These states leave all the flags off.
        case SoldierState::NONE:
        case SoldierState::BACKATTACK:
            break;
    }
}

void SoldierBase::StoreWeaponData(const DataStruct::WeaponStruct& data) {
    _struct_data = data;
    // A running attack routine reads this field at each wait, so a new interval applies from the
    // next one.
    _shoot_cd_time = data.Attack_Rate;
}

void SoldierBase::SetFire() {
    if (_soldier_animator) _soldier_animator->SetTrigger("Fire");
}

void SoldierBase::StartAttackTarget(AttackPattern pattern) {
    // Set before the routine starts, since the shotgun and sniper roles refuse to shoot while it
    // is false.
    is_launch = true;
    StopCoroutine("AttackTarget");
    StartCoroutine("AttackTarget", AttackTarget(pattern));
}

void SoldierBase::StopAttackTarget() {
    is_launch = false;
    StopCoroutine("AttackTarget");
}

engine::Routine SoldierBase::AttackTarget(AttackPattern pattern) {
    if (pattern == AttackPattern::WaitFirst) {
        if (IsDead()) co_return;
        // With an interval of 1.5 s the first shot comes at 1.5 and the next at 3.
        co_await engine::WaitForSeconds{_shoot_cd_time};
        while (true) {
            SetFire();
            Shooting(_Launch_target.Get());
            if (IsDead()) co_return;
            co_await engine::WaitForSeconds{_shoot_cd_time};
        }
    }
    while (true) {
        if (IsDead()) co_return;
        switch (pattern) {
            case AttackPattern::Shotgun:
                if (_Launch_effect) {
                    engine::Transform* fx = _Launch_effect->GetTransform();
                    engine::GameObject* copy = engine::GameObject::Create("LaunchEffectCopy");
                    copy->GetTransform()->SetPositionAndRotation(fx->Position(), fx->Rotation());
                    copy->AddComponent<engine::ParticleSystem>()->Play();
                    engine::Destroy(copy, 1.5f);
                }
                SetFire();
                break;
            case AttackPattern::TriggerAndFire:
                SetFire();
                break;
            case AttackPattern::Grenade:
                SetFire();
                // This wait adds to the interval: at 1 s, volleys come 1.1 s apart.
                co_await engine::WaitForSeconds{0.1f};
                break;
            // FireAtOnce and Strike set no trigger here.
            default:
                break;
        }
        // The target is read anew for each volley, so a change of target needs no restart.
        Shooting(_Launch_target.Get());
        co_await engine::WaitForSeconds{_shoot_cd_time};
    }
}

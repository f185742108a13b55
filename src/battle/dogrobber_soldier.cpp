/*
 * Places strikes on the current target, with the strike's template and kind derived from the
 * role's weapon rank. SetWeaponData comes first, as it looks up the rank and lets SetLaunchRank
 * choose _launch_obj and _launch_rank. Shooting then starts ShootBullet, which creates the strike
 * and gives it the data and the kind.
 */
#include "battle/dogrobber_soldier.h"

#include "battle/dogrobber_weapon.h"
#include "battle/lobby_calls.h"
#include "engine/core/game_object.h"

void DogrobberSoldier::Shooting(engine::GameObject* /*_obj*/) {
    if (is_launch) StartCoroutine("ShootBullet", ShootBullet());
}

engine::Routine DogrobberSoldier::ShootBullet() {
    for (int n = 0; n < _bullet_number; ++n) {
        // The target is read again for every strike, as it may be gone after a wait; a pass
        // without one places nothing but still waits its half second.
        if (engine::GameObject* target = _Launch_target.Get()) {
            engine::GameObject* strike = engine::Instantiate(
                _launch_obj, target->GetTransform()->Position(), engine::Quaternion::Identity());
            if (strike)
                if (auto* w = strike->GetComponent<DogrobberWeapon>())
                    w->SetWeaponData(_struct_data, _launch_rank);
        }
        co_await engine::WaitForSeconds{0.5f};
    }
    StopCoroutine("ShootBullet");
}

// Ranks from 11 up are folded back by ten, then two ranks share a row: 13 becomes 3, row 1, which
// is kind 2 with _Launch_Bullet_2. Rank 10 gives row 5 and kind 6; rows 3 to 5 share one template
// and differ in kind.
void DogrobberSoldier::SetLaunchRank(int weapon_rank) {
    int w = weapon_rank;
    if (w >= 11) w -= 10;
    int r = w / 2;
    // A rank beyond the table strikes as its highest row does.
    if (r < 0 || r > 5) r = 5;
    _launch_rank = r + 1;
    const engine::PrefabRef* by_rank[] = {&_Launch_Bullet,   &_Launch_Bullet_2, &_Launch_Bullet_3,
                                          &_Launch_Bullet_4, &_Launch_Bullet_4, &_Launch_Bullet_4};
    _launch_obj = *by_rank[r];
    if (_launch_obj) return;
    // A rank whose strike template is missing strikes with the highest template there is.
    for (int k = 5; k >= 0 && !_launch_obj; --k) {
        if (*by_rank[k]) {
            _launch_obj = *by_rank[k];
            _launch_rank = k + 1;
        }
    }
}

void DogrobberSoldier::StartShooting() {
    StartAttackTarget(AttackPattern::Strike);
}
void DogrobberSoldier::StopShooting() {
    StopAttackTarget();
}

void DogrobberSoldier::SetWeaponData(DataStruct::WeaponStruct _weapon_data) {
    StoreWeaponData(_weapon_data);
    _bullet_number = 1;
    // Without role data the rank stays 0, which selects row 0 and kind 1.
    int rank = 0;
    if (auto role =
            BattleToLobby::RoleData(static_cast<DataStruct::RoleType>(_weapon_data.Role_Type)))
        rank = role->Weapon_Rank;
    SetLaunchRank(rank);
}

void DogrobberSoldier::SetSoldierAnimator(SoldierState _state) {
    ApplySoldierAnimator(_state);
}

void DogrobberSoldier::SetSoldierParachuteAnimation(const std::string& AnimationName) {
    SoldierBase::SetSoldierParachuteAnimation(AnimationName);
}

void DogrobberSoldier::Awake() {
    AwakeRole(false);
}

/*
 * Runs a strike for _all_time seconds and deals its damage in repeated passes. SetWeaponData has
 * to come before Start, because Start chooses the routine by _effect_type and the routine copies
 * the interval once when it begins. Kind 1 and kinds from 4 up hurt enemies round the strike,
 * while other kinds launch rockets that do their own damage. Update keeps the time and ends the
 * routine together with the object.
 */
#include "battle/dogrobber_weapon.h"

#include "battle/bazooka_weapon.h"
#include "battle/target_search.h"
#include "battle/weapon_damage.h"
#include "engine/math/random.h"
#include "engine/time/time.h"

// The passes asked for are spread over three seconds: an Attack_Number of 6 gives one every 0.5 s.
void DogrobberWeapon::SetWeaponData(DataStruct::WeaponStruct _data, int _type) {
    _struct_data = _data;
    _effect_type = _type;
    _weapon_attack = static_cast<float>(_data.Attack);
    _weapon_critical = _data.Critical * 0.01f;
    // A float division: no passes asked for makes the interval infinite, so one pass only.
    _damage_cd = 3.0f / static_cast<float>(_data.Attack_Number);
}

void DogrobberWeapon::Start() {
    _bullet_parent = engine::Ref<engine::GameObject>(engine::GameObject::Find("BulletNode"));
    if (_effect_type == 1 || _effect_type >= 4)
        StartCoroutine("AttackTarget", AttackTarget());
    else
        StartCoroutine("AttackRPGTarget", AttackRPGTarget());
}

void DogrobberWeapon::Update() {
    if (ended_) return;
    _now_time += engine::Time::DeltaTime();
    if (_now_time >= _all_time) {
        ended_ = true;
        // The routines loop without end, so they are stopped here before the object goes.
        StopAllCoroutines();
        engine::Destroy(GetGameObject());
    }
}

engine::Routine DogrobberWeapon::AttackTarget() {
    const float cd = _damage_cd;
    while (true) {
        for (engine::GameObject* g :
             TargetSearch::EnemiesInSphere(GetTransform()->Position(), _weapon_boom))
            WeaponDamage::Hit(g, _weapon_attack, _weapon_critical);
        co_await engine::WaitForSeconds{cd};
    }
}

engine::Routine DogrobberWeapon::AttackRPGTarget() {
    const float cd = _damage_cd;
    while (true) {
        engine::Vector2 p = engine::Random::InsideUnitCircle() * 5.0f;
        if (_effect_type == 3) {
            // Kind 3 pushes both offsets ten units away from zero, so its rockets start in four
            // corner areas round the launch point: (2, -3) becomes (12, -13). The offset's y is
            // used as world z below.
            p.x += p.x > 0 ? 10.0f : -10.0f;
            p.y += p.y > 0 ? 10.0f : -10.0f;
        }
        if (_rpg_start) {
            const engine::Vector3 s = _rpg_start->GetTransform()->Position();
            const engine::Vector3 start{s.x + p.x, s.y, s.z + p.y};
            // Other kinds reuse the start offset at the aim end, so their rockets fly parallel to
            // the line from launch area to aim area. Kind 3 draws a new offset within 3 units, and
            // its rockets converge from the corners.
            const engine::Vector2 e =
                _effect_type == 3 ? engine::Random::InsideUnitCircle() * 3.0f : p;
            const engine::Vector3 end =
                _rpg_end ? _rpg_end->GetTransform()->Position() : GetTransform()->Position();
            const engine::Vector3 aim{end.x + e.x, end.y, end.z + e.y};
            engine::GameObject* rocket =
                engine::Instantiate(_rpg_effect, start, engine::Quaternion::Identity());
            if (rocket) {
                // The strike's own copy of the data is changed before it is handed over, so the
                // rocket takes blast radius 3 and range 40 whatever the weapon's row says. Attack
                // and critical stay those of the weapon.
                _struct_data.Blast = 3;
                _struct_data.Range = 40;
                if (auto* w = rocket->GetComponent<BazookaWeapon>()) {
                    w->_speed = 35;
                    w->SetWeaponData(_struct_data);
                }
                rocket->GetTransform()->LookAt(aim);
                if (_bullet_parent)
                    rocket->GetTransform()->SetParent(_bullet_parent->GetTransform());
            }
        }
        co_await engine::WaitForSeconds{cd};
    }
}

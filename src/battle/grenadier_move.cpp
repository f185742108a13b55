/*
 * Flies a grenade along a precomputed curve and explodes it at the end. SetTargetAndMove takes the
 * current position as the start and ThirdOrder samples the curve into Points; Update steps through
 * them until GrenadierBoom plays the sound and effect, damages nearby enemies and destroys the
 * object. SetWeaponData has to come before the explosion, or the default attack of 1 is dealt.
 */
#include "battle/grenadier_move.h"

#include "battle/neighbour_calls.h"
#include "battle/sound_ids.h"
#include "battle/target_search.h"
#include "battle/weapon_damage.h"
#include "engine/math/random.h"
#include "engine/time/time.h"

namespace {
constexpr int kPointCount = 40;
}

void GrenadierMove::SetWeaponData(DataStruct::WeaponStruct _data) {
    _struct_data = _data;
    _weapon_attack = static_cast<float>(_data.Attack);
    _weapon_critical = _data.Critical * 0.01f;
}

void GrenadierMove::Start() {
    // Whole degrees a frame, from -30 up to but not including 29.
    _rotate_x = static_cast<float>(engine::Random::Range(-30, 29));
    _rotate_y = static_cast<float>(engine::Random::Range(-30, 29));
    _rotate_z = static_cast<float>(engine::Random::Range(-30, 29));
}

void GrenadierMove::SetTargetAndMove(engine::Vector3 targetPosition) {
    TargetPosition = targetPosition;
    const engine::Vector3 p0 = GetTransform()->Position();
    // A control point that the curve bends towards but does not reach: between two ends at height
    // 0 it lies at 10, while the path peaks at 5.
    RadianVector = (p0 + targetPosition) * 0.5f + engine::Vector3{0, 10, 0};
    Game_Trans.push_back(p0);
    Game_Trans.push_back(RadianVector);
    Game_Trans.push_back(targetPosition);
    ThirdOrder();
}

void GrenadierMove::ThirdOrder() {
    // Only the last three entries are used, so the points of a later SetTargetAndMove call take
    // over from earlier ones.
    if (Game_Trans.size() < 3) return;
    const engine::Vector3 p0 = Game_Trans[Game_Trans.size() - 3];
    const engine::Vector3 p1 = Game_Trans[Game_Trans.size() - 2];
    const engine::Vector3 p2 = Game_Trans[Game_Trans.size() - 1];
    Points.clear();
    for (int k = 0; k < kPointCount; ++k) {
        // t ends at 39/40, so the last sample lies just short of the target.
        const float t = static_cast<float>(k) / kPointCount;
        Points.push_back(engine::Vector3::LerpUnclamped(engine::Vector3::LerpUnclamped(p0, p1, t),
                                                        engine::Vector3::LerpUnclamped(p1, p2, t),
                                                        t));
    }
}

void GrenadierMove::Update() {
    // The flight is counted in frames: a frame in which game time stands still (pause, start
    // countdown) is no frame of the flight.
    const float dt = engine::Time::DeltaTime();
    if (exploded_ || dt <= 0) return;
    Timer += dt;
    // Points stays empty until SetTargetAndMove is called; until then the grenade only spins in
    // place.
    if (Timer > Time1 && !Points.empty()) {
        ++i;
        // With 40 points, i = 38 moves the grenade to the last sample, Points[39], and the next
        // counted frame explodes it there.
        if (i >= static_cast<int>(Points.size()) - 1) {
            GrenadierBoom();
            return;
        }
        GetTransform()->SetPosition(Points[static_cast<size_t>(i) + 1]);
    }
    if (_weapon) _weapon->GetTransform()->Rotate(engine::Vector3{_rotate_x, _rotate_y, _rotate_z});
}

// Public, so the grenade can also be set off before the curve ends; the flag limits sound, effect
// and damage to one time.
void GrenadierMove::GrenadierBoom() {
    if (exploded_) return;
    exploded_ = true;
    NeighbourCalls::PlayEffectSound(static_cast<int>(SoundIds::Grenade_boom), false);
    const engine::Vector3 at = GetTransform()->Position();
    if (_boomb_effect) {
        if (engine::GameObject* fx =
                engine::Instantiate(_boomb_effect, at, engine::Quaternion::Identity())) {
            // With is_adv set, the effect keeps the scale of its prefab.
            if (!is_adv) fx->GetTransform()->SetLocalScale({1.5f, 1.5f, 1.5f});
            engine::Destroy(fx, 3.0f);
        }
    }
    for (engine::GameObject* g : TargetSearch::EnemiesInSphere(at, _weapon_boom))
        WeaponDamage::Hit(g, _weapon_attack, _weapon_critical);
    engine::Destroy(GetGameObject());
}

/*
 * Throws a bomb along a precomputed curve and deals its damage where the curve ends. Lob creates
 * and loads the shot, SetTargetAndMove lays out the points, and Update walks them until
 * GrenadierBoom hits the soldiers around and destroys the object.
 */
#include "enemies/boss_boom_weapon.h"

#include "battle/player_controll.h"
#include "enemies/battle_side.h"
#include "enemies/lobbed_path.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/time/time.h"

BossBoomWeapon* BossBoomWeapon::Lob(const engine::PrefabRef& shot, engine::Vector3 from,
                                    engine::Vector3 aim, float attack, float boom) {
    if (!shot) return nullptr;
    engine::GameObject* g = engine::Instantiate(shot, from, engine::Quaternion());
    auto* w = g->GetComponent<BossBoomWeapon>();
    if (!w) return nullptr;
    // Damage and radius go in before the launch, so a Launched override already sees them.
    w->_weapon_boom = boom;
    w->_weapon_attack = attack;
    w->SetTargetAndMove(aim);
    return w;
}

void BossBoomWeapon::MarkAim(const engine::PrefabRef& mark, engine::Vector3 aim, float life) {
    if (!mark) return;
    engine::GameObject* g = engine::Instantiate(mark, aim, engine::Quaternion());
    g->SetActive(true);
    g->GetTransform()->SetLocalScale(engine::Vector3(10, 10, 10));
    engine::Destroy(g, life);
}

void BossBoomWeapon::SetWeaponData(float _attack, float _range) {
    _weapon_attack = _attack;
    _weapon_boom = _range;
}

// The curve starts at the shot's present position, so the shot must be placed first. Launched runs
// once Points is ready.
void BossBoomWeapon::SetTargetAndMove(engine::Vector3 targetPosition) {
    TargetPosition = targetPosition;
    RadianVector =
        LobbedPath::ControlPoints(GetTransform()->Position(), targetPosition, Game_Trans);
    Points = LobbedPath::ThirdOrder(Game_Trans, PathPoints());
    Launched();
}

void BossBoomWeapon::Update() {
    float dt = engine::Time::DeltaTime();
    // One path point per frame: a frozen game clock holds the shot.
    if (dt <= 0) return;
    Timer += dt;
    if (Timer <= Time1) return;
    ++point_index;
    // With 30 points, index 1 moves to Points[2], index 28 to Points[29], and index 29 bursts. The
    // cast to int makes an empty list compare with -1, so the shot bursts at once.
    if (point_index < static_cast<int>(Points.size()) - 1)
        GetTransform()->SetPosition(Points[static_cast<size_t>(point_index) + 1]);
    else
        GrenadierBoom();
}

void BossBoomWeapon::ShowBurst(engine::Vector3 at) {
    if (_boomb_effect) engine::Instantiate(_boomb_effect, at, engine::Quaternion());
}

// The blast is centred on where the shot is, not on TargetPosition. Damage loses its fraction.
void BossBoomWeapon::GrenadierBoom() {
    engine::Vector3 at = GetTransform()->Position();
    ShowBurst(at);
    for (engine::Collider* c : engine::Physics::OverlapSphere(at, _weapon_boom)) {
        engine::GameObject* g = c->GetGameObject();
        if (!BattleSide::IsSoldierTag(g)) continue;
        if (auto* pc = g->GetComponent<PlayerControll>()) {
            pc->PlayerHit(static_cast<int>(_weapon_attack));
            OnBlastHit(pc);
        }
    }
    engine::Destroy(GetGameObject());
}

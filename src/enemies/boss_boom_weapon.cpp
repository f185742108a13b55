#include "enemies/boss_boom_weapon.h"

#include "battle/player_controll.h"
#include "enemies/battle_side.h"
#include "enemies/lobbed_path.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/time/time.h"

void BossBoomWeapon::SetWeaponData(float _attack, float _range) {
    _weapon_attack = _attack;
    _weapon_boom = _range;
}

void BossBoomWeapon::SetTargetAndMove(engine::Vector3 targetPosition) {
    TargetPosition = targetPosition;
    RadianVector =
        LobbedPath::ControlPoints(GetTransform()->Position(), targetPosition, Game_Trans);
    Points = LobbedPath::ThirdOrder(Game_Trans, PathPoints());
}

void BossBoomWeapon::Update() {
    float dt = engine::Time::DeltaTime();
    // One path point per frame: a frozen game clock holds the shot.
    if (dt <= 0) return;
    Timer += dt;
    if (Timer <= Time1) return;
    ++point_index;
    if (point_index < static_cast<int>(Points.size()) - 1)
        GetTransform()->SetPosition(Points[static_cast<size_t>(point_index) + 1]);
    else
        GrenadierBoom();
}

void BossBoomWeapon::GrenadierBoom() {
    engine::Vector3 at = GetTransform()->Position();
    if (_boomb_effect) engine::Instantiate(_boomb_effect, at, engine::Quaternion());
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

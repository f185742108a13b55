/*
 * Counts its remaining time down in fixed steps, pulses damage through an overlap sphere, and
 * destroys its object when the time is up.
 */
#include "enemies/trail_damage_check_catch.h"

#include "battle/player_controll.h"
#include "enemies/battle_side.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/time/time.h"

void TrailDamageCheckCatch::Init(float duration, int64_t damage, float damageRadius, float) {
    m_Damage = damage;
    m_Duration = duration;
    m_DamageRadius = damageRadius;
    // Holds the time that remained at the last pulse. Starting at the full duration delays the
    // first pulse: with 3 s it comes once less than 2.8 s remain.
    m_LastDamageTime = duration;
}

void TrailDamageCheckCatch::FixedUpdate() {
    // Keeps a further step from acting if one still arrives after Destroy was called.
    if (ended_) return;
    m_Duration -= engine::Time::FixedDeltaTime();
    if (m_Duration <= 0) {
        ended_ = true;
        engine::Destroy(GetGameObject());
        return;
    }
    if (m_LastDamageTime - m_Duration <= m_DamageTime) return;
    m_LastDamageTime = m_Duration;
    for (engine::Collider* c :
         engine::Physics::OverlapSphere(GetTransform()->Position(), m_DamageRadius)) {
        if (PlayerControll* pc = BattleSide::LiveSoldier(c->GetGameObject())) {
            pc->PlayerHit(static_cast<int>(m_Damage));
            pc->DownRoleSpeed(0.6f, 1);
        }
    }
}

/*
 * Links two bosses so that a hit on one starts the other's buff and cooldown. The death flag is
 * shared, so it stays readable after its owner is gone.
 */
#include "enemies/boss_brother.h"

#include "engine/time/time.h"

// Copies the ids, so both bosses need their data first.
void BossBrother::Pair(BossBrother& a, BossBrother& b) {
    a.brother_ = &b;
    a.brotherMark_ = b.deadMark_;
    a.brotherId_ = b._enemy_id;
    b.brother_ = &a;
    b.brotherMark_ = a.deadMark_;
    b.brotherId_ = a._enemy_id;
}

void BossBrother::WatchBrother() {
    BossBaseClass* brother = Brother();
    if (brother && brother->is_hit && !is_used_skill) StartBuff();
    if (!is_used_skill) return;
    _buff_used += engine::Time::DeltaTime();
    // The cooldown counts from the buff's start, so it must outlast the buff for EndBuff to run.
    if (_buff_CD <= _buff_used) {
        _buff_time = buffLength_;
        _buff_used = 0;
        is_used_skill = false;
    } else if (_buff_time > 0) {
        _buff_time -= engine::Time::DeltaTime();
        // At or below zero: a buff that runs out exactly on zero ends too.
        if (_buff_time <= 0) EndBuff();
    }
}

void BossBrother::DieAsBrother(engine::GameObject* buffEffect) {
    StartCoroutine("CoinCreat", CoinCreat());
    if (buffEffect) buffEffect->SetActive(false);
    LeaveBattle();
    *deadMark_ = true;
}

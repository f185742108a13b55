#include "enemies/boss_base_class.h"

void BossBaseClass::SetBossData(int, int) {}
void BossBaseClass::SetBossDataByChallenge(float, float) {}
void BossBaseClass::EnemyHit(int64_t) {}
void BossBaseClass::EnemyDeath() {}
void BossBaseClass::SetBossState(BossBaseState) {}
void BossBaseClass::BossInit() {}
void BossBaseClass::InitSlow() {}
void BossBaseClass::UpdateBossBase() {}
void BossBaseClass::UpdateSlow() {}
void BossBaseClass::SlowDown(float) {}
void BossBaseClass::SlowDown(float, float) {}
void BossBaseClass::RestoreSpeed() {}
void BossBaseClass::SetStopAI() {}
void BossBaseClass::SetStarAI() {}
void BossBaseClass::StartAttackPlayer() {}
void BossBaseClass::EndAttackPlayer() {}
void BossBaseClass::DestroyEnemy() {}
engine::Routine BossBaseClass::CoinCreat() {
    co_return;
}
float BossBaseClass::AttackFactor(int) {
    return 1;
}
float BossBaseClass::HpFactor(int) {
    return 1;
}
void BossBaseClass::OnDestroy() {}
engine::GameObject* BossBaseClass::FindNearestSoldier(float, float*) {
    return nullptr;
}
void BossBaseClass::StandardMoveOrAttack(engine::GameObject*, float) {}
void BossBaseClass::StandardPatrol() {}
void BossBaseClass::StandardHitPlayer() {}
void BossBaseClass::FaceTarget(engine::Vector3) {}
bool BossBaseClass::StageOver() const {
    return false;
}

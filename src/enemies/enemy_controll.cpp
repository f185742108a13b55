#include "enemies/enemy_controll.h"

void EnemyControll::SetData(int, int) {}
void EnemyControll::SetChallengeData(int, float, float) {}
void EnemyControll::EnemyHit(int64_t) {}
void EnemyControll::EnemyRepel() {}
void EnemyControll::EnemyDeath() {}
void EnemyControll::AddTrackSign() {}
void EnemyControll::DestroyEnemy() {}
engine::Vector3 EnemyControll::RandomGoldPos(engine::Vector3 pos) {
    return pos;
}
void EnemyControll::SlowDown(float) {}
void EnemyControll::SlowDown(float, float) {}
void EnemyControll::RestoreSpeed() {}
void EnemyControll::test() {}
engine::Routine EnemyControll::DetectionPlayer() {
    co_return;
}
float EnemyControll::AttackFactor(int) {
    return 1;
}
float EnemyControll::HpFactor(int) {
    return 1;
}
void EnemyControll::Start() {}
void EnemyControll::Update() {}
void EnemyControll::ShowBlood() {}
int EnemyControll::CrowdSoundDraw() {
    return 0;
}
void EnemyControll::PlayOwnSound(const char*) {}

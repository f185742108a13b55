#include "enemies/enemy_direct_tip.h"

void EnemyDirectTip::InitDirectTip() {}
engine::GameObject* EnemyDirectTip::CloneRoleIcon(DataStruct::RoleType) {
    return nullptr;
}
engine::GameObject* EnemyDirectTip::CloneAirDrop() {
    return nullptr;
}
void EnemyDirectTip::CheckUpInSight() {}
void EnemyDirectTip::DestroyDirect() {}
void EnemyDirectTip::Start() {}
void EnemyDirectTip::Update() {}
void EnemyDirectTip::OnDestroy() {}

#include "enemies/enemy_manager.h"

engine::Ref<EnemyManager> EnemyManager::_Instance;

void EnemyManager::PropSlowDoun() {}
void EnemyManager::RestoreEnemySpeed() {}
void EnemyManager::FullScreenBoomb() {}
void EnemyManager::Awake() {
    _Instance = this;
}
void EnemyManager::Update() {}
void EnemyManager::OnDestroy() {
    if (_Instance.Get() == this) _Instance.Reset();
}

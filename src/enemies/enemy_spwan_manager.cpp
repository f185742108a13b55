#include "enemies/enemy_spwan_manager.h"

engine::Ref<EnemySpwanManager> EnemySpwanManager::_instance;

void EnemySpwanManager::SetEnemyDataByOrdinary(int) {}
void EnemySpwanManager::StarCreateEnemy() {}
void EnemySpwanManager::InitOneEnemy(engine::GameObject*) {}
engine::GameObject* EnemySpwanManager::SummonZombies(engine::Vector3) {
    return nullptr;
}
engine::GameObject* EnemySpwanManager::CreatBossZombies(int, int) {
    return nullptr;
}
engine::GameObject* EnemySpwanManager::CreatBossZombiesByPoint(int, engine::Vector3, int) {
    return nullptr;
}
engine::Vector3 EnemySpwanManager::GetRandomPoint(float, float, engine::Vector3 p, int) {
    return p;
}
bool EnemySpwanManager::ClearBossID() {
    return false;
}
int EnemySpwanManager::GetBossHP() {
    return 0;
}
int EnemySpwanManager::GetBossMaxHP() {
    return 1;
}
float EnemySpwanManager::GetPeoplePro() {
    return 1;
}
void EnemySpwanManager::InitRandomItemBox() {}
engine::PrefabRef EnemySpwanManager::GetCreatEnemyObj(int) {
    return nullptr;
}
int EnemySpwanManager::GetEnemyObj(int) {
    return 0;
}
void EnemySpwanManager::ReDetectionSpawn() {}
void EnemySpwanManager::NextEnemyTime() {}
void EnemySpwanManager::StartInitNoAttackRole() {}
void EnemySpwanManager::GameComplete() {}
void EnemySpwanManager::PlayCameraAnimEffect() {}
void EnemySpwanManager::OpenVictoryInterface() {}
bool EnemySpwanManager::IsStageBoss(const engine::GameObject*) const {
    return false;
}
void EnemySpwanManager::Awake() {
    _instance = this;
}
void EnemySpwanManager::Start() {}
void EnemySpwanManager::Update() {}
void EnemySpwanManager::OnDestroy() {
    if (_instance.Get() == this) _instance.Reset();
}
engine::Routine EnemySpwanManager::InitEnemy() {
    co_return;
}
engine::Routine EnemySpwanManager::GameOver() {
    co_return;
}
engine::Routine EnemySpwanManager::InitItemBox() {
    co_return;
}
engine::Routine EnemySpwanManager::InitNoAttackRole() {
    co_return;
}
engine::GameObject* EnemySpwanManager::CurrentCaptain() const {
    return nullptr;
}
void EnemySpwanManager::FarEnemyCheck() {}
engine::GameObject* EnemySpwanManager::PlaceEnemy(int, engine::Vector3, int) {
    return nullptr;
}
engine::GameObject* EnemySpwanManager::PlaceBoss(int, engine::Vector3, int) {
    return nullptr;
}
bool EnemySpwanManager::StageIsOver() const {
    return false;
}
int EnemySpwanManager::StageType() const {
    return 0;
}
int EnemySpwanManager::StageLevel() const {
    return 0;
}

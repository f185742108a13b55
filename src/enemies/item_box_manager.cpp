#include "enemies/item_box_manager.h"

engine::Ref<ItemBoxManager> ItemBoxManager::_instance;

bool ItemBoxManager::AddBoxByList(ItemBoxType, engine::Vector3, float) {
    return false;
}
void ItemBoxManager::LaunchBullet() {}
float ItemBoxManager::GetItemDataByType(ItemBoxType) {
    return 0;
}
void ItemBoxManager::RemoveBoxByList(engine::GameObject*) {}
void ItemBoxManager::ClearBoxList() {}
void ItemBoxManager::Start() {
    _instance = this;
}
void ItemBoxManager::Update() {}
void ItemBoxManager::OnDestroy() {
    if (_instance.Get() == this) _instance.Reset();
}

#include "enemies/item_box_role.h"

bool ItemBoxRole::AddBuffByType(ItemBoxType, float, float) {
    return false;
}
bool ItemBoxRole::IsHaveByType(ItemBoxType) const {
    return false;
}
float ItemBoxRole::GetBuffTime(ItemBoxType) const {
    return 0;
}
void ItemBoxRole::RemoveBuffByType(ItemBoxType) {}
float ItemBoxRole::GetRoleSpeed(float n) const {
    return n;
}
float ItemBoxRole::DownDefens(float hp) const {
    return hp;
}
int64_t ItemBoxRole::GetAttackNumber(int64_t n) const {
    return n;
}
float ItemBoxRole::GetAttackRate(float n) const {
    return n;
}
float ItemBoxRole::GetAttackRange(float n) const {
    return n;
}
void ItemBoxRole::Start() {}
void ItemBoxRole::Update() {}

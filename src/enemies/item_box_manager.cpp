/*
 * Keeps the list of crates on the field, answers how long a bonus still runs in the squad, and
 * flies the signal flare. LaunchBullet starts the flare and Update lifts it for three seconds
 * before calling AirPlaneAnimal. A crate leaves the list through RemoveBoxByList once it has paid
 * out, or with all others through ClearBoxList when a new manager takes over. Crates and soldier
 * bonuses reach the manager through _instance, which Start sets and OnDestroy clears.
 */
#include "enemies/item_box_manager.h"

#include <algorithm>

#include "battle/player_controll.h"
#include "battle/soldier.h"
#include "battle/soldier_mgr.h"
#include "enemies/battle_ui_calls.h"
#include "enemies/enemy_content.h"
#include "enemies/item_box.h"
#include "enemies/item_box_role.h"
#include "engine/time/time.h"

engine::Ref<ItemBoxManager> ItemBoxManager::_instance;

void ItemBoxManager::Start() {
    // A manager kept from an earlier battle gives way to the one this battle brings.
    if (ItemBoxManager* old = _instance.Get(); old && old != this) {
        old->ClearBoxList();
        engine::Destroy(old->GetGameObject());
    }
    _instance = this;
    EnemyContent::ApplySceneSettings(*this);
    // Only a root object may be kept across loads (a child would take its whole scene along).
    if (!GetTransform()->Parent()) engine::DontDestroyOnLoad(GetGameObject());
}

void ItemBoxManager::OnDestroy() {
    // A replaced manager may be destroyed after its successor has taken _instance; the test keeps
    // it from clearing the successor's reference.
    if (_instance.Get() == this) _instance.Reset();
}

// True means a crate stands there and nothing was made. False covers both a new crate and a type
// that has no template in _obj_list.
bool ItemBoxManager::AddBoxByList(ItemBoxType _type, engine::Vector3 _point, float _time) {
    bool occupied = false;
    for (const auto& box : _item_box_list)
        if (box && box->GetTransform()->Position() == _point) occupied = true;
    if (occupied) return true;
    engine::PrefabRef prefab;
    // The search does not stop at a match, so the last entry of a type wins.
    for (const auto& o : _obj_list)
        if (o._type == _type) prefab = o._obj;
    if (!prefab) return false;
    engine::GameObject* box = engine::Instantiate(prefab, _point, engine::Quaternion());
    if (auto* b = box->GetComponent<ItemBox>()) b->SetShowTime(_time);
    _item_box_list.emplace_back(box);
    return false;
}

void ItemBoxManager::LaunchBullet() {
    SoldierMgr* squad = SoldierMgr::_Instance.Get();
    if (!squad || !squad->_captain) return;
    _is_launch = true;
    _start_point = squad->_captain->GetTransform()->Position() + engine::Vector3(0, 2, 0);
    // Without a flare template the launch state still runs its three seconds and ends in
    // AirPlaneAnimal.
    if (_open_item_gun)
        _launch_obj = engine::Instantiate(_open_item_gun, _start_point, engine::Quaternion());
}

void ItemBoxManager::Update() {
    if (!_is_launch) return;
    _launch_time += engine::Time::DeltaTime();
    // The height comes from the elapsed time, not from steps added up: after 1.5 s the flare is 15
    // above _start_point.
    if (engine::GameObject* flare = _launch_obj.Get())
        flare->GetTransform()->SetPosition(_start_point + engine::Vector3(0, 10 * _launch_time, 0));
    if (_launch_time > 3) {
        _is_launch = false;
        _launch_time = 0;
        EnemiesToBattleUi::AirPlaneAnimal();
        if (_launch_obj) engine::Destroy(_launch_obj);
        _launch_obj.Reset();
    }
}

float ItemBoxManager::GetItemDataByType(ItemBoxType _type) {
    SoldierMgr* squad = SoldierMgr::_Instance.Get();
    if (!squad) return 0;
    float best = 0;
    for (const auto& s : squad->_soldiers) {
        if (!s) continue;
        auto* pc = s->GetComponent<PlayerControll>();
        if (!pc || !pc->is_join_team) continue;
        auto* role = s->GetComponent<ItemBoxRole>();
        if (!role) continue;
        best = std::max(best, role->GetBuffTime(_type));
    }
    return best;
}

void ItemBoxManager::RemoveBoxByList(engine::GameObject* box) {
    // Besides the given crate this sweeps out references whose object is already gone.
    std::erase_if(_item_box_list,
                  [box](const engine::Ref<engine::GameObject>& r) { return !r || r.Get() == box; });
}

void ItemBoxManager::ClearBoxList() {
    for (const auto& box : _item_box_list)
        if (box) engine::Destroy(box);
    _item_box_list.clear();
}

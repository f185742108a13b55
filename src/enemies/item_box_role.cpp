/*
 * Holds a countdown and a share for each bonus: AddBuffByType sets both, Update runs the
 * countdowns down, and the getters apply the shares to the numbers passed in. Speed, attack,
 * attack rate and range count as active while any joined soldier has time left, which SquadHas
 * asks of the manager; defense looks only at this soldier's own time. The share is this soldier's
 * own field in either case, so one who never got the bonus uses the field's starting value.
 */
#include "enemies/item_box_role.h"

#include "battle/player_controll.h"
#include "enemies/item_box_manager.h"
#include "engine/render/particle_system.h"
#include "engine/time/time.h"

namespace {
bool SquadHas(ItemBoxType type) {
    ItemBoxManager* m = ItemBoxManager::_instance.Get();
    return m && m->GetItemDataByType(type) > 0;
}
}  // namespace

void ItemBoxRole::Start() {
    if (!_role_controll) _role_controll = GetComponent<PlayerControll>();
}

void ItemBoxRole::Update() {
    float dt = engine::Time::DeltaTime();
    // An expired entry stays in the map, at zero or slightly below.
    for (auto& [type, left] : _all_item_buff)
        if (left > 0) left -= dt;
}

bool ItemBoxRole::AddBuffByType(ItemBoxType _type, float _add_pro, float _add_time) {
    _buff_time = _add_time;
    bool fresh;
    auto it = _all_item_buff.find(_type);
    if (it != _all_item_buff.end()) {
        // Clears the small overshoot of an expired countdown so the new time counts in full. A
        // running one is extended: 20 s left plus 60 s gives 80 s.
        if (it->second < 0) it->second = 0;
        it->second += _add_time;
        fresh = false;
    } else {
        _all_item_buff[_type] = _add_time;
        fresh = true;
    }
    // The share is replaced, not summed: two crates of 0.25 give 0.25 for the combined time.
    switch (_type) {
        case ItemBoxType::ADD_ATTACK:
            _attack_pro = _add_pro;
            break;
        case ItemBoxType::ADD_DEFENSE:
            _defens_pro = _add_pro;
            break;
        case ItemBoxType::ADD_SPEED:
            _speed_pro = _add_pro;
            break;
        case ItemBoxType::ADD_ATTACK_RATE:
            _attack_rate = _add_pro;
            break;
        case ItemBoxType::ADD_ATTACK_RANGE:
            _attack_range = _add_pro;
            break;
    }
    if (!_role_controll) _role_controll = GetComponent<PlayerControll>();
    if (PlayerControll* pc = _role_controll.Get()) pc->UpdateBuff();
    // The enum starts at 1 and the effect list at 0, so ADD_SPEED (3) plays entry 2. A list too
    // short for the type just plays nothing.
    size_t index = static_cast<size_t>(_type) - 1;
    if (index < _item_effect_list.size())
        if (auto* fx = _item_effect_list[index].Get()) fx->Play();
    return fresh;
}

bool ItemBoxRole::IsHaveByType(ItemBoxType _type) const {
    auto it = _all_item_buff.find(_type);
    return it != _all_item_buff.end() && it->second > 0;
}

float ItemBoxRole::GetBuffTime(ItemBoxType _type) const {
    return IsHaveByType(_type) ? _all_item_buff.at(_type) : 0;
}

void ItemBoxRole::RemoveBuffByType(ItemBoxType _type) {
    auto it = _all_item_buff.find(_type);
    // The entry is kept at zero, so a later AddBuffByType still reports the type as not fresh.
    if (it != _all_item_buff.end()) it->second = 0;
}

float ItemBoxRole::GetRoleSpeed(float n) const {
    return SquadHas(ItemBoxType::ADD_SPEED) ? n * (1 + _speed_pro) : n;
}

float ItemBoxRole::DownDefens(float _hp) const {
    return IsHaveByType(ItemBoxType::ADD_DEFENSE) ? _hp * (1 - _defens_pro) : _hp;
}

int64_t ItemBoxRole::GetAttackNumber(int64_t n) const {
    if (!SquadHas(ItemBoxType::ADD_ATTACK)) return n;
    // The cast drops the fraction: 15 with a share of 0.1 gives 16.5, returned as 16.
    return static_cast<int64_t>((1 + _attack_pro) * static_cast<float>(n));
}

float ItemBoxRole::GetAttackRate(float n) const {
    // A higher rate means a shorter interval, hence the division: 2.2 with a share of 0.1 becomes
    // about 2.
    return SquadHas(ItemBoxType::ADD_ATTACK_RATE) ? n / (1 + _attack_rate) : n;
}

float ItemBoxRole::GetAttackRange(float n) const {
    if (!SquadHas(ItemBoxType::ADD_ATTACK_RANGE)) return n;
    // With the bonus the reach is cut to a whole number: 12 with a share of 0.1 gives 13.2,
    // returned as 13.
    return static_cast<float>(static_cast<int>((1 + _attack_range) * n));
}

/*
 * Keeps the list of held buffs and applies it to numbers. UpdateBuff rebuilds the list from the
 * level table and the social flag, and the two GetNumber methods walk it on request without
 * changing it. A change of level or flag therefore shows in the numbers only after another
 * UpdateBuff.
 */
#include "lobby/buff_data_manage.h"

#include <algorithm>
#include <stdexcept>

#include "data/instance_field.h"
#include "data/player_data_manage.h"
#include "data/read_buff_data.h"
#include "data/read_user_data.h"

using DataStruct::BuffType;

engine::Ref<BuffDataManage> BuffDataManage::_instance;

void BuffDataManage::Awake() {
    if (!InstanceField::Publish(_instance, this)) return;
    _buff_list.clear();
}

void BuffDataManage::OnDestroy() {
    InstanceField::Clear(_instance, this);
}

void BuffDataManage::UpdateBuff() {
    // Starting from an empty list keeps a repeated call from stacking the same buffs twice.
    ClearBuff();
    if (!PlayerDataManage::_instance) return;
    int level = PlayerDataManage::_instance->GetPlayerLevel();
    for (int l = 1; l <= level; ++l) {
        auto record = ReadUserData::_instance ? ReadUserData::_instance->GetStructData(l) : nullptr;
        if (!record)
            throw std::out_of_range("BuffDataManage.UpdateBuff: no player-level record for level " +
                                    std::to_string(l));
        for (int id : record->_buff_list) AddBuff(id);
    }
    if (PlayerDataManage::_instance->_save_data.is_facebook) AddBuff(kSocialBuff);
}

void BuffDataManage::ClearBuff() {
    _buff_list.clear();
}

void BuffDataManage::AddBuff(int id) {
    // Id 0 means no buff and is dropped before the table is needed.
    if (id == 0) return;
    if (!ReadBuffData::_instance)
        throw std::logic_error("BuffDataManage.AddBuff: the buff table is not loaded");
    _buff_list.push_back(ReadBuffData::_instance->GetStructData(id));
}

void BuffDataManage::DeleteBuff(int id) {
    // Removes the first match only; when two levels granted the same id, the other entry stays in
    // force.
    auto it = std::find_if(_buff_list.begin(), _buff_list.end(),
                           [id](const auto& b) { return b->ID == id; });
    if (it != _buff_list.end()) _buff_list.erase(it);
}

float BuffDataManage::GetNumberByType(float _original, BuffType _type, int _add_type) const {
    float v = _original;
    for (const auto& b : _buff_list) {
        if (b->Type != _type || b->UpType != _add_type) continue;
        if (_add_type == 1) {
            // Percent buffs compound: 100 with two entries of 10 gives 100 * 1.1 * 1.1 = 121. For
            // UP_FREQUENCY an entry of 25 turns 0.5 into 0.5 / 1.25 = 0.4.
            float f = static_cast<float>(b->UpNumber) * 0.01f + 1.0f;
            v = _type == BuffType::UP_FREQUENCY ? v / f : v * f;
        } else {
            v += static_cast<float>(b->UpNumber);
        }
    }
    return v;
}

float BuffDataManage::GetNumberByTypeShow(float _original, BuffType _type) const {
    float v = _original;
    // Multiplies for UP_FREQUENCY too, unlike GetNumberByType: with an entry of 25, 100 becomes
    // 125 here and 80 there.
    for (const auto& b : _buff_list)
        if (b->Type == _type && b->UpType == 1) v *= static_cast<float>(b->UpNumber) * 0.01f + 1.0f;
    return v;
}

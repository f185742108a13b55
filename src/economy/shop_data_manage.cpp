#include "economy/shop_data_manage.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

#include "data/instance_field.h"
#include "data/player_data_manage.h"
#include "data/read_chest_data.h"
#include "data/read_shop_data.h"
#include "data/stored_values.h"
#include "economy/chest_fragments.h"
#include "economy/economy_clock.h"

engine::Ref<ShopDataManage> ShopDataManage::_instance;

void ShopDataManage::Awake() {
    if (!InstanceField::Publish(_instance, this)) return;
    _save_data = ShopSave{};
    // The save is read on waking, before the daily reset or a claim can save.
    LoadData();
}

void ShopDataManage::OnDestroy() {
    InstanceField::Clear(_instance, this);
}

void ShopDataManage::LoadData() {
    auto text = file_.Read();
    if (!text) return;
    try {
        _save_data = engine::json::FromJson<ShopSave>(engine::json::Parse(*text));
        MendStoredValues();
    } catch (const engine::json::JsonError& e) {
        file_.SetAside(e.what());
        _save_data = ShopSave{};
    }
}

void ShopDataManage::MendStoredValues() {
    ShopSave& s = _save_data;
    const int perDay = ShopSave{}._max_receive_number;
    StoredValues::Expect(s._max_receive_number, perDay, kSaveFile, "_max_receive_number",
                         "the free claims of a day");
    StoredValues::Clamp(s._receive_number, 0, perDay, kSaveFile, "_receive_number");
    // A claim pays 1 after the daily reset and one more with each claim of the day.
    StoredValues::Clamp(s._shop_diamond, 1, perDay + 1, kSaveFile, "_shop_diamond");
    // No more claims in all than a day's claims on every day since 1970.
    const int64_t days = PlayerDataManage::DayNumber(engine::Clock::Now()) + int64_t{1};
    const int most = static_cast<int>(std::clamp<int64_t>(perDay * days, 0, INT32_MAX));
    StoredValues::Clamp(s._all_receive_number, s._receive_number, std::max(most, s._receive_number),
                        kSaveFile, "_all_receive_number");
    // An unreadable time of the next claim: the full wait after today's claims, from now (the
    // first claim of a day is ready at once, as after the daily reset).
    if (!s.ReadShopTime()) {
        const engine::DateTime next =
            s._receive_number == 0
                ? engine::DateTime::FromParts(1970, 1, 1)
                : engine::Clock::Now().AddSeconds(WaitAfterClaim(s._receive_number));
        StoredValues::Date(s._shop_time, EconomyClock::Text(next), kSaveFile, "_shop_time",
                           "the wait after today's claims, from now");
    }
}

void ShopDataManage::SaveData() {
    file_.Write(engine::json::Dump(engine::json::ToJson(_save_data)));
}

void ShopDataManage::UpdateDayReceive() {
    _save_data._receive_number = 0;
    _save_data._shop_diamond = 1;
    _save_data._shop_time = EconomyClock::Text(engine::DateTime::FromParts(1970, 1, 1));
    SaveData();
}

int ShopDataManage::WaitAfterClaim(int n) {
    switch (n) {
        case 1:
            return 300;
        case 2:
            return 900;
        case 3:
            return 1800;
        case 4:
            return 3600;
        default:
            return 300;
    }
}

bool ShopDataManage::IsDayReceive() const {
    return _save_data._receive_number < _save_data._max_receive_number && _save_data.IsOverdue();
}

void ShopDataManage::DayReceiveShop() {
    // Only the day's limit is kept here; the free row's button keeps the wait between claims.
    if (_save_data._receive_number >= _save_data._max_receive_number) return;
    if (!PlayerDataManage::_instance ||
        !PlayerDataManage::_instance->ChangeDiamondNumber(_save_data._shop_diamond))
        return;
    _save_data._all_receive_number += 1;
    _save_data._receive_number += 1;
    int n = _save_data._receive_number;
    _save_data._shop_time = EconomyClock::Text(engine::Clock::Now().AddSeconds(WaitAfterClaim(n)));
    _save_data._shop_diamond = n + 1;
    SaveData();
}

std::vector<ShopData> ShopDataManage::GetShopAllDataByType(int _type) const {
    std::vector<ShopData> out;
    if (!ReadShopData::_instance) return out;
    for (const auto& row : ReadShopData::_instance->GetShopDataByType(_type))
        out.push_back(ShopData{row->Number, row->Price});
    return out;
}

void ShopDataManage::ReceiveShop(int shopId) {
    if (!ReadShopData::_instance)
        throw std::logic_error("ShopDataManage: the shop table is not loaded");
    int diamonds = ReadShopData::_instance->GetStructData(shopId)->Number;
    if (PlayerDataManage::_instance) PlayerDataManage::_instance->ChangeDiamondNumber(diamonds);
}

std::vector<int> ShopDataManage::ReceiveChest(int chestId) {
    if (!ReadChestData::_instance)
        throw std::logic_error("ShopDataManage: the chest table is not loaded");
    return ChestFragments::Grant(*ReadChestData::_instance->GetStructData(chestId));
}

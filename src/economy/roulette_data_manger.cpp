#include "economy/roulette_data_manger.h"

#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>

#include "data/instance_field.h"
#include "data/player_data_manage.h"
#include "data/read_chest_data.h"
#include "data/read_roulette_data.h"
#include "data/stored_values.h"
#include "economy/chest_data_manage.h"
#include "engine/log/debug.h"

using DataStruct::RouletteStruct;

engine::Ref<RouletteDataManger> RouletteDataManger::_instance;

void RouletteDataManger::Awake() {
    if (!InstanceField::Publish(_instance, this)) return;
    // The save is read on waking, before anything can change the wheel and save.
    LoadData();
}

void RouletteDataManger::OnDestroy() {
    InstanceField::Clear(_instance, this);
}

void RouletteDataManger::Start() {
    if (!InstanceField::Holds(_instance, this)) return;
    // A spin interrupted before its prize was granted pays now. The prize goes to the profile
    // or the chests, so it waits until every manager of the services object has read its save.
    grant_waiting_ = _save_data._last_value > 0;
}

void RouletteDataManger::Update() {
    if (!grant_waiting_) return;
    if (_save_data._last_value <= 0) {
        grant_waiting_ = false;
        return;
    }
    if (!CanGrant(_save_data._last_type)) return;
    grant_waiting_ = false;
    AddRewardData();
}

std::string RouletteDataManger::TimeText(engine::DateTime local) {
    return local.ToString(kTimeFormat);
}

std::optional<engine::DateTime> RouletteDataManger::ParseTime(const std::string& text) {
    return engine::DateTime::Parse(text, kTimeFormat);
}

void RouletteDataManger::LoadData() {
    if (auto saved = file_.ReadRecord<RouletteDataSave>()) {
        _save_data = std::move(*saved);
        MendStoredValues();
    } else if (file_.IsRead()) {
        InitData();
    }
}

namespace {

bool KnownChest(int64_t id) {
    return !ReadChestData::_instance ||
           (std::in_range<int>(id) &&
            ReadChestData::_instance->ChestDataList.Contains(static_cast<int>(id)));
}

// Why a slot of the wheel is not one the table can give; empty when it is. A slot copies its
// row's type, quality and amount, but gold, whose amount follows the player's level.
std::string SlotFault(const DataStruct::RouletteStruct& slot) {
    if (const ReadRouletteData* table = ReadRouletteData::_instence.Get()) {
        auto row = table->RouletteDataList_Dic.find(slot.ID);
        if (row == table->RouletteDataList_Dic.end())
            return "row " + std::to_string(slot.ID) + " is not in the roulette table";
        const DataStruct::RouletteStruct& r = *row->second;
        if (slot.type != r.type || slot.quality != r.quality ||
            (slot.type != 2 && slot.value != r.value))
            return "a prize row " + std::to_string(slot.ID) + " does not give";
    }
    if (slot.type < 1 || slot.type > 7) return "type " + std::to_string(slot.type) + " is no prize";
    if (slot.type == 2 && slot.value <= 0)
        return "gold " + std::to_string(slot.value) + " is not above 0";
    if (slot.type == 5 && !KnownChest(slot.value))
        return "chest " + std::to_string(slot.value) + " is not in the chest table";
    if (slot.weight < 0) return "weight " + std::to_string(slot.weight) + " is below 0";
    return {};
}

}  // namespace

void RouletteDataManger::MendStoredValues() {
    RouletteDataSave& s = _save_data;
    StoredValues::Clamp(s._free_numer, 0, kFreeSpins, kSaveFile, "_free_numer");
    // The next refresh is the midnight after the last one; the daily reset itself runs by the
    // profile's day, so this mends only the time shown as left.
    if (!ParseTime(s._next_time))
        StoredValues::Date(s._next_time, TimeText(engine::Clock::Now().Date().AddDays(1)),
                           kSaveFile, "_next_time", "the next midnight");
    // A wheel is six slots drawn from the table: one that is not is drawn anew when it is next
    // shown, as a wheel is after the daily refresh.
    std::string fault;
    if (!turntabledata.empty() && turntabledata.size() != 6)
        fault = std::to_string(turntabledata.size()) + " slots, not 6";
    for (size_t i = 0; i < turntabledata.size() && fault.empty(); ++i)
        if (std::string why = SlotFault(turntabledata[i]); !why.empty())
            fault = "slot " + std::to_string(i) + ": " + why;
    if (!fault.empty()) {
        engine::Debug::LogError(std::string(kSaveFile) + ": the wheel holds " + fault +
                                "; it is drawn anew");
        turntabledata.clear();
    }
    // A pending prize is a won slot's type (1 to 7) and amount; one that is not, or a chest the
    // table lacks, cannot be granted and is dropped, at once in the file too (as a granted one
    // would be).
    if (s._last_type == 0 && s._last_value == 0) return;
    std::string why;
    if (s._last_type < 1 || s._last_type > 7)
        why = "type " + std::to_string(s._last_type) + " is no prize";
    else if (s._last_value <= 0)
        why = "amount " + std::to_string(s._last_value) + " is not above 0";
    else if (s._last_type == 5 && !KnownChest(s._last_value))
        why = "chest " + std::to_string(s._last_value) + " is not in the chest table";
    if (why.empty()) return;
    engine::Debug::LogError(std::string(kSaveFile) + ": the pending prize's " + why +
                            "; it is dropped");
    s._last_type = 0;
    s._last_value = 0;
    SaveData();
}

void RouletteDataManger::InitData() {
    _save_data = RouletteDataSave{};
    _save_data._free_numer = kFreeSpins;
    _save_data._next_time = TimeText(engine::Clock::Now().Date().AddDays(1));
    SaveData();
}

void RouletteDataManger::SaveData() {
    file_.Write(engine::json::Dump(engine::json::ToJson(_save_data)));
}

std::vector<RouletteStruct>& RouletteDataManger::GetTurnTableRewards() {
    TurnTableWeight();
    return turntabledata;
}

void RouletteDataManger::ExtractTurnTableReward() {
    if (!ReadRouletteData::_instence) {
        engine::Debug::LogError("RouletteDataManger: no wheel can be drawn without the table");
        return;
    }
    auto wheel = ReadRouletteData::_instence->GetRandomReward();
    for (auto& slot : wheel)
        if (slot.type == 2) slot.value = ReadRouletteData::_instence->GoldForMula(slot.quality);
    turntabledata = std::move(wheel);
    if (TotalWeight() > 0) NormaliseWeights();
    SaveData();
}

void RouletteDataManger::TurnTableWeight() {
    if (TotalWeight() <= 0) {
        ExtractTurnTableReward();
        return;
    }
    NormaliseWeights();
    SaveData();
}

int64_t RouletteDataManger::TotalWeight() const {
    int64_t sum = 0;
    for (const auto& slot : turntabledata) sum += slot.weight;
    return sum;
}

void RouletteDataManger::NormaliseWeights() {
    const float sum = static_cast<float>(TotalWeight());
    for (auto& slot : turntabledata)
        slot.weight = static_cast<int>(std::ceil(static_cast<float>(slot.weight) * 100.0f / sum));
}

void RouletteDataManger::ProduceRewards(int id, int index) {
    if (index < 0 || static_cast<size_t>(index) >= turntabledata.size() ||
        turntabledata[static_cast<size_t>(index)].ID != id) {
        engine::Debug::LogError("转盘ID与数据ID不匹配");
        return;
    }
    turntabledata[static_cast<size_t>(index)].weight = 0;
    if (TotalWeight() <= 0) {
        ExtractTurnTableReward();
        return;
    }
    NormaliseWeights();
    SaveData();
}

void RouletteDataManger::ChangeRewardNumber(int type, int64_t value) {
    _save_data._last_type = type;
    _save_data._last_value = value;
    SaveData();
}

bool RouletteDataManger::CanGrant(int type) {
    switch (type) {
        case 1:
        case 2:
        case 3:
        case 4:
        case 6:
        case 7:
            return static_cast<bool>(PlayerDataManage::_instance);
        case 5:
            return static_cast<bool>(ChestDataManage::_instance);
        default:
            return true;  // dropped, nothing to wait for
    }
}

bool RouletteDataManger::GrantReward(int type, int64_t value) {
    if (!CanGrant(type)) return false;
    switch (type) {
        case 1:
            PlayerDataManage::_instance->ChangeDiamondNumber(value);
            break;
        case 2:
            PlayerDataManage::_instance->ChangeGoldNumber(value, false);
            break;
        case 3:
            PlayerDataManage::_instance->ChangePropNumber(1, value);
            break;
        case 4:
            PlayerDataManage::_instance->ChangePropNumber(2, value);
            break;
        case 6:
            PlayerDataManage::_instance->ChangePropNumber(3, value);
            break;
        case 7:
            PlayerDataManage::_instance->ChangePropNumber(4, value);
            break;
        case 5:
            ChestDataManage::_instance->AddChest(static_cast<int>(value));
            break;
        default:
            break;  // not a prize the wheel knows: dropped
    }
    return true;
}

void RouletteDataManger::AddRewardData() {
    // A prize whose manager is missing stays pending rather than being lost.
    if (!GrantReward(_save_data._last_type, _save_data._last_value)) {
        engine::Debug::LogError("RouletteDataManger: the prize waits, its manager is absent");
        grant_waiting_ = true;
        return;
    }
    _save_data._last_type = 0;
    _save_data._last_value = 0;
    SaveData();
}

void RouletteDataManger::ChangeFreeTime(int n) {
    n = std::abs(n);
    _save_data._free_numer = _save_data._free_numer < n ? 0 : _save_data._free_numer - 1;
    SaveData();
}

double RouletteDataManger::RemainingTime() const {
    auto next = ParseTime(_save_data._next_time);
    if (!next) return 0.0;
    return (*next - engine::Clock::Now()).TotalSeconds();
}

void RouletteDataManger::UpdataTrunTable() {
    _save_data._next_time = TimeText(engine::Clock::Now().Date().AddDays(1));
    _save_data._free_numer = kFreeSpins;
    ExtractTurnTableReward();
}

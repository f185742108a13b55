#include "economy/roulette_data_manger.h"

#include <cmath>
#include <cstdlib>

#include "data/instance_field.h"
#include "data/player_data_manage.h"
#include "data/read_roulette_data.h"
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
    } else if (file_.IsRead()) {
        InitData();
    }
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

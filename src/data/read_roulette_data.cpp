/*
 * Loads the roulette prizes into a list sorted by quality and an id map that share the same
 * records, and draws six-slot wheels from them. For each slot GetRandomReward asks GetRewardID for
 * a row of the slot's quality, then fetches that row through GetRewardData. The type in _last_type
 * outlives a call, so one draw can influence the next.
 */
#include "data/read_roulette_data.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "data/instance_field.h"
#include "data/player_data_manage.h"
#include "data/table_loader.h"
#include "engine/log/debug.h"
#include "engine/math/random.h"

using DataStruct::RouletteStruct;

engine::Ref<ReadRouletteData> ReadRouletteData::_instence;

void ReadRouletteData::Awake() {
    if (!InstanceField::Publish(_instence, this)) return;
    RouletteDataList_Dic.clear();
    RouletteDataList_List.clear();
    LoadData();
}

void ReadRouletteData::OnDestroy() {
    InstanceField::Clear(_instence, this);
}

void ReadRouletteData::LoadData() {
    assetText = kResource;
    std::vector<std::shared_ptr<RouletteStruct>> read;
    bool ok = TableLoader::Load<DataStruct::RouletteClass, RouletteStruct>(
        kResource, JsonText, _RouletteClass, &DataStruct::RouletteClass::RouletteData,
        [&read](RouletteStruct& r) {
            // Throwing on a repeated ID keeps the ids unique; the emplace into the map below would
            // otherwise drop the second row silently while the list kept it.
            for (const auto& other : read)
                if (other->ID == r.ID)
                    throw engine::json::JsonError("ID", "duplicate ID " + std::to_string(r.ID));
            read.push_back(std::make_shared<RouletteStruct>(r));
        });
    // Rows are gathered in a local list, so a failed load has put nothing into either member.
    if (!ok) return;
    std::stable_sort(read.begin(), read.end(),
                     [](const auto& a, const auto& b) { return a->quality < b->quality; });
    RouletteDataList_List = read;
    for (const auto& r : RouletteDataList_List) RouletteDataList_Dic.emplace(r->ID, r);
}

std::vector<RouletteStruct> ReadRouletteData::GetRandomReward() {
    struct Slot {
        int quality;
        int weight;
    };
    // The weights add up to 2650, not to a round total.
    static constexpr Slot kSlots[] = {{1, 700}, {1, 700}, {1, 700}, {2, 250}, {2, 250}, {3, 50}};
    std::vector<RouletteStruct> wheel;
    for (const Slot& slot : kSlots) {
        // The pointer is returned by value, and binding it to a const reference keeps it alive for
        // this pass.
        const auto& row = GetRewardData(GetRewardID(slot.quality));
        RouletteStruct copy;
        copy.ID = row->ID;
        copy.quality = row->quality;
        copy.type = row->type;
        copy.value = row->value;
        // The weight comes from the slot, and the table row keeps its own.
        copy.weight = slot.weight;
        wheel.push_back(copy);
    }
    if (wheel.size() <= 5) engine::Debug::LogError("随机奖励数据错误");
    return wheel;
}

int ReadRouletteData::GetRewardID(int quality) {
    std::vector<std::shared_ptr<RouletteStruct>> candidates;
    for (const auto& r : RouletteDataList_List)
        if (r->quality == quality) candidates.push_back(r);
    if (candidates.empty()) {
        engine::Debug::LogError("无对应品质奖励 品质为：" + std::to_string(quality));
        // GetRandomReward looks this id up like any other, so a table without it makes the wheel
        // throw.
        return 1001;
    }
    if (candidates.size() == 1) {
        // A sole candidate needs no draw, and its type becomes the one later draws steer away
        // from.
        _last_type = candidates.front()->type;
        return candidates.front()->ID;
    }
    return candidates[static_cast<size_t>(GetDifferenceRandomNum(candidates, _last_type))]->ID;
}

int ReadRouletteData::GetDifferenceRandomNum(
    const std::vector<std::shared_ptr<RouletteStruct>>& list, int type) {
    int count = static_cast<int>(list.size());
    int index = engine::Random::Range(0, count);
    // At most 98 redraws follow the first draw, so the loop ends even if every candidate has the
    // type to avoid.
    for (int draws = 1;
         draws < 99 && index < count && list[static_cast<size_t>(index)]->type == type; ++draws)
        index = engine::Random::Range(0, count);
    return index;
}

std::shared_ptr<RouletteStruct> ReadRouletteData::GetRewardData(int id) const {
    auto it = RouletteDataList_Dic.find(id);
    if (it == RouletteDataList_Dic.end())
        throw std::out_of_range("ReadRouletteData: no record with ID " + std::to_string(id));
    return it->second;
}

int64_t ReadRouletteData::GoldForMula(int quality) const {
    float base = 0;
    switch (quality) {
        case 1:
            base = 5000;
            break;
        case 2:
            base = 7000;
            break;
        case 3:
            base = 10000;
            break;
        default:
            return 0;
    }
    float level = PlayerDataManage::_instance
                      ? static_cast<float>(PlayerDataManage::_instance->GetPlayerLevel())
                      : 0.0f;
    // Single precision throughout, as the amounts shown on the wheel have always been.
    float growth = std::pow(1.15f, level) * std::pow(1.1f, level) * std::pow(1.05f, level);
    // At level 1, quality 1 gives 5000 * 1.32825 = 6641.25, cut to 6641. At level 0 the growth is
    // 1 and the base is returned.
    return static_cast<int64_t>(base * growth);
}

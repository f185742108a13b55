#include "data/read_roulette_data.h"

#include <algorithm>

#include "data/instance_field.h"
#include "data/table_loader.h"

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
            for (const auto& other : read)
                if (other->ID == r.ID)
                    throw engine::json::JsonError("ID", "duplicate ID " + std::to_string(r.ID));
            read.push_back(std::make_shared<RouletteStruct>(r));
        });
    if (!ok) return;
    std::stable_sort(read.begin(), read.end(),
                     [](const auto& a, const auto& b) { return a->quality < b->quality; });
    RouletteDataList_List = read;
    for (const auto& r : RouletteDataList_List) RouletteDataList_Dic.emplace(r->ID, r);
}

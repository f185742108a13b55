/*
 * Loads the shop table on waking and serves offers either singly by id or as a group by type. Both
 * queries read the one map, which is emptied if the load fails.
 */
#include "data/read_shop_data.h"

#include "data/instance_field.h"
#include "data/table_loader.h"

engine::Ref<ReadShopData> ReadShopData::_instance;

void ReadShopData::Awake() {
    if (!InstanceField::Publish(_instance, this)) return;
    // Clearing first matters because LoadData only adds rows.
    ShopDataList.clear();
    LoadData();
}

void ReadShopData::OnDestroy() {
    InstanceField::Clear(_instance, this);
}

void ReadShopData::LoadData() {
    assetText = kResource;
    bool ok = TableLoader::Load<DataStruct::ShopClass, DataStruct::ShopStruct>(
        kResource, JsonText, _ShopClass, &DataStruct::ShopClass::shopData,
        [this](DataStruct::ShopStruct& r) {
            ShopDataList.Add(r.ID, std::make_shared<DataStruct::ShopStruct>(r));
        });
    if (!ok) ShopDataList.clear();
}

std::shared_ptr<DataStruct::ShopStruct> ReadShopData::GetStructData(int _id) const {
    return ShopDataList.At(_id, "ReadShopData");
}

std::vector<std::shared_ptr<DataStruct::ShopStruct>> ReadShopData::GetShopDataByType(
    int _type) const {
    std::vector<std::shared_ptr<DataStruct::ShopStruct>> out;
    // A scan of the whole map for each call; the result holds shared pointers to the stored
    // offers, not copies.
    for (const auto& r : ShopDataList)
        if (r->Type == _type) out.push_back(r);
    return out;
}

/*
 * Fills a map of chest records when the component wakes and answers lookups by id from it. Awake
 * stops early if Publish returns false, so such an object never loads the table.
 */
#include "data/read_chest_data.h"

#include "data/compound_column.h"
#include "data/instance_field.h"
#include "data/table_loader.h"

engine::Ref<ReadChestData> ReadChestData::_instance;

void ReadChestData::Awake() {
    if (!InstanceField::Publish(_instance, this)) return;
    ChestDataList.clear();
    LoadData();
}

void ReadChestData::OnDestroy() {
    InstanceField::Clear(_instance, this);
}

void ReadChestData::LoadData() {
    assetText = kResource;
    bool ok = TableLoader::Load<DataStruct::ChestClass, DataStruct::ChestStruct>(
        kResource, JsonText, _ChestClass, &DataStruct::ChestClass::chestData,
        [this](DataStruct::ChestStruct& r) {
            // The parsed list goes into r before r is copied, so the stored record carries it.
            r.RewardList = TableLoader::Column("RewardContent", r.RewardContent,
                                               CompoundColumn::StringToListByWeight);
            ChestDataList.Add(r.ID, std::make_shared<DataStruct::ChestStruct>(r));
        });
    // Rows enter one by one, so a failed load drops those already added.
    if (!ok) ChestDataList.clear();
}

std::shared_ptr<DataStruct::ChestStruct> ReadChestData::GetStructData(int _id) const {
    return ChestDataList.At(_id, "ReadChestData");
}

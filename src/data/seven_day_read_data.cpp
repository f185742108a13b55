/*
 * Loads the sign-in days into a map by ID when the object wakes, expanding each row's Items text
 * into its reward list on the way. A failed load leaves the map empty, so every later lookup
 * throws.
 */
#include "data/seven_day_read_data.h"

#include "data/compound_column.h"
#include "data/instance_field.h"
#include "data/table_loader.h"

engine::Ref<SevenDayReadData> SevenDayReadData::_instence;

void SevenDayReadData::Awake() {
    if (!InstanceField::Publish(_instence, this)) return;
    SevenDataList.clear();
    LoadData();
}

void SevenDayReadData::OnDestroy() {
    InstanceField::Clear(_instence, this);
}

void SevenDayReadData::LoadData() {
    assetText = kResource;
    bool ok = TableLoader::Load<DataStruct::SevenDayClass, DataStruct::SevenDayStruct>(
        kResource, JsonText, _SevenDayClass, &DataStruct::SevenDayClass::SignData,
        [this](DataStruct::SevenDayStruct& r) {
            // Derived before Add, because the map keeps a copy of r.
            r._sevenDataRewardList =
                TableLoader::Column("Items", r.Items, CompoundColumn::StringToListBySevenDay);
            SevenDataList.Add(r.ID, std::make_shared<DataStruct::SevenDayStruct>(r));
        });
    if (!ok) SevenDataList.clear();
}

std::shared_ptr<DataStruct::SevenDayStruct> SevenDayReadData::GetStructData(int _id) const {
    // At throws std::out_of_range rather than answering null.
    return SevenDataList.At(_id, "SevenDayReadData");
}

/*
 * Loads the gift pack table on waking and hands out shared records by id. The raw item column of
 * each row is parsed during the load, so lookups do no parsing.
 */
#include "data/read_gift_pakage_data.h"

#include "data/compound_column.h"
#include "data/instance_field.h"
#include "data/table_loader.h"

engine::Ref<ReadGiftPakageData> ReadGiftPakageData::_instence;

void ReadGiftPakageData::Awake() {
    if (!InstanceField::Publish(_instence, this)) return;
    // LoadData adds without emptying first, so the clear has to come before it.
    GiftPakageDataList.clear();
    LoadData();
}

void ReadGiftPakageData::OnDestroy() {
    InstanceField::Clear(_instence, this);
}

void ReadGiftPakageData::LoadData() {
    assetText = kResource;
    bool ok = TableLoader::Load<DataStruct::GiftPakageClass, DataStruct::GiftDataStruct>(
        kResource, JsonText, _GiftPakageClass, &DataStruct::GiftPakageClass::packageData,
        [this](DataStruct::GiftDataStruct& r) {
            r.GiftRewardList = TableLoader::Column("Items", r.Items, CompoundColumn::StringToList);
            GiftPakageDataList.Add(r.ID, std::make_shared<DataStruct::GiftDataStruct>(r));
        });
    // After a failure no partly filled map remains for GetStructData to answer from.
    if (!ok) GiftPakageDataList.clear();
}

std::shared_ptr<DataStruct::GiftDataStruct> ReadGiftPakageData::GetStructData(int _id) const {
    return GiftPakageDataList.At(_id, "ReadGiftPakageData");
}

/*
 * Loads the buff table on waking into a map keyed by id, which GetStructData reads.
 */
#include "data/read_buff_data.h"

#include "data/instance_field.h"
#include "data/table_loader.h"

engine::Ref<ReadBuffData> ReadBuffData::_instance;

void ReadBuffData::Awake() {
    if (!InstanceField::Publish(_instance, this)) return;
    BuffDataList.clear();
    LoadData();
}

void ReadBuffData::OnDestroy() {
    InstanceField::Clear(_instance, this);
}

void ReadBuffData::LoadData() {
    assetText = kResource;
    bool ok = TableLoader::Load<DataStruct::BuffClass, DataStruct::BuffStruct>(
        kResource, JsonText, _BuffClass, &DataStruct::BuffClass::buffData,
        [this](DataStruct::BuffStruct& r) {
            // The map holds its own copy of each row, separate from the parsed _BuffClass.
            BuffDataList.Add(r.ID, std::make_shared<DataStruct::BuffStruct>(r));
        });
    // Rows added before a failure are discarded, so lookups never see a partial table.
    if (!ok) BuffDataList.clear();
}

std::shared_ptr<DataStruct::BuffStruct> ReadBuffData::GetStructData(int _id) const {
    return BuffDataList.At(_id, "ReadBuffData");
}

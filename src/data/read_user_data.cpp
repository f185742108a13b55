/*
 * Fills a map of player levels from its JSON table when the object wakes, then answers lookups by
 * scanning the stored records in table order. An instance that Publish turns down loads nothing.
 */
#include "data/read_user_data.h"

#include "data/compound_column.h"
#include "data/instance_field.h"
#include "data/table_loader.h"

using DataStruct::UserStruct;

engine::Ref<ReadUserData> ReadUserData::_instance;

void ReadUserData::Awake() {
    if (!InstanceField::Publish(_instance, this)) return;
    // RecordMap throws on a repeated ID, so old records must go before LoadData adds them again.
    UserDataList.clear();
    LoadData();
}

void ReadUserData::OnDestroy() {
    InstanceField::Clear(_instance, this);
}

void ReadUserData::LoadData() {
    assetText = kResource;
    bool ok = TableLoader::Load<DataStruct::UserClass, UserStruct>(
        kResource, JsonText, _UserClass, &DataStruct::UserClass::userData, [this](UserStruct& r) {
            // Has to come before Add, which stores a copy of r.
            r._buff_list = TableLoader::Column("Buff", r.Buff, CompoundColumn::StringToListByInt);
            UserDataList.Add(r.ID, std::make_shared<UserStruct>(r));
        });
    if (!ok) UserDataList.clear();
}

std::shared_ptr<UserStruct> ReadUserData::GetStructData(int _level) const {
    for (const auto& r : UserDataList)
        if (r->Level == _level) return r;
    return nullptr;
}

/*
 * Loads the monster table on waking into a map of separate records, from which lookups by id
 * return values instead of shared pointers.
 */
#include "data/read_monster_data.h"

#include "data/compound_column.h"
#include "data/instance_field.h"
#include "data/table_loader.h"

using DataStruct::MonsterStruct;

engine::Ref<ReadMonsterData> ReadMonsterData::_instance;

void ReadMonsterData::Awake() {
    if (!InstanceField::Publish(_instance, this)) return;
    MomsterDataList.clear();
    LoadData();
}

void ReadMonsterData::OnDestroy() {
    InstanceField::Clear(_instance, this);
}

void ReadMonsterData::LoadData() {
    assetText = kResource;
    bool ok = TableLoader::Load<DataStruct::MonsterClass, MonsterStruct>(
        kResource, JsonText, monsterClass, &DataStruct::MonsterClass::monster,
        [this](MonsterStruct& r) {
            // The root keeps its records as read; the store holds copies with the drop list.
            auto stored = std::make_shared<MonsterStruct>(r);
            // Only the stored copy gets the parsed list, so code that needs it has to go through
            // the map and not through monsterClass.
            stored->DropGoldList =
                TableLoader::Column("Drop_Gold", r.Drop_Gold, CompoundColumn::StringToListByFloat);
            MomsterDataList.Add(r.ID, stored);
        });
    if (!ok) MomsterDataList.clear();
}

MonsterStruct ReadMonsterData::GetStaticDataByID(int ID) const {
    // Assigning to a field of the result leaves the stored record unchanged.
    return *MomsterDataList.At(ID, "ReadMonsterData");
}

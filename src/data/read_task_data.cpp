/*
 * Loads the task table on waking, parsing each reward column once, and returns shared task records
 * by id.
 */
#include "data/read_task_data.h"

#include "data/compound_column.h"
#include "data/instance_field.h"
#include "data/table_loader.h"

engine::Ref<ReadTaskData> ReadTaskData::_instance;

void ReadTaskData::Awake() {
    // An object for which Publish returns false keeps its map untouched and loads nothing.
    if (!InstanceField::Publish(_instance, this)) return;
    TaskDataList.clear();
    LoadData();
}

void ReadTaskData::OnDestroy() {
    InstanceField::Clear(_instance, this);
}

void ReadTaskData::LoadData() {
    assetText = kResource;
    bool ok = TableLoader::Load<DataStruct::TaskClass, DataStruct::TaskStruct>(
        kResource, JsonText, _taskClass, &DataStruct::TaskClass::taskData,
        [this](DataStruct::TaskStruct& r) {
            // Setting the list after the copy below would leave the stored task without it.
            r.RewardList = TableLoader::Column("RewardContent", r.RewardContent,
                                               CompoundColumn::StringToListByReward);
            TaskDataList.Add(r.ID, std::make_shared<DataStruct::TaskStruct>(r));
        });
    // Tasks added before a failure are removed too.
    if (!ok) TaskDataList.clear();
}

std::shared_ptr<DataStruct::TaskStruct> ReadTaskData::GetStructData(int _id) const {
    return TaskDataList.At(_id, "ReadTaskData");
}

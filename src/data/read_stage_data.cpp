/*
 * Loads the ordinary stages on waking into two views of the same records: a map by id and a list
 * by position. Each row is parsed and its waves checked before it enters either view. A failed
 * load empties both, so they stay in step.
 */
#include "data/read_stage_data.h"

#include <stdexcept>

#include "data/compound_column.h"
#include "data/instance_field.h"
#include "data/table_loader.h"

using DataStruct::StageStruct;

engine::Ref<ReadStageData> ReadStageData::_instance;

void ReadStageData::Awake() {
    if (!InstanceField::Publish(_instance, this)) return;
    StageDataList.clear();
    // Both views are only added to by LoadData, so each needs its own clear.
    stget_list.clear();
    LoadData();
}

void ReadStageData::OnDestroy() {
    InstanceField::Clear(_instance, this);
}

void ReadStageData::LoadData() {
    assetText = kResource;
    bool ok = TableLoader::Load<DataStruct::StageClass, StageStruct>(
        kResource, JsonText, _StageClass, &DataStruct::StageClass::stageData,
        [this](StageStruct& r) {
            r._time_list = TableLoader::Column("Time", r.Time, CompoundColumn::StringToListByTime);
            // The spawner divides a wave's length by its enemies and waits out its wait: a wave
            // without enemies, length or wait would divide by zero or never hand over.
            for (size_t i = 0; i < r._time_list.size(); ++i) {
                const auto& w = r._time_list[i];
                // A wave of 10 enemies with length 20 and wait 0 is refused. The message counts
                // waves from 0, so the third one is reported as wave 2.
                if (w._people_number <= 0 || w._time <= 0 || w._wait_time <= 0)
                    throw engine::json::JsonError(
                        "Time", "wave " + std::to_string(i) +
                                    " needs enemies, a length and a wait above 0");
            }
            r._monster_list = TableLoader::Column("Monster_Type", r.Monster_Type,
                                                  CompoundColumn::StringToListByIntList);
            r._Event_list =
                TableLoader::Column("Event", r.Event, CompoundColumn::StringToListByInt);
            r._Task_list = TableLoader::Column("Task", r.Task, CompoundColumn::StringToListByInt);
            r._Reward_list =
                TableLoader::Column("Reward", r.Reward, CompoundColumn::StringToListByInt);
            r._Star_List =
                TableLoader::Column("StarScore", r.StarScore, CompoundColumn::StringToListByInt);
            // One object is shared by the map and the list, so a change made through either is
            // seen in both. It is made after all columns are parsed, since later changes to r
            // would not reach it.
            auto stored = std::make_shared<StageStruct>(r);
            StageDataList.Add(r.ID, stored);
            stget_list.push_back(stored);
        });
    if (!ok) {
        StageDataList.clear();
        stget_list.clear();
    }
}

std::shared_ptr<StageStruct> ReadStageData::GetStructData(int _id) const {
    return StageDataList.At(_id, "ReadStageData");
}

std::shared_ptr<StageStruct> ReadStageData::GetStructListData(int _id) const {
    // With 30 stages, positions 0 to 29 are accepted; an empty list refuses every position. The
    // sign is tested before the cast to an unsigned size.
    if (_id < 0 || static_cast<size_t>(_id) >= stget_list.size())
        throw std::out_of_range("ReadStageData: no stage at position " + std::to_string(_id));
    return stget_list[static_cast<size_t>(_id)];
}

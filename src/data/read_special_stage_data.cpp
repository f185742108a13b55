/*
 * Loads the special stages on waking and serves them by id. Each row's text columns are parsed
 * into typed lists and a number range before the record is stored, so users of a stage need not
 * parse anything.
 */
#include "data/read_special_stage_data.h"

#include "data/compound_column.h"
#include "data/instance_field.h"
#include "data/table_loader.h"

using DataStruct::SpecialStageStruct;

engine::Ref<ReadSpecialStageData> ReadSpecialStageData::_instance;

void ReadSpecialStageData::Awake() {
    if (!InstanceField::Publish(_instance, this)) return;
    StageDataList.clear();
    LoadData();
}

void ReadSpecialStageData::OnDestroy() {
    InstanceField::Clear(_instance, this);
}

void ReadSpecialStageData::LoadData() {
    assetText = kResource;
    bool ok = TableLoader::Load<DataStruct::SpecialStageClass, SpecialStageStruct>(
        kResource, JsonText, _StageClass, &DataStruct::SpecialStageClass::specialStageData,
        [this](SpecialStageStruct& r) {
            // The parsed fields are written into r itself, so both the row passed in and the copy
            // stored at the end have them.
            r._time = TableLoader::Column("Time", r.Time, CompoundColumn::StringToListByInt);
            r._delayTime =
                TableLoader::Column("DelayTime", r.DelayTime, CompoundColumn::StringToListByInt);
            auto number =
                TableLoader::Column("Number", r.Number, CompoundColumn::StringToListByInt);
            // Both elements are read just below, so a shorter list must be refused first. A column
            // that parses to 4 and 9 gives minNumber 4 and maxNumber 9; further values are
            // ignored.
            if (number.size() < 2)
                throw engine::json::JsonError("Number", "expected the least and the most number");
            r.minNumber = number[0];
            r.maxNumber = number[1];
            r._monster_list = TableLoader::Column("Monster_Type", r.Monster_Type,
                                                  CompoundColumn::StringToListByWeight);
            r._boss_list =
                TableLoader::Column("BOSS_type", r.BOSS_type, CompoundColumn::StringToListByWeight);
            r._Reward_list =
                TableLoader::Column("Reward", r.Reward, CompoundColumn::StringToListByInt);
            r._Star_List =
                TableLoader::Column("StarScore", r.StarScore, CompoundColumn::StringToListByInt);
            StageDataList.Add(r.ID, std::make_shared<SpecialStageStruct>(r));
        });
    // One bad row can fail the load, and then no stage is kept.
    if (!ok) StageDataList.clear();
}

std::shared_ptr<SpecialStageStruct> ReadSpecialStageData::GetStructData(int _id) const {
    return StageDataList.At(_id, "ReadSpecialStageData");
}

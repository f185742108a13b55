/*
 * Loads the challenge stages on waking into a plain list, with the time, monster and boss columns
 * already split into lists. GetStructByLevel then searches it by difficulty and level.
 */
#include "data/read_challenge_stage_data.h"

#include "data/compound_column.h"
#include "data/instance_field.h"
#include "data/table_loader.h"

using DataStruct::ChallengeStageStruct;

engine::Ref<ReadChallengeStageData> ReadChallengeStageData::_instance;

void ReadChallengeStageData::Awake() {
    if (!InstanceField::Publish(_instance, this)) return;
    _challenge_stage_list.clear();
    LoadData();
}

void ReadChallengeStageData::OnDestroy() {
    InstanceField::Clear(_instance, this);
}

// Appends to the list, so it must be empty beforehand, as Awake ensures; otherwise the rows would
// be held twice.
void ReadChallengeStageData::LoadData() {
    assetText = kResource;
    bool ok = TableLoader::Load<DataStruct::ChallengeStageClass, ChallengeStageStruct>(
        kResource, JsonText, _challenge_stageClass,
        &DataStruct::ChallengeStageClass::ChallengeStageData, [this](ChallengeStageStruct& r) {
            // The three columns are split before push_back because the stored record is a copy of
            // r.
            r._time_list = TableLoader::Column("Time", r.Time, CompoundColumn::StringToListByTime);
            r._monster_list = TableLoader::Column("Monster_Type", r.Monster_Type,
                                                  CompoundColumn::StringToListByIntList);
            r._boss_list = TableLoader::Column("BOSS_type", r.BOSS_type,
                                               CompoundColumn::StringToListByIntList);
            _challenge_stage_list.push_back(std::make_shared<ChallengeStageStruct>(r));
        });
    if (!ok) _challenge_stage_list.clear();
}

// Both values must match, since a level number alone need not be unique. The first match wins, and
// null means no such stage.
std::shared_ptr<ChallengeStageStruct> ReadChallengeStageData::GetStructByLevel(int _difficulty,
                                                                               int _level) const {
    for (const auto& r : _challenge_stage_list)
        if (r->Difficulty == _difficulty && r->Level == _level) return r;
    return nullptr;
}

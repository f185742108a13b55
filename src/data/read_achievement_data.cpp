/*
 * Loads the achievement table once on waking and answers lookups from the resulting record list.
 * LoadData expands each row's reward column before storing it, and the getters only read that
 * list.
 */
#include "data/read_achievement_data.h"

#include <algorithm>

#include "data/compound_column.h"
#include "data/instance_field.h"
#include "data/table_loader.h"

engine::Ref<ReadAchievementData> ReadAchievementData::_instance;

void ReadAchievementData::Awake() {
    if (!InstanceField::Publish(_instance, this)) return;
    AchievementDataList.clear();
    LoadData();
}

void ReadAchievementData::OnDestroy() {
    InstanceField::Clear(_instance, this);
}

// Adds to the list without clearing it, so Awake empties it first.
void ReadAchievementData::LoadData() {
    assetText = kResource;
    bool ok = TableLoader::Load<DataStruct::AchievementClass, DataStruct::AchievementStruct>(
        kResource, JsonText, _achievementClass, &DataStruct::AchievementClass::achievementData,
        [this](DataStruct::AchievementStruct& r) {
            // The reward list must be filled before the next statement, because the map keeps a
            // copy of the row and later changes to r would not reach it.
            r.RewardList = TableLoader::Column("RewardContent", r.RewardContent,
                                               CompoundColumn::StringToListByReward);
            AchievementDataList.Add(r.ID, std::make_shared<DataStruct::AchievementStruct>(r));
        });
    // A failed load drops the rows already added, leaving the table empty instead of partial.
    if (!ok) AchievementDataList.clear();
}

std::shared_ptr<DataStruct::AchievementStruct> ReadAchievementData::GetStructData(int _id) const {
    return AchievementDataList.At(_id, "ReadAchievementData");
}

// Scans the rows and returns null when nothing matches, unlike the lookup by id, so callers must
// check the result.
std::shared_ptr<DataStruct::AchievementStruct> ReadAchievementData::GetStructData(
    DataStruct::AchievementType _type, int _level) const {
    for (const auto& r : AchievementDataList)
        if (r->Type == _type && r->Level == _level) return r;
    return nullptr;
}

std::vector<DataStruct::AchievementType> ReadAchievementData::GetAddData() const {
    std::vector<DataStruct::AchievementType> out;
    for (const auto& r : AchievementDataList)
        if (std::find(out.begin(), out.end(), r->Type) == out.end()) out.push_back(r->Type);
    return out;
}

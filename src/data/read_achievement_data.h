// Reader of the achievements ("Json/achievementData"): by id, by kind and level.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/achievement_class.h"
#include "data/record_map.h"
#include "engine/core/behaviour.h"

class ReadAchievementData : public engine::Behaviour {
  public:
    static engine::Ref<ReadAchievementData> _instance;
    static constexpr const char* kResource = "Json/achievementData";

    std::string assetText;  // the table's text resource
    std::string JsonText;
    DataStruct::AchievementClass _achievementClass;
    RecordMap<DataStruct::AchievementStruct> AchievementDataList;

    // The record of that id; an absent id fails with a missing-key error.
    std::shared_ptr<DataStruct::AchievementStruct> GetStructData(int _id) const;
    // The first level of that kind and number, or none.
    std::shared_ptr<DataStruct::AchievementStruct> GetStructData(DataStruct::AchievementType _type,
                                                                 int _level) const;
    // Every kind of the table once, in table order.
    std::vector<DataStruct::AchievementType> GetAddData() const;

    void LoadData();

  protected:
    void Awake() override;
    void OnDestroy() override;
};

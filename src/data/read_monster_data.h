// Reader of the enemy and boss kinds ("Json/monster_CH_an"); lookups answer copies.
#pragma once

#include <string>

#include "data/monster_class.h"
#include "data/record_map.h"
#include "engine/core/behaviour.h"

class ReadMonsterData : public engine::Behaviour {
  public:
    static engine::Ref<ReadMonsterData> _instance;
    static constexpr const char* kResource = "Json/monster_CH_an";

    std::string assetText;  // the table's text resource
    std::string JsonText;
    DataStruct::MonsterClass monsterClass;
    RecordMap<DataStruct::MonsterStruct> MomsterDataList;

    // A copy of the kind of that id; an absent id fails with a missing-key error.
    DataStruct::MonsterStruct GetStaticDataByID(int ID) const;

    void LoadData();

  protected:
    // Loads when it wakes, like every reader, so the first battle's lookups never find it
    // empty.
    void Awake() override;
    void OnDestroy() override;
};

// Reader of the player levels ("Json/userData"); lookups go by the Level column.
#pragma once

#include <memory>
#include <string>

#include "data/record_map.h"
#include "data/user_class.h"
#include "engine/core/behaviour.h"

class ReadUserData : public engine::Behaviour {
  public:
    static engine::Ref<ReadUserData> _instance;
    static constexpr const char* kResource = "Json/userData";

    std::string assetText;  // the table's text resource
    std::string JsonText;
    DataStruct::UserClass _UserClass;
    RecordMap<DataStruct::UserStruct> UserDataList;

    // The first record whose Level (not ID) is that level, or none.
    std::shared_ptr<DataStruct::UserStruct> GetStructData(int _level) const;

    void LoadData();

  protected:
    void Awake() override;
    void OnDestroy() override;
};

// Reader of the account buffs ("Json/buffData").
#pragma once

#include <memory>
#include <string>

#include "data/buff_class.h"
#include "data/record_map.h"
#include "engine/core/behaviour.h"

class ReadBuffData : public engine::Behaviour {
  public:
    static engine::Ref<ReadBuffData> _instance;
    static constexpr const char* kResource = "Json/buffData";

    std::string assetText;  // the table's text resource
    std::string JsonText;
    DataStruct::BuffClass _BuffClass;
    RecordMap<DataStruct::BuffStruct> BuffDataList;

    // The record of that id; an absent id fails with a missing-key error.
    std::shared_ptr<DataStruct::BuffStruct> GetStructData(int _id) const;

    void LoadData();

  protected:
    void Awake() override;
    void OnDestroy() override;
};

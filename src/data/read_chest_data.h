// Reader of the chest kinds ("Json/chestData").
#pragma once

#include <memory>
#include <string>

#include "data/chest_class.h"
#include "data/record_map.h"
#include "engine/core/behaviour.h"

class ReadChestData : public engine::Behaviour {
  public:
    static engine::Ref<ReadChestData> _instance;
    static constexpr const char* kResource = "Json/chestData";

    std::string assetText;  // the table's text resource
    std::string JsonText;
    DataStruct::ChestClass _ChestClass;
    RecordMap<DataStruct::ChestStruct> ChestDataList;

    // The record of that id; an absent id fails with a missing-key error.
    std::shared_ptr<DataStruct::ChestStruct> GetStructData(int _id) const;

    void LoadData();

  protected:
    void Awake() override;
    void OnDestroy() override;
};

// Reader of the gift packs ("Json/packageData").
#pragma once

#include <memory>
#include <string>

#include "data/gift_pakage_class.h"
#include "data/record_map.h"
#include "engine/core/behaviour.h"

class ReadGiftPakageData : public engine::Behaviour {
  public:
    static engine::Ref<ReadGiftPakageData> _instence;
    static constexpr const char* kResource = "Json/packageData";

    std::string assetText;  // the table's text resource
    std::string JsonText;
    DataStruct::GiftPakageClass _GiftPakageClass;
    RecordMap<DataStruct::GiftDataStruct> GiftPakageDataList;

    // The record of that id; an absent id fails with a missing-key error.
    std::shared_ptr<DataStruct::GiftDataStruct> GetStructData(int _id) const;

    void LoadData();

  protected:
    void Awake() override;
    void OnDestroy() override;
};

// Reader of the shop offers ("Json/shopData").
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/record_map.h"
#include "data/shop_class.h"
#include "engine/core/behaviour.h"

class ReadShopData : public engine::Behaviour {
  public:
    static engine::Ref<ReadShopData> _instance;
    static constexpr const char* kResource = "Json/shopData";

    std::string assetText;  // the table's text resource
    std::string JsonText;
    DataStruct::ShopClass _ShopClass;
    RecordMap<DataStruct::ShopStruct> ShopDataList;

    // The record of that id; an absent id fails with a missing-key error.
    std::shared_ptr<DataStruct::ShopStruct> GetStructData(int _id) const;
    // Every offer of that tab, in table order (empty when none).
    std::vector<std::shared_ptr<DataStruct::ShopStruct>> GetShopDataByType(int _type) const;

    void LoadData();

  protected:
    void Awake() override;
    void OnDestroy() override;
};

// Reader of the seven-day sign-in table ("Json/SignData"): day 1 to 7 and the full-attendance
// reward, in table order.
#pragma once

#include <memory>
#include <string>

#include "data/record_map.h"
#include "data/seven_day_class.h"
#include "engine/core/behaviour.h"

class SevenDayReadData : public engine::Behaviour {
  public:
    static engine::Ref<SevenDayReadData> _instence;
    static constexpr const char* kResource = "Json/SignData";

    std::string assetText;  // the table's text resource
    std::string JsonText;
    DataStruct::SevenDayClass _SevenDayClass;
    RecordMap<DataStruct::SevenDayStruct> SevenDataList;

    // The record of that id; an absent id fails with a missing-key error.
    std::shared_ptr<DataStruct::SevenDayStruct> GetStructData(int _id) const;

    void LoadData();

  protected:
    void Awake() override;
    void OnDestroy() override;
};

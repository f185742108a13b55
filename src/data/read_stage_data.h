// Reader of the ordinary stages ("Json/stageData_CH_an"): records by id and the ordered stage
// list whose positions are the player's stage index.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/record_map.h"
#include "data/stage_class.h"
#include "engine/core/behaviour.h"

class ReadStageData : public engine::Behaviour {
  public:
    static engine::Ref<ReadStageData> _instance;
    static constexpr const char* kResource = "Json/stageData_CH_an";

    std::string assetText;  // the table's text resource
    std::string JsonText;
    DataStruct::StageClass _StageClass;
    RecordMap<DataStruct::StageStruct> StageDataList;
    std::vector<std::shared_ptr<DataStruct::StageStruct>> stget_list;

    // The stage of that id; an absent id fails with a missing-key error.
    std::shared_ptr<DataStruct::StageStruct> GetStructData(int _id) const;
    // The stage at that position of the ordered list; a position outside fails.
    std::shared_ptr<DataStruct::StageStruct> GetStructListData(int _id) const;

    void LoadData();

  protected:
    void Awake() override;
    void OnDestroy() override;
};

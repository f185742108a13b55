// Reader of the special stages ("Json/specialStageData"), keyed by the id of the ordinary
// stage each belongs to.
#pragma once

#include <memory>
#include <string>

#include "data/record_map.h"
#include "data/special_stage_class.h"
#include "engine/core/behaviour.h"

class ReadSpecialStageData : public engine::Behaviour {
  public:
    static engine::Ref<ReadSpecialStageData> _instance;
    static constexpr const char* kResource = "Json/specialStageData";

    std::string assetText;  // the table's text resource
    std::string JsonText;
    DataStruct::SpecialStageClass _StageClass;
    RecordMap<DataStruct::SpecialStageStruct> StageDataList;

    std::shared_ptr<DataStruct::SpecialStageStruct> GetStructData(int _id) const;

    void LoadData();

  protected:
    void Awake() override;
    void OnDestroy() override;
};

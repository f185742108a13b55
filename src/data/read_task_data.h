// Reader of the daily tasks ("Json/taskData").
#pragma once

#include <memory>
#include <string>

#include "data/record_map.h"
#include "data/task_class.h"
#include "engine/core/behaviour.h"

class ReadTaskData : public engine::Behaviour {
  public:
    static engine::Ref<ReadTaskData> _instance;
    static constexpr const char* kResource = "Json/taskData";

    std::string assetText;  // the table's text resource
    std::string JsonText;
    DataStruct::TaskClass _taskClass;
    RecordMap<DataStruct::TaskStruct> TaskDataList;

    // The record of that id; an absent id fails with a missing-key error.
    std::shared_ptr<DataStruct::TaskStruct> GetStructData(int _id) const;

    void LoadData();

  protected:
    void Awake() override;
    void OnDestroy() override;
};

// Reader of the events ("Json/eventData").
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/event_class.h"
#include "data/record_map.h"
#include "engine/core/behaviour.h"

class ReadEventData : public engine::Behaviour {
  public:
    static engine::Ref<ReadEventData> _instance;
    static constexpr const char* kResource = "Json/eventData";

    std::string assetText;  // the table's text resource
    std::string JsonText;
    DataStruct::EventClass _eventClass;
    RecordMap<DataStruct::EventStruct> EventDataList;

    // The record of that id; an absent id logs "EventStruct" and the id, then fails with a
    // missing-key error.
    std::shared_ptr<DataStruct::EventStruct> GetStructData(int _id) const;
    // Every event of type 1 (the overall events), in table order.
    std::vector<std::shared_ptr<DataStruct::EventStruct>> GetOverallData() const;

    void LoadData();

  protected:
    void Awake() override;
    void OnDestroy() override;
};

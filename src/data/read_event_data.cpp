/*
 * Loads the event table on waking, then serves single records by id or the subset whose type is 1.
 * Both lookups read the map that LoadData fills, and a failed load leaves it empty.
 */
#include "data/read_event_data.h"

#include "data/instance_field.h"
#include "data/table_loader.h"
#include "engine/log/debug.h"

engine::Ref<ReadEventData> ReadEventData::_instance;

void ReadEventData::Awake() {
    if (!InstanceField::Publish(_instance, this)) return;
    EventDataList.clear();
    LoadData();
}

void ReadEventData::OnDestroy() {
    InstanceField::Clear(_instance, this);
}

void ReadEventData::LoadData() {
    assetText = kResource;
    bool ok = TableLoader::Load<DataStruct::EventClass, DataStruct::EventStruct>(
        kResource, JsonText, _eventClass, &DataStruct::EventClass::eventData,
        [this](DataStruct::EventStruct& r) {
            EventDataList.Add(r.ID, std::make_shared<DataStruct::EventStruct>(r));
        });
    if (!ok) EventDataList.clear();
}

std::shared_ptr<DataStruct::EventStruct> ReadEventData::GetStructData(int _id) const {
    // This only logs; control goes on to At with the same absent id.
    if (!EventDataList.Contains(_id)) engine::Debug::LogError("EventStruct" + std::to_string(_id));
    return EventDataList.At(_id, "ReadEventData");
}

std::vector<std::shared_ptr<DataStruct::EventStruct>> ReadEventData::GetOverallData() const {
    // The list is new on each call, but its pointers share the stored records.
    std::vector<std::shared_ptr<DataStruct::EventStruct>> out;
    for (const auto& r : EventDataList)
        if (r->Type == 1) out.push_back(r);
    return out;
}

// Hidden goals that reward by mail: overall events that run across days and per-stage events
// that count while their stage is played; saved in "EventDataManage.json".
#pragma once

#include <memory>
#include <vector>

#include "data/event_str_type.h"
#include "data/manager_save_file.h"
#include "economy/event_data.h"
#include "engine/core/behaviour.h"

class EventDataManage : public engine::Behaviour {
  public:
    static engine::Ref<EventDataManage> _instance;
    static constexpr const char* kSaveFile = "EventDataManage.json";

    using EventStrType = DataStruct::EventStrType;
    using Entry = std::shared_ptr<EventData>;

    std::vector<Entry> _event_list;  // in the order they were added

    // Reads the save, then adds every overall event the list lacks. Does not save.
    void LoadEventData();
    // Adds the event of that table id unless the list has it.
    void AddEvent(int _task_id);
    // Counts a report in every active, unfinished event of that trigger. Does not save.
    void CompleteEvent(EventStrType _type, int number);
    // Sends the event's reward letter.
    void ReceiveEvent(int _event_id);
    // An ordinary stage starts: its events count again from 0, or join the list.
    void ActivationEventByStage(int _stage_id);
    // An ordinary stage ends: its events stop counting.
    void CloseEventByStage(int _stage_id);
    // The new day: only overall events stay, their counts (but the all-days time) and reward
    // counts cleared; then saved.
    void UpdateEventByDay();
    void SaveEventData();

    // The save's JSON: one object per entry, in list order.
    engine::json::Json ToSaveJson() const;

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    // Mends the loaded entries against the table and the rules of their counts.
    void MendStoredValues();

    ManagerSaveFile save_{kSaveFile};
};

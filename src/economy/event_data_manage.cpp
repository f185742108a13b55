/*
 * Counts reported happenings towards events and sends a reward letter when an event's target is
 * met. The list is loaded on waking and then changed by reports through CompleteEvent, by stages
 * starting and closing, and by the daily renewal. Entries carry the progress, while their kind,
 * trigger and targets come from the event table. Reports and stage changes alter only memory; they
 * reach the file when SaveEventData runs, which UpdateEventByDay does itself.
 */
#include "economy/event_data_manage.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "data/instance_field.h"
#include "data/read_event_data.h"
#include "data/read_stage_data.h"
#include "data/saturating.h"
#include "data/stored_ids.h"
#include "data/stored_values.h"
#include "economy/mail_data_manage.h"
#include "engine/log/debug.h"

using DataStruct::EventStrType;

engine::Ref<EventDataManage> EventDataManage::_instance;

namespace {

// Throws when the table is absent. LoadEventData tests the instance itself first, so waking
// without the table does not end in this exception.
const ReadEventData& Events() {
    if (!ReadEventData::_instance)
        throw std::logic_error("EventDataManage: the event table is not loaded");
    return *ReadEventData::_instance;
}

std::shared_ptr<DataStruct::StageStruct> Stage(int _stage_id) {
    if (!ReadStageData::_instance)
        throw std::logic_error("EventDataManage: the stage table is not loaded");
    return ReadStageData::_instance->GetStructData(_stage_id);
}

}  // namespace

void EventDataManage::Awake() {
    if (!InstanceField::Publish(_instance, this)) return;
    _event_list.clear();
    // The save is read on waking, before the daily renewal or a report can change the list.
    LoadEventData();
}

void EventDataManage::OnDestroy() {
    InstanceField::Clear(_instance, this);
}

void EventDataManage::LoadEventData() {
    if (auto saved = save_.ReadRecord<std::vector<EventData>>()) {
        _event_list.clear();
        for (const EventData& e : *saved) _event_list.push_back(std::make_shared<EventData>(e));
        // The file keeps them until the next save.
        if (ReadEventData::_instance) {
            // This has to come before MendStoredValues, which looks each id up in the table and
            // uses the record without a null test.
            StoredIds::DropUnknown(
                _event_list, ReadEventData::_instance->EventDataList,
                [](const Entry& e) { return e->id; }, kSaveFile, "event");
            MendStoredValues();
        }
    }
    // Runs after the save is in the list: AddEvent skips an id already there, so saved progress is
    // kept, and an overall event new to the table starts at zero.
    if (ReadEventData::_instance)
        for (const auto& record : ReadEventData::_instance->GetOverallData()) AddEvent(record->ID);
}

void EventDataManage::MendStoredValues() {
    const std::string file = kSaveFile;
    std::vector<Entry> kept;
    for (const Entry& e : _event_list) {
        const std::string what = "event " + std::to_string(e->id);
        // One entry per event: a second would count and send its mail twice.
        if (std::any_of(kept.begin(), kept.end(), [&](const Entry& k) { return k->id == e->id; })) {
            engine::Debug::LogError(file + ": a second entry of " + what + "; dropped");
            continue;
        }
        // Kind, trigger, target and the mails it may send are the table's.
        const auto record = ReadEventData::_instance->EventDataList.Find(e->id);
        StoredValues::Expect(e->type, record->Type, file, what + " type", "the table's kind");
        StoredValues::Expect(e->trigger_type, record->TriggerType, file, what + " trigger_type",
                             "the table's trigger");
        StoredValues::Expect(e->need_number, record->CompletedNumber, file, what + " need_number",
                             "the table's target");
        StoredValues::Expect(e->completed_number, record->TriggerNumber, file,
                             what + " completed_number", "the table's number of mails");
        StoredValues::AtLeast(e->number, 0, file, what + " number");
        // The upper bound is the number of mails handled just above, so with 3 allowed a stored 7
        // becomes 3. The inner max keeps the range valid if that number is negative.
        StoredValues::Clamp(e->quantity_completed, 0, std::max(e->completed_number, 0), file,
                            what + " quantity_completed");
        kept.push_back(e);
    }
    _event_list = std::move(kept);
}

void EventDataManage::SaveEventData() {
    save_.Write(engine::json::Dump(ToSaveJson()));
}

// A plain array of records, the shape that LoadEventData reads back as a vector of EventData.
engine::json::Json EventDataManage::ToSaveJson() const {
    engine::json::Json j = engine::json::Json::array();
    for (const Entry& e : _event_list) j.push_back(engine::json::ToJson(*e));
    return j;
}

// Adding an id twice changes nothing. A new entry takes its fixed values from the table; its
// counts start at zero and it is active, by the defaults of EventData.
void EventDataManage::AddEvent(int _task_id) {
    for (const Entry& e : _event_list)
        if (e->id == _task_id) return;
    auto record = Events().GetStructData(_task_id);
    auto entry = std::make_shared<EventData>();
    entry->id = record->ID;
    entry->type = record->Type;
    entry->trigger_type = record->TriggerType;
    entry->need_number = record->CompletedNumber;
    entry->completed_number = record->TriggerNumber;
    _event_list.push_back(entry);
}

void EventDataManage::CompleteEvent(EventStrType _type, int number) {
    // The index and the copied pointer stay usable even if the list grows while ReceiveEvent runs,
    // where an iterator might not.
    for (size_t i = 0; i < _event_list.size(); ++i) {
        Entry e = _event_list[i];
        if (e->trigger_type != _type || e->is_complete || !e->is_activation) continue;
        // A zero report breaks a run of wins or of losses.
        if ((_type == EventStrType::FAIL_NUMBER || _type == EventStrType::COMPLETE_NUMBER) &&
            number == 0)
            e->number = 0;
        // Reports of 1, 1, 0 and 1 on FAIL_NUMBER with a target of 3 leave the count at 1, since
        // the zero cleared the first two. Addition stops at the type's limit and does not wrap to
        // a negative count.
        e->number = Saturating::Add(e->number, number);
        if (e->number < e->need_number) continue;
        e->is_complete = true;
        // With a letter left to send, the count returns to zero and any excess is lost: 2 plus a
        // report of 5 against a target of 3 leaves 0, not 4.
        if (e->quantity_completed < e->completed_number) {
            e->number = 0;
            e->quantity_completed += 1;
            ReceiveEvent(e->id);
        }
    }
}

void EventDataManage::ReceiveEvent(int _event_id) {
    auto it = std::find_if(_event_list.begin(), _event_list.end(),
                           [_event_id](const Entry& e) { return e->id == _event_id; });
    if (it == _event_list.end()) return;
    // The event's reward is the id of a letter; what the letter holds is not known here.
    int mail = Events().GetStructData(_event_id)->RewardContent;
    // The reward goes only through the mailbox.
    if (!MailDataManage::_instance) {
        engine::Debug::LogError("EventDataManage.ReceiveEvent: no mailbox; the letter " +
                                std::to_string(mail) + " of event " + std::to_string(_event_id) +
                                " is not sent");
        return;
    }
    MailDataManage::_instance->AddMail(mail);
}

void EventDataManage::ActivationEventByStage(int _stage_id) {
    for (int id : Stage(_stage_id)->_Event_list) {
        bool found = false;
        for (const Entry& e : _event_list)
            if (e->id == id) {
                // An entry already in the list counts from zero again but keeps
                // quantity_completed, so starting a stage again does not renew the letters already
                // sent for it.
                e->number = 0;
                e->is_activation = true;
                found = true;
            }
        if (!found) AddEvent(id);
    }
}

// Closing only pauses: the entries stay in the list with their counts, and CompleteEvent passes
// over them until ActivationEventByStage turns them on.
void EventDataManage::CloseEventByStage(int _stage_id) {
    const auto& ids = Stage(_stage_id)->_Event_list;
    for (const Entry& e : _event_list)
        if (std::find(ids.begin(), ids.end(), e->id) != ids.end()) e->is_activation = false;
}

void EventDataManage::UpdateEventByDay() {
    // Per-stage events go; they come back fresh when their stage starts again.
    std::erase_if(_event_list, [](const Entry& e) { return e->type != 1; });
    for (const Entry& e : _event_list) {
        // An ALL_DAY_TIME event carries its count over into the new day; the other overall events
        // start again from zero.
        if (e->trigger_type != EventStrType::ALL_DAY_TIME) e->number = 0;
        e->quantity_completed = 0;
    }
    SaveEventData();
}

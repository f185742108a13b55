/*
 * Keeps callbacks in entries by event kind and runs those that match, in the order added.
 */
#include "engine/ui/event_trigger.h"

namespace engine {

EventTrigger::Entry& EventTrigger::AddEntry(EventTriggerType type) {
    // Always a new entry, even when one of that kind exists.
    triggers_.push_back(Entry{type, {}});
    return triggers_.back();
}

void EventTrigger::AddListener(EventTriggerType type,
                               std::function<void(PointerEventData&)> callback, Object* owner) {
    AddEntry(type).callback.Subscribe(std::move(callback), owner);
}

bool EventTrigger::TakesPointerEvent(EventTriggerType type) const {
    for (const auto& e : triggers_)
        if (e.eventID == type) return true;
    return false;
}

void EventTrigger::Run(EventTriggerType type, PointerEventData& data) {
    // Entries added by a callback wait for the next event.
    size_t n = triggers_.size();
    // The current size is checked on each turn as well, because a callback can shorten the list
    // through Triggers.
    for (size_t i = 0; i < n && i < triggers_.size(); ++i)
        if (triggers_[i].eventID == type) triggers_[i].callback.Invoke(data);
}

}  // namespace engine

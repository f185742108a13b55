// Callbacks for pointer events on its object (press highlights, drag hooks): a list of
// entries, each an event kind and a callback list. It takes only the kinds it has entries for,
// so a trigger with press entries does not swallow the drags of a scroll view above it.
#pragma once

#include <deque>
#include <functional>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/ui/pointer_handler.h"

namespace engine {

class EventTrigger : public Behaviour, public PointerHandler {
  public:
    struct Entry {
        EventTriggerType eventID;
        Event<PointerEventData&> callback;
    };

    // Entries in the order added; references stay valid as entries are added.
    std::deque<Entry>& Triggers() { return triggers_; }
    Entry& AddEntry(EventTriggerType type);
    // Appends a new entry of that kind with one callback (dropped once `owner` is destroyed).
    void AddListener(EventTriggerType type, std::function<void(PointerEventData&)> callback,
                     Object* owner = nullptr);

    bool TakesPointerEvent(EventTriggerType type) const override;
    void OnPointerDown(PointerEventData& d) override { Run(EventTriggerType::PointerDown, d); }
    void OnPointerUp(PointerEventData& d) override { Run(EventTriggerType::PointerUp, d); }
    void OnPointerClick(PointerEventData& d) override { Run(EventTriggerType::PointerClick, d); }
    void OnBeginDrag(PointerEventData& d) override { Run(EventTriggerType::BeginDrag, d); }
    void OnDrag(PointerEventData& d) override { Run(EventTriggerType::Drag, d); }
    void OnEndDrag(PointerEventData& d) override { Run(EventTriggerType::EndDrag, d); }

  private:
    void Run(EventTriggerType type, PointerEventData& data);
    std::deque<Entry> triggers_;
};

}  // namespace engine

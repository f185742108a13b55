// Publishing a singleton in its static field. The persistent services live once: a second
// copy that wakes while the first is alive destroys its own object and does nothing more.
#pragma once

#include "engine/core/game_object.h"
#include "engine/core/object.h"

class InstanceField {
  public:
    // Answers false (and destroys the newcomer) when another live object holds the field.
    template <class T>
    static bool Publish(engine::Ref<T>& field, T* self) {
        if (field && field.Get() != self) {
            // A copy on the services object itself goes alone; a copy elsewhere takes its
            // object with it.
            if (field->GetGameObject() == self->GetGameObject())
                engine::Destroy(self);
            else
                engine::Destroy(self->GetGameObject());
            return false;
        }
        field = engine::Ref<T>(self);
        return true;
    }
    // Clears the field when it holds `self`.
    template <class T>
    static void Clear(engine::Ref<T>& field, T* self) {
        if (!field || field.Get() == self) field.Reset();
    }
    template <class T>
    static bool Holds(const engine::Ref<T>& field, const T* self) {
        return field.Get() == self;
    }
};

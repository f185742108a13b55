// Base of every engine object and the weak handle `Ref<T>` that game code keeps instead of a
// pointer. Each object has a slot and a serial that is never reused in the process, so a handle
// to a destroyed object tests none even when its slot holds a new object.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {

class NullReferenceError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class Object {
  public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    uint64_t InstanceId() const { return serial_; }
    uint32_t Slot() const { return slot_; }
    // True from Destroy until the end-of-frame flush frees the object.
    bool IsDestroying() const { return destroying_; }

  protected:
    Object();

  private:
    friend class Engine;
    friend class EngineInternals;
    friend class System;
    uint32_t slot_ = 0;
    uint64_t serial_ = 0;
    bool destroying_ = false;
    bool systemsHear_ = false;  // the systems are told when it is freed
};

namespace detail {
struct ObjectSlot {
    Object* object = nullptr;
    uint64_t serial = 0;
};
struct ObjectTable {
    std::vector<ObjectSlot> slots;
    std::vector<uint32_t> free;
};
extern ObjectTable* g_objects;
inline bool Alive(uint32_t slot, uint64_t serial) {
    const ObjectTable* t = g_objects;
    return t && slot < t->slots.size() && t->slots[slot].serial == serial && serial != 0;
}
[[noreturn]] void ThrowNullReference(const char* type);
}  // namespace detail

template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) {
        if (p) {
            ptr_ = p;
            slot_ = static_cast<const Object*>(p)->Slot();
            serial_ = static_cast<const Object*>(p)->InstanceId();
        }
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& o) : Ref(static_cast<T*>(o.Get())) {}

    T* Get() const { return ptr_ && detail::Alive(slot_, serial_) ? ptr_ : nullptr; }
    T* operator->() const {
        T* p = Get();
        if (!p) detail::ThrowNullReference(typeid(T).name());
        return p;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& o) const { return Get() == o.Get(); }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    bool operator==(const T* p) const { return Get() == p; }
    void Reset() { *this = Ref(); }

    template <class U>
    Ref<U> As() const {
        return Ref<U>(dynamic_cast<U*>(Get()));
    }

  private:
    T* ptr_ = nullptr;
    uint32_t slot_ = 0;
    uint64_t serial_ = 0;
};

}  // namespace engine

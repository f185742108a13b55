// A multicast callback list. A subscriber may name an owner object; once that object is
// destroyed its subscriptions are dropped, so a destroyed screen is never called back.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/object.h"

namespace engine {

template <class... Args>
class Event {
  public:
    using Handler = std::function<void(Args...)>;

    // Answers an id that Unsubscribe takes.
    uint64_t Subscribe(Handler h, Object* owner = nullptr) {
        uint64_t id = ++nextId_;
        subs_.push_back({id, std::move(h), owner != nullptr, Ref<Object>(owner)});
        return id;
    }
    void Unsubscribe(uint64_t id) {
        for (auto& s : subs_)
            if (s.id == id) s.removed = true;
    }
    void Clear() { subs_.clear(); }
    bool Empty() const {
        for (const auto& s : subs_)
            if (!s.removed && (!s.owned || s.owner)) return false;
        return true;
    }
    void Invoke(Args... args) {
        // Handlers added while invoking wait for the next invocation.
        size_t n = subs_.size();
        for (size_t i = 0; i < n && i < subs_.size(); ++i) {
            if (subs_[i].removed) continue;
            if (subs_[i].owned && !subs_[i].owner) {
                subs_[i].removed = true;
                continue;
            }
            Handler h = subs_[i].handler;
            h(args...);
        }
        std::erase_if(subs_, [](const Sub& s) { return s.removed; });
    }
    void operator()(Args... args) { Invoke(args...); }

  private:
    struct Sub {
        uint64_t id;
        Handler handler;
        bool owned;
        Ref<Object> owner;
        bool removed = false;
    };
    std::vector<Sub> subs_;
    uint64_t nextId_ = 0;
};

}  // namespace engine

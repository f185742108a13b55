// A record kept for tests and the transcript (log entries, sounds played, native calls): it
// holds the most recent entries up to its limit and forgets the oldest, so a long run's memory
// stays flat while a test still reads what just happened.
#pragma once

#include <cstddef>
#include <deque>
#include <utility>

namespace engine {

// Entries each record keeps unless the engine's configuration says otherwise.
inline constexpr size_t kDefaultRecordLimit = 4096;

template <class T>
class BoundedRecord {
  public:
    using value_type = T;
    using const_iterator = typename std::deque<T>::const_iterator;

    explicit BoundedRecord(size_t limit = kDefaultRecordLimit) : limit_(limit < 1 ? 1 : limit) {}

    void push_back(T entry) {
        if (entries_.size() >= limit_) entries_.pop_front();
        entries_.push_back(std::move(entry));
    }
    void clear() { entries_.clear(); }
    // At least 1; a lower limit drops the oldest entries at once.
    void SetLimit(size_t limit) {
        limit_ = limit < 1 ? 1 : limit;
        while (entries_.size() > limit_) entries_.pop_front();
    }
    size_t Limit() const { return limit_; }

    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    const T& operator[](size_t i) const { return entries_[i]; }
    const T& front() const { return entries_.front(); }
    const T& back() const { return entries_.back(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }

  private:
    size_t limit_;
    std::deque<T> entries_;
};

}  // namespace engine

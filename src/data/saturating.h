// Whole-number arithmetic that stops at the type's limits instead of wrapping: currencies,
// experience and prop counts never overflow.
#pragma once

#include <cstdint>
#include <limits>

class Saturating {
  public:
    template <class T>
    static T Add(T a, T b) {
        T out{};
        if (!__builtin_add_overflow(a, b, &out)) return out;
        return b > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
    }
};

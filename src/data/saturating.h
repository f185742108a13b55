// Whole-number arithmetic that stops at the type's limits instead of wrapping: currencies,
// experience, prop counts and the counters that grow from stored values never overflow.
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
    template <class T>
    static T Mul(T a, T b) {
        T out{};
        if (!__builtin_mul_overflow(a, b, &out)) return out;
        return (a < 0) != (b < 0) ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
    }
};

// Numbers and dates read from a save that must keep to their rules. A value the type allows but
// the rules rule out (a negative count, more free spins than a day gives, a date that does not
// read back) is mended to the nearest sound value when the save loads, with a log line naming
// the file, the field, what it held and what it holds now. The file keeps the old value until
// the next save.
#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>

#include "engine/log/debug.h"

class StoredValues {
  public:
    // Keeps `value` within lo..hi; answers whether it was mended.
    template <class T>
    static bool Clamp(T& value, T lo, T hi, const std::string& file, const std::string& field) {
        if (value >= lo && value <= hi) return false;
        const T was = value;
        value = value < lo ? lo : hi;
        if (hi == std::numeric_limits<T>::max())
            Mended(file, field, engine::Concat(was), engine::Concat(value),
                   engine::Concat("below ", lo));
        else
            Mended(file, field, engine::Concat(was), engine::Concat(value),
                   engine::Concat("outside ", lo, " to ", hi));
        return true;
    }
    // Keeps `value` at lo or above.
    template <class T>
    static bool AtLeast(T& value, T lo, const std::string& file, const std::string& field) {
        return Clamp(value, lo, std::numeric_limits<T>::max(), file, field);
    }
    // `value` must be `sound` (a copy of a table's value, or fixed by the rules): `why` says
    // where the sound value comes from.
    template <class T>
    static bool Expect(T& value, T sound, const std::string& file, const std::string& field,
                       const std::string& why) {
        if (value == sound) return false;
        const T was = value;
        value = sound;
        Mended(file, field, Text(was), Text(value), "not " + why);
        return true;
    }
    // A stored date that does not read back: `text` becomes `mended`, `why` says why that
    // value is the sound one.
    static void Date(std::string& text, const std::string& mended, const std::string& file,
                     const std::string& field, const std::string& why) {
        const std::string was = text;
        text = mended;
        engine::Debug::LogError(file + ": " + field + " \"" + was + "\" is not a date; set to \"" +
                                mended + "\" (" + why + ")");
    }
    // A stored value as the log shows it (an enumeration by its number).
    template <class T>
    static std::string Text(T v) {
        if constexpr (std::is_enum_v<T>)
            return std::to_string(static_cast<int64_t>(v));
        else
            return engine::Concat(v);
    }
    // The common line: "<file>: <field> <was> is <fault>; set to <now>".
    static void Mended(const std::string& file, const std::string& field, const std::string& was,
                       const std::string& now, const std::string& fault) {
        engine::Debug::LogError(file + ": " + field + " " + was + " is " + fault + "; set to " +
                                now);
    }
};

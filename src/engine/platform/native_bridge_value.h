// Values that cross the native bridge: nothing, a boolean, an integer, a decimal, a text or a
// map of texts (what a Java method takes and answers, as far as the game uses it).
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <type_traits>
#include <variant>

namespace engine {

using NativeTextMap = std::map<std::string, std::string>;
using NativeValue = std::variant<std::monostate, bool, int64_t, double, std::string, NativeTextMap>;

// A value as readable text for logs and tests: none, true, 3, 0.5, "text", {"k": "v"}.
std::string NativeValueText(const NativeValue& v);

// The value of a C++ argument: booleans stay booleans, integers become integers, floating
// values decimals, character strings texts.
template <class T>
NativeValue ToNativeValue(T&& v) {
    using D = std::decay_t<T>;
    if constexpr (std::is_same_v<D, NativeValue> || std::is_same_v<D, NativeTextMap> ||
                  std::is_same_v<D, std::string> || std::is_same_v<D, bool>)
        return NativeValue(std::forward<T>(v));
    else if constexpr (std::is_integral_v<D>)
        return NativeValue(static_cast<int64_t>(v));
    else if constexpr (std::is_floating_point_v<D>)
        return NativeValue(static_cast<double>(v));
    else
        return NativeValue(std::string(v));  // const char*, std::string_view
}

}  // namespace engine

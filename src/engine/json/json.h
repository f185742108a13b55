// Records to and from JSON by field name. An absent key keeps the field's default, unknown keys
// are ignored, integers keep 64 bits, enumerations are numbers, maps become objects with text
// keys (an enumeration key by its member name), and fields are written in declaration order. A
// number that does not fit its field, or a null where a list, map or record belongs, is a bad
// field (null is the absent value of an optional field only).
//
//   struct Row { int ID = 0; std::string Name; std::vector<int> List; };
//   ENGINE_JSON_RECORD(Row, ID, Name, List)
//   enum class Kind { A = 1, B = 2 };
//   ENGINE_JSON_ENUM_NAMES(Kind, A, B)   // needed before a map keyed by Kind is mapped
//
// Reading throws JsonError naming the field path that broke.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine::json {

using Json = nlohmann::ordered_json;

class JsonError : public std::runtime_error {
  public:
    JsonError(std::string path, std::string what)
        : std::runtime_error(path.empty() ? what : path + ": " + what),
          path_(std::move(path)),
          reason_(std::move(what)) {}
    const std::string& Path() const { return path_; }
    const std::string& Reason() const { return reason_; }
    // The outermost field of the path (the column of a table row).
    std::string Field() const { return path_.substr(0, path_.find_first_of(".[")); }

  private:
    std::string path_;
    std::string reason_;
};

template <class T, class = void>
struct Traits;

// The member names of an enumeration, by which a dictionary keyed by it writes its keys. Only
// declared: ENGINE_JSON_ENUM_NAMES gives an enumeration its `kMembers`, a list of pairs of
// member and name.
template <class T>
struct EnumNames;

template <class T>
void Write(Json& j, const T& v) {
    Traits<T>::Write(j, v);
}
template <class T>
void Read(const Json& j, T& v) {
    Traits<T>::Read(j, v);
}
template <class T>
Json ToJson(const T& v) {
    Json j;
    Write(j, v);
    return j;
}
template <class T>
T FromJson(const Json& j) {
    T v{};
    Read(j, v);
    return v;
}
// Parses a JSON text (a byte-order mark is skipped); throws JsonError on bad syntax.
Json Parse(std::string_view text);
// Compact text, UTF-8 kept as it is.
std::string Dump(const Json& j);

namespace detail {
[[noreturn]] void Fail(const std::string& path, const std::string& what);
std::string Prefix(const std::string& key, const JsonError& e);
std::string Prefix(size_t index, const JsonError& e);
}  // namespace detail

template <>
struct Traits<bool> {
    static void Write(Json& j, bool v) { j = v; }
    static void Read(const Json& j, bool& v) {
        if (j.is_boolean())
            v = j.get<bool>();
        else if (j.is_number_integer())
            v = j.get<int64_t>() != 0;
        else
            detail::Fail("", "expected a boolean");
    }
};

namespace detail {
// A stored whole number that does not fit its field is a bad field, never a wrapped value.
template <class T>
T FitInteger(const Json& j) {
    using L = std::numeric_limits<T>;
    if (j.is_number_unsigned()) {
        uint64_t u = j.get<uint64_t>();
        if (u > static_cast<uint64_t>(L::max())) Fail("", "number " + j.dump() + " out of range");
        return static_cast<T>(u);
    }
    if (j.is_number_integer()) {
        int64_t n = j.get<int64_t>();
        if (!std::in_range<T>(n)) Fail("", "number " + j.dump() + " out of range");
        return static_cast<T>(n);
    }
    double d = j.get<double>();
    if (!std::isfinite(d) || d != std::trunc(d)) Fail("", "expected an integer");
    // Both bounds as doubles: the lowest is exact, the top is the first value past the range.
    constexpr double lo = static_cast<double>(L::lowest());
    constexpr double past = (static_cast<double>(L::max() / 2 + 1)) * 2.0;
    if (d < lo || d >= past) Fail("", "number " + j.dump() + " out of range");
    return static_cast<T>(d);
}
}  // namespace detail

template <class T>
struct Traits<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    static void Write(Json& j, T v) { j = v; }
    static void Read(const Json& j, T& v) {
        if (j.is_number()) {
            v = detail::FitInteger<T>(j);
        } else if (j.is_string()) {
            const std::string& s = j.get_ref<const std::string&>();
            long long n = 0;
            try {
                size_t used = 0;
                n = std::stoll(s, &used);
                if (used != s.size()) throw std::invalid_argument(s);
            } catch (const std::exception&) {
                detail::Fail("", "expected an integer, found \"" + s + "\"");
            }
            if (!std::in_range<T>(n)) detail::Fail("", "number \"" + s + "\" out of range");
            v = static_cast<T>(n);
        } else {
            detail::Fail("", "expected an integer");
        }
    }
};

template <class T>
struct Traits<T, std::enable_if_t<std::is_floating_point_v<T>>> {
    static void Write(Json& j, T v) { j = v; }
    static void Read(const Json& j, T& v) {
        double d = 0;
        if (j.is_number()) {
            d = j.get<double>();
        } else if (j.is_string()) {
            const std::string& s = j.get_ref<const std::string&>();
            try {
                size_t used = 0;
                d = std::stod(s, &used);
                if (used != s.size()) throw std::invalid_argument(s);
            } catch (const std::exception&) {
                detail::Fail("", "expected a number, found \"" + s + "\"");
            }
        } else {
            detail::Fail("", "expected a number");
        }
        // A number beyond the field's range would convert to nothing defined.
        if (!std::isfinite(d) || std::fabs(d) > static_cast<double>(std::numeric_limits<T>::max()))
            detail::Fail("", "number " + j.dump() + " out of range");
        v = static_cast<T>(d);
    }
};

template <class T>
struct Traits<T, std::enable_if_t<std::is_enum_v<T>>> {
    using U = std::underlying_type_t<T>;
    static void Write(Json& j, T v) { j = static_cast<int64_t>(static_cast<U>(v)); }
    static void Read(const Json& j, T& v) {
        U u{};
        Traits<U>::Read(j, u);
        v = static_cast<T>(u);
    }
};

template <>
struct Traits<std::string> {
    static void Write(Json& j, const std::string& v) { j = v; }
    static void Read(const Json& j, std::string& v) {
        if (j.is_string())
            v = j.get<std::string>();
        else if (j.is_null())
            v.clear();
        else if (j.is_number() || j.is_boolean())
            v = j.dump();
        else
            detail::Fail("", "expected a text");
    }
};

template <class T>
struct Traits<std::vector<T>> {
    static void Write(Json& j, const std::vector<T>& v) {
        j = Json::array();
        for (const auto& e : v) {
            Json x;
            json::Write(x, e);
            j.push_back(std::move(x));
        }
    }
    // A null is no list: a field that may be absent is an optional list.
    static void Read(const Json& j, std::vector<T>& v) {
        if (!j.is_array())
            detail::Fail("", j.is_null() ? "expected a list, found null" : "expected a list");
        v.clear();
        v.reserve(j.size());
        for (size_t i = 0; i < j.size(); ++i) {
            T e{};
            try {
                json::Read(j[i], e);
            } catch (const JsonError& err) {
                throw JsonError(detail::Prefix(i, err), err.Reason());
            }
            v.push_back(std::move(e));
        }
    }
};

template <class T>
struct Traits<std::optional<T>> {
    static void Write(Json& j, const std::optional<T>& v) {
        if (v)
            json::Write(j, *v);
        else
            j = nullptr;
    }
    static void Read(const Json& j, std::optional<T>& v) {
        if (j.is_null()) {
            v.reset();
            return;
        }
        T e{};
        json::Read(j, e);
        v = std::move(e);
    }
};

namespace detail {
template <class K>
constexpr bool kHasEnumNames = requires {
    EnumNames<K>::kMembers;
};

template <class K>
std::string KeyText(const K& k) {
    if constexpr (std::is_same_v<K, std::string>) {
        return k;
    } else if constexpr (std::is_enum_v<K>) {
        static_assert(kHasEnumNames<K>,
                      "an enumeration keys a dictionary by member name: give it "
                      "ENGINE_JSON_ENUM_NAMES");
        for (const auto& [member, name] : EnumNames<K>::kMembers)
            if (member == k) return std::string(name);
        // A value outside the members has no name: its number stands in.
        return std::to_string(static_cast<int64_t>(static_cast<std::underlying_type_t<K>>(k)));
    } else {
        return std::to_string(k);
    }
}
template <class K>
K KeyFrom(const std::string& s) {
    if constexpr (std::is_same_v<K, std::string>) {
        return s;
    } else if constexpr (std::is_enum_v<K>) {
        static_assert(kHasEnumNames<K>,
                      "an enumeration keys a dictionary by member name: give it "
                      "ENGINE_JSON_ENUM_NAMES");
        for (const auto& [member, name] : EnumNames<K>::kMembers)
            if (name == s) return member;
        // A number is read as the value it stands for, as a value without a name is written.
        K k{};
        try {
            Traits<K>::Read(Json(s), k);
        } catch (const JsonError&) {
            Fail("", "\"" + s + "\" is not a member of the enumeration");
        }
        return k;
    } else {
        K k{};
        Traits<K>::Read(Json(s), k);
        return k;
    }
}
template <class M>
struct MapTraits {
    using K = typename M::key_type;
    using V = typename M::mapped_type;
    static void Write(Json& j, const M& m) {
        j = Json::object();
        for (const auto& [k, v] : m) {
            Json x;
            json::Write(x, v);
            j[KeyText(k)] = std::move(x);
        }
    }
    static void Read(const Json& j, M& m) {
        if (!j.is_object())
            Fail("", j.is_null() ? "expected an object, found null" : "expected an object");
        m.clear();
        for (auto it = j.begin(); it != j.end(); ++it) {
            try {
                V v{};
                json::Read(it.value(), v);
                m.emplace(KeyFrom<K>(it.key()), std::move(v));
            } catch (const JsonError& err) {
                throw JsonError(Prefix(it.key(), err), err.Reason());
            }
        }
    }
};
}  // namespace detail

template <class K, class V, class C, class A>
struct Traits<std::map<K, V, C, A>> : detail::MapTraits<std::map<K, V, C, A>> {};
template <class K, class V, class H, class E, class A>
struct Traits<std::unordered_map<K, V, H, E, A>>
    : detail::MapTraits<std::unordered_map<K, V, H, E, A>> {};

template <>
struct Traits<Json> {
    static void Write(Json& j, const Json& v) { j = v; }
    static void Read(const Json& j, Json& v) { v = j; }
};

namespace detail {
template <class T>
void WriteField(Json& j, const char* name, const T& v) {
    Json x;
    json::Write(x, v);
    j[name] = std::move(x);
}
template <class T>
void ReadField(const Json& j, const char* name, T& v) {
    auto it = j.find(name);
    if (it == j.end()) return;
    try {
        json::Read(*it, v);
    } catch (const JsonError& err) {
        throw JsonError(Prefix(name, err), err.Reason());
    }
}
inline void RequireObject(const Json& j) {
    if (!j.is_object())
        Fail("", j.is_null() ? "expected an object, found null" : "expected an object");
}
}  // namespace detail

}  // namespace engine::json

// Field-list expansion (up to 120 fields).
#define ENGINE_JSON_EXPAND(x) x
#define ENGINE_JSON_GET_MACRO(                                                                     \
    _1, _2, _3, _4, _5, _6, _7, _8, _9, _10, _11, _12, _13, _14, _15, _16, _17, _18, _19, _20,     \
    _21, _22, _23, _24, _25, _26, _27, _28, _29, _30, _31, _32, _33, _34, _35, _36, _37, _38, _39, \
    _40, _41, _42, _43, _44, _45, _46, _47, _48, _49, _50, _51, _52, _53, _54, _55, _56, _57, _58, \
    _59, _60, _61, _62, _63, _64, _65, _66, _67, _68, _69, _70, _71, _72, _73, _74, _75, _76, _77, \
    _78, _79, _80, _81, _82, _83, _84, _85, _86, _87, _88, _89, _90, _91, _92, _93, _94, _95, _96, \
    _97, _98, _99, _100, _101, _102, _103, _104, _105, _106, _107, _108, _109, _110, _111, _112,   \
    _113, _114, _115, _116, _117, _118, _119, _120, NAME, ...)                                     \
    NAME
#include "engine/json/json_foreach.h"

#define ENGINE_JSON_W(f) ::engine::json::detail::WriteField(j, #f, v.f);
#define ENGINE_JSON_R(f) ::engine::json::detail::ReadField(j, #f, v.f);

#define ENGINE_JSON_ENUM_MEMBER(m) {E::m, #m},

// Names the members of an enumeration for dictionary keys; place it at namespace scope after
// the type. Members left out are written by number.
#define ENGINE_JSON_ENUM_NAMES(Type, ...)                               \
    template <>                                                         \
    struct engine::json::EnumNames<Type> {                              \
        using E = Type;                                                 \
        static constexpr std::pair<E, std::string_view> kMembers[] = {  \
            ENGINE_JSON_FOREACH(ENGINE_JSON_ENUM_MEMBER, __VA_ARGS__)}; \
    };

// Declares the JSON mapping of a record type; place it at namespace scope after the type.
#define ENGINE_JSON_RECORD(Type, ...)                               \
    template <>                                                     \
    struct engine::json::Traits<Type> {                             \
        static void Write(::engine::json::Json& j, const Type& v) { \
            j = ::engine::json::Json::object();                     \
            ENGINE_JSON_FOREACH(ENGINE_JSON_W, __VA_ARGS__)         \
        }                                                           \
        static void Read(const ::engine::json::Json& j, Type& v) {  \
            ::engine::json::detail::RequireObject(j);               \
            ENGINE_JSON_FOREACH(ENGINE_JSON_R, __VA_ARGS__)         \
        }                                                           \
    };

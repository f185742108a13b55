// Methods a behaviour offers to be called by name: `Invoke`, animation clip events and
// `SendMessage` find them here. A class lists its own and chains to its base's table:
//
//   ENGINE_METHODS(PlayerControll, Behaviour, ENGINE_METHOD(PlayerControll, StartShooting))
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

class Behaviour;

// Argument of a call by name: none, an integer, a decimal or a text.
using MethodArg = std::variant<std::monostate, int, float, std::string>;

struct MethodEntry {
    std::string name;
    std::function<void(Behaviour*, const MethodArg&)> call;
};

class MethodTable {
  public:
    MethodTable(const MethodTable* parent, std::vector<MethodEntry> entries)
        : parent_(parent), entries_(std::move(entries)) {}
    const MethodEntry* Find(std::string_view name) const {
        for (const auto& e : entries_)
            if (e.name == name) return &e;
        return parent_ ? parent_->Find(name) : nullptr;
    }

  private:
    const MethodTable* parent_;
    std::vector<MethodEntry> entries_;
};

namespace detail {
int ArgAsInt(const MethodArg& a);
float ArgAsFloat(const MethodArg& a);
std::string ArgAsString(const MethodArg& a);
}  // namespace detail

template <class T>
MethodEntry Method(std::string name, void (T::*fn)()) {
    return {std::move(name), [fn](Behaviour* b, const MethodArg&) { (static_cast<T*>(b)->*fn)(); }};
}
template <class T>
MethodEntry Method(std::string name, void (T::*fn)(int)) {
    return {std::move(name), [fn](Behaviour* b, const MethodArg& a) {
                (static_cast<T*>(b)->*fn)(detail::ArgAsInt(a));
            }};
}
template <class T>
MethodEntry Method(std::string name, void (T::*fn)(float)) {
    return {std::move(name), [fn](Behaviour* b, const MethodArg& a) {
                (static_cast<T*>(b)->*fn)(detail::ArgAsFloat(a));
            }};
}
template <class T>
MethodEntry Method(std::string name, void (T::*fn)(const std::string&)) {
    return {std::move(name), [fn](Behaviour* b, const MethodArg& a) {
                (static_cast<T*>(b)->*fn)(detail::ArgAsString(a));
            }};
}
template <class T>
MethodEntry Method(std::string name, void (T::*fn)(std::string)) {
    return {std::move(name), [fn](Behaviour* b, const MethodArg& a) {
                (static_cast<T*>(b)->*fn)(detail::ArgAsString(a));
            }};
}

}  // namespace engine

#define ENGINE_METHOD(Class, Name) ::engine::Method<Class>(#Name, &Class::Name)
#define ENGINE_METHODS(Class, Base, ...)                                                \
    const ::engine::MethodTable* Methods() const override {                             \
        static const ::engine::MethodTable table(this->Base::Methods(), {__VA_ARGS__}); \
        return &table;                                                                  \
    }

// A handle to one class of the host's native side, as the game's call sites read:
//
//   NativeBridgeClass sdk("TolvioSDK");
//   sdk.CallStatic("SetCallObject", GetGameObject()->Name());
//   bool ready = sdk.CallStatic<bool>("IsAdReady", adName);
//
// Calls go through `NativeBridge::CallStatic` and raise `NativeBridgeError` the same way; an
// answer of another kind than the one asked for raises it too (an integer answers a decimal).
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/platform/native_bridge.h"

namespace engine {

class NativeBridgeClass {
  public:
    NativeBridgeClass() = default;
    explicit NativeBridgeClass(std::string className) : className_(std::move(className)) {}

    const std::string& ClassName() const { return className_; }

    template <class R = void, class... Args>
    R CallStatic(std::string_view method, Args&&... args) const {
        std::vector<NativeValue> values;
        values.reserve(sizeof...(Args));
        (values.push_back(ToNativeValue(std::forward<Args>(args))), ...);
        NativeValue answer = NativeBridge::CallStatic(className_, method, std::move(values));
        if constexpr (!std::is_void_v<R>) return As<R>(answer, method);
    }

  private:
    template <class R>
    R As(const NativeValue& v, std::string_view method) const {
        if constexpr (std::is_same_v<R, bool>) {
            if (auto* b = std::get_if<bool>(&v)) return *b;
        } else if constexpr (std::is_same_v<R, std::string>) {
            if (auto* s = std::get_if<std::string>(&v)) return *s;
        } else if constexpr (std::is_same_v<R, NativeTextMap>) {
            if (auto* m = std::get_if<NativeTextMap>(&v)) return *m;
        } else if constexpr (std::is_same_v<R, NativeValue>) {
            return v;
        } else if constexpr (std::is_integral_v<R>) {
            if (auto* i = std::get_if<int64_t>(&v)) return static_cast<R>(*i);
        } else if constexpr (std::is_floating_point_v<R>) {
            if (auto* d = std::get_if<double>(&v)) return static_cast<R>(*d);
            if (auto* i = std::get_if<int64_t>(&v)) return static_cast<R>(*i);
        } else {
            static_assert(sizeof(R) == 0, "no native answer of that type");
        }
        throw NativeBridgeError(className_ + "." + std::string(method) + " answered " +
                                NativeValueText(v) + ", not the kind asked for");
    }

    std::string className_;
};

}  // namespace engine

// The error a native call raises: the class is not there, the method failed on the native
// side, or its answer is not of the kind the caller asked for.
#pragma once

#include <stdexcept>

namespace engine {

class NativeBridgeError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine

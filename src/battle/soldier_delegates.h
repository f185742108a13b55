// Callback types the squad hands to its members and the events it raises.
#pragma once

#include <functional>

#include "battle/formation_type.h"
#include "engine/core/event.h"
#include "engine/math/vector.h"

using IntDelegate = std::function<int()>;
using Ve3Delegate = std::function<engine::Vector3()>;
using VoidDelegate = engine::Event<>;
using VoidDelegateFormation = engine::Event<FormationType>;

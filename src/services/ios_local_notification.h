// A scene component kept for the iOS build's local notifications; it does nothing.
#pragma once

#include "engine/core/behaviour.h"

class IOSLocalNotification : public engine::Behaviour {};

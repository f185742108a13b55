// The hook on boss 121's melee attack state: the attack wait of every boss, and the melee
// effect once the attack passes 0.3.
#pragma once

#include "enemies/timed_attack_event.h"

class Boss121AttackEvent : public TimedAttackEvent {
  public:
    Boss121AttackEvent();
};

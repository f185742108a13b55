// The hook on boss 119's melee attack state: the attack wait of every boss, and the melee
// effect once the attack is half played.
#pragma once

#include "enemies/timed_attack_event.h"

class Boss119AttackEvent : public TimedAttackEvent {
  public:
    Boss119AttackEvent();
};

// The hook on boss 120's melee attack state: the attack wait of every boss, the two melee
// effects cleared as the attack begins, and each played once the attack passes 0.3 and 0.7.
#pragma once

#include "enemies/timed_attack_event.h"

class Boss120AttackEvent : public TimedAttackEvent {
  public:
    Boss120AttackEvent();
};

// The built-in table of sign-in rewards by reward level (1 to 3) and item type, with gold that
// grows with the player's account level.
#pragma once

#include <cstdint>

#include "economy/reward_data_struct.h"
#include "engine/core/behaviour.h"

class RewardLibrary : public engine::Behaviour {
  public:
    static engine::Ref<RewardLibrary> _instence;

    // Type 0 and number 0 for a level outside 1 to 3 or an item type outside 1 to 7.
    RewardDataStruct GetRewardData(int rewardLevel, int rewardNumber) const;
    RewardDataStruct GetRewardLevelOne(int rewardNumber) const;
    RewardDataStruct GetRewardLevelTwo(int rewardNumber) const;
    RewardDataStruct GetRewardLevelThree(int rewardNumber) const;
    // base x 1.15^L x 1.1^L x 1.05^L in single precision, L the account level; 0 for a level
    // outside 1 to 3.
    int64_t GoldForMula(int rewardLevel) const;

  protected:
    void Awake() override;
    void OnDestroy() override;
};

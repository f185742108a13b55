/*
 * Pays a reward into the player profile according to its kind.
 */
#include "data/reward_struct.h"

#include "data/player_data_manage.h"

namespace DataStruct {

void RewardStruct::ReceiveReward() const {
    // Without a profile the call returns silently; nothing is credited or kept for later.
    if (!PlayerDataManage::_instance) return;
    switch (_type) {
        case RewardType::DIAMOND:
            PlayerDataManage::_instance->ChangeDiamondNumber(_number);
            break;
        case RewardType::GOLD:
            PlayerDataManage::_instance->ChangeGoldNumber(_number, false);
            break;
        default:
            break;  // chests are granted by the chest inventory
    }
}

}  // namespace DataStruct

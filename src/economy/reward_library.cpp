/*
 * Looks up a sign-in reward by level and item type, and computes the amount for gold. The three
 * level methods are shorthands for GetRewardData, which sends type 2 to GoldForMula and reads the
 * rest from kCells.
 */
#include "economy/reward_library.h"

#include <cmath>

#include "data/instance_field.h"
#include "data/player_data_manage.h"

engine::Ref<RewardLibrary> RewardLibrary::_instence;

namespace {

// Fixed amounts by item type (row) and reward level (column); gold is computed.
constexpr int64_t kCells[7][3] = {
    {8, 15, 30},         // 1 diamond
    {0, 0, 0},           // 2 gold: the formula
    {1, 2, 3},           // 3 bomb
    {1, 2, 3},           // 4 slow-down
    {1002, 1003, 1004},  // 5 chest: its table id
    {1, 1, 2},           // 6 time acceleration
    {1, 1, 2},           // 7 signal gun
};

// Computes the power in double precision and rounds the result to float.
float PowF(float base, float exponent) {
    return static_cast<float>(std::pow(static_cast<double>(base), static_cast<double>(exponent)));
}

}  // namespace

void RewardLibrary::Awake() {
    InstanceField::Publish(_instence, this);
}

void RewardLibrary::OnDestroy() {
    InstanceField::Clear(_instence, this);
}

RewardDataStruct RewardLibrary::GetRewardData(int rewardLevel, int rewardNumber) const {
    // Keeps both table indexes in range; anything outside returns the empty reward.
    if (rewardLevel < 1 || rewardLevel > 3 || rewardNumber < 1 || rewardNumber > 7) return {};
    if (rewardNumber == 2) return {2, GoldForMula(rewardLevel)};
    // Level 2 with type 5 reads kCells[4][1], so the number is chest id 1003.
    return {rewardNumber, kCells[rewardNumber - 1][rewardLevel - 1]};
}

RewardDataStruct RewardLibrary::GetRewardLevelOne(int rewardNumber) const {
    return GetRewardData(1, rewardNumber);
}

RewardDataStruct RewardLibrary::GetRewardLevelTwo(int rewardNumber) const {
    return GetRewardData(2, rewardNumber);
}

RewardDataStruct RewardLibrary::GetRewardLevelThree(int rewardNumber) const {
    return GetRewardData(3, rewardNumber);
}

int64_t RewardLibrary::GoldForMula(int rewardLevel) const {
    float base = 0;
    switch (rewardLevel) {
        case 1:
            base = 5000.0f;
            break;
        case 2:
            base = 7000.0f;
            break;
        case 3:
            base = 10000.0f;
            break;
        default:
            return 0;
    }
    // Without a profile the level is 0, each power is 1 and the result is the plain base.
    float level = PlayerDataManage::_instance
                      ? static_cast<float>(PlayerDataManage::_instance->GetPlayerLevel())
                      : 0.0f;
    // Single precision at every step, in this grouping.
    float growth = PowF(1.15f, level) * PowF(1.1f, level);
    growth = growth * PowF(1.05f, level);
    float gold = growth * base;
    // The fraction is cut off: reward level 1 at account level 1 gives 5000 x 1.32825 = 6641.25,
    // so 6641.
    return static_cast<int64_t>(gold);
}

// The enemy side's call into the coin flight of the rewards. It is the one place its call is
// made and is noted in the enemy call trace, which tests read.
#pragma once

#include <cstdint>

#include "engine/math/vector.h"

namespace EnemiesToEconomy {

// Coins: Goldcoin.SpawnCoin(CommonResources._instance.CoinPref1, pos, inscale, score, 1,
// is_boss); none without the battle scene's CommonResources.
void SpawnCoin(engine::Vector3 pos, float inscale, int64_t score, bool is_boss);

}  // namespace EnemiesToEconomy

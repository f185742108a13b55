/*
 * Notes a coin request in the call trace, then passes it to the coin flight. The note precedes the
 * scene check, so the trace shows requests even where CommonResources is absent and no coin
 * appears.
 */
#include "enemies/economy_calls.h"

#include <string>

#include "economy/goldcoin.h"
#include "enemies/enemy_outside_calls.h"
#include "services/common_resources.h"

namespace EnemiesToEconomy {

void SpawnCoin(engine::Vector3 pos, float inscale, int64_t score, bool is_boss) {
    EnemyCallTrace::Note("SpawnCoin", std::to_string(pos.x) + "," + std::to_string(pos.z) + " x" +
                                          std::to_string(inscale) + " " + std::to_string(score) +
                                          (is_boss ? " boss" : ""));
    if (CommonResources* r = CommonResources::_instance.Get())
        Goldcoin::SpawnCoin(r->CoinPref1, pos, inscale, score, 1, is_boss);
}

}  // namespace EnemiesToEconomy

// A gold coin dropped in battle: it hops out of the body, waits, is drawn to the captain and
// credits its gold when it comes within 3 m; uncollected, it shrinks away.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/math/vector.h"
#include "engine/resources/resources.h"

class Goldcoin : public engine::Behaviour {
  public:
    // The coin template every enemy and boss drops.
    static constexpr const char* kCoinPref1 = "Prefabs/Goldcoin/CoinPref1";

    int64_t goldValue = 0;
    int goldSize = 0;
    float LastTimes = 8;
    float LimitCollisionTime = 0.3f;
    int waitTime = 30;
    float coinMoveLerp = 0;
    bool bDestroying = false;
    engine::RoutineHandle BeizerMove;

    static void SpawnCoin(const engine::PrefabRef& CoinPref, engine::Vector3 pos, float inscale,
                          int64_t score, int Size, bool is_boss);
    void initAttri(float inscale, int64_t score, int Size, bool is_boss);
    static std::vector<engine::Vector3> GetBeizerList(engine::Vector3 start,
                                                      engine::Vector3 control, engine::Vector3 end,
                                                      int segmentNum);
    static engine::Vector3 CalculateCubicBezierPoint(float t, engine::Vector3 p0,
                                                     engine::Vector3 p1, engine::Vector3 p2);
    // Registers the coin and sparkle templates and the sparkle holder.
    static void Register();

  protected:
    void OnEnable() override;
    void Update() override;

  private:
    engine::Routine MoveByBeizer(bool is_boss);
    void GoldChckDes();
    void GoldNoChckDes();
};

// The one service through which the game asks for a video ad: it maps the requester's type to
// the SDK's placement, hands the request to the bridge and reports it; it also switches the
// game's sound off and on around an ad.
#pragma once

#include <map>
#include <string>

#include "engine/core/behaviour.h"
#include "platform/tolvio_sdk.h"

class CAdsManager : public engine::Behaviour {
  public:
    static engine::Ref<CAdsManager> instance;

    // Placement of a requester's type (exact match, case included); empty for any other.
    std::string PlacementOf(const std::string& type);

    // adsType is accepted and not used (level-end ads pass 1, every other requester 0).
    void ClickVideoAds(const std::string& type, VideoCallback incallback, int adsType);
    // 1 gives the game's sound back, any other value silences it; switches the player
    // turned off stay off.
    void BgmOn(int On);

    std::string ClassName() const override { return "CAdsManager"; }

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    std::map<std::string, std::string> placements_;  // built on the first request
};

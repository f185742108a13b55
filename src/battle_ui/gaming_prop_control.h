// The battle screen's prop buttons (bomb, slow-down, air drop): a press spends one prop,
// triggers its effect and starts the button's cooldown countdown, which runs on game time.
#pragma once

#include <vector>

#include "battle_ui/prop_data.h"
#include "engine/core/behaviour.h"

class GamingPropControl : public engine::Behaviour {
  public:
    static engine::Ref<GamingPropControl> _imstance;

    std::vector<PropData> prop_list;
    std::vector<PropData> propdata_list;
    int prop_cd_time = 30;
    bool is_frist = false;

    void SetData();
    void BombProp();
    void SlowDownProp();
    void AirdropProp();
    void Updata();
    void GetResidueTime(int type, int timer, bool is_updata);
    void SetPropData(const PropData& data);
    // Seconds from the flare to the signal-gun crate: a whole number from 7 to 10.
    static int AirDropDelay();

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    PropData* Entry(int type);
    engine::Routine Countdown(int type);
    static constexpr int kAirdropCd = 45;
};

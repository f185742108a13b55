// What a person does now and then between battles, not on every visit to the lobby: due on the
// first visit it may be done, then again once `every` battles have begun since it was done.
#pragma once

#include "data/player_data_manage.h"

namespace app {

class NowAndThen {
  public:
    explicit NowAndThen(int every) : every_(every), since_(every) {}
    // Due on this visit: enough battles have begun since the last time, and the guide was over
    // when the visit began (the visit that ends the guide is the guide's: its last step opens
    // the player level panel, say).
    bool Due() {
        if (guideOver_ < 0) guideOver_ = GuideOver();
        return since_ >= every_ && guideOver_ == 1;
    }
    void Done() { since_ = 0; }
    void BattleBegun() {
        ++since_;
        guideOver_ = GuideOver();
    }

  private:
    static int GuideOver() {
        PlayerDataManage* profile = PlayerDataManage::_instance.Get();
        return profile && profile->GetGuideSetp() >= 2 ? 1 : 0;
    }

    int every_;
    int since_;           // battles begun since it was last done
    int guideOver_ = -1;  // whether the guide was over when this visit began; -1 not looked yet
};

}  // namespace app

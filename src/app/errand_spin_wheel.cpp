// Spins the lucky wheel while free spins are left: opens the wheel from its side button, asks
// for the video of a free spin, waits out the spin (the reward pop-up is confirmed by its own
// errand) and closes the wheel when no free spin is left. With the free spins used up and
// diamonds plentiful it pays for one spin now and then.
#include "app/errand.h"
#include "app/now_and_then.h"
#include "app/player_actions.h"
#include "app/screen_looks.h"
#include "app/wording.h"
#include "data/player_data_manage.h"
#include "economy/get_reward_node.h"
#include "economy/lucky_turn.h"
#include "economy/roulette_data_manger.h"
#include "economy/turntable_control.h"
#include "lobby/main_ui_manager.h"
#include "platform/rewarded_video_request.h"

namespace app {

namespace {

// Diamonds from which a paid spin is taken, and battles between two paid spins.
constexpr int64_t kPlentiful = 500;
constexpr int kPaidEvery = 5;

int64_t Diamonds() {
    PlayerDataManage* p = PlayerDataManage::_instance.Get();
    return p ? p->GetDiamondNumber() : 0;
}

class SpinWheel final : public Errand {
  public:
    bool Step(ErrandHost& host) override {
        if (!host.InLobby()) return false;
        TurntableControl* panel = TurntableControl::_inatance.Get();
        LuckyTurn* turn = LuckyTurn::_instance.Get();
        RouletteDataManger* data = RouletteDataManger::_instance.Get();
        MainUIManager* menu = MainUIManager::_MainUIManager.Get();
        if (!panel || !data || !menu) return false;
        if (panel->isopen_turntable && turn) {
            if (RewardedVideoRequest::IsPending()) return true;
            if (turn->Spinning()) {
                waiting_ = true;
                return true;
            }
            if (waiting_) {
                waiting_ = false;
                const TurnTableReward& won = panel->turntable_data;
                // A chest slot holds one chest of its id.
                const int64_t n = won._type == 5 ? 1 : won._number;
                host.Say("the wheel gave " + ItemText(won._type, n, won._box_ID) +
                         "; free spins left: " + std::to_string(data->GetFreeTime()));
                host.Did("lucky wheel", paid_ ? "spin for diamonds" : "spin for free by video");
            }
            if (GetRewardNode* pop = GetRewardNode::_instence.Get(); pop && Shown(pop->thisLayer))
                return true;
            if (!host.Paced(0.5)) return true;
            if (data->GetFreeTime() > 0 && !done_ && Usable(panel->startrun_AD_button.Get())) {
                paid_ = false;
                if (!host.TapVideo(panel->startrun_AD_button->GetTransform(),
                                   "spin the wheel for free"))
                    done_ = true;
                return true;
            }
            if (WantsPaidSpin(*data) && Usable(panel->startrun_Diamond_button.Get())) {
                paidWhen_.Done();
                const int64_t before = Diamonds();
                if (host.Tap(panel->startrun_Diamond_button->GetTransform(),
                             "spin the wheel for " + Counted(panel->diamond_Number, "diamond")) &&
                    turn->Spinning()) {
                    paid_ = true;
                    host.Say("paid " + Counted(before - Diamonds(), "diamond") +
                             " for a spin of the wheel");
                }
                return true;
            }
            host.Tap(panel->closeButton->GetTransform(), "close the wheel");
            done_ = true;
            return true;
        }
        if (!host.LobbySettled()) return false;
        if (done_ || (data->GetFreeTime() <= 0 && !WantsPaidSpin(*data))) return false;
        if (!Usable(menu->turntable_button.Get()) ||
            !host.Tap(menu->turntable_button->GetTransform(), "the lucky wheel button"))
            done_ = true;
        return true;
    }
    bool HoldsScreen() const override {
        TurntableControl* panel = TurntableControl::_inatance.Get();
        return panel && panel->isopen_turntable;
    }
    void BattleBegun() override {
        done_ = false;
        paidWhen_.BattleBegun();
    }

  private:
    bool WantsPaidSpin(RouletteDataManger& data) {
        return paidWhen_.Due() && data.GetFreeTime() <= 0 && Diamonds() >= kPlentiful;
    }

    bool done_ = false;
    bool waiting_ = false;
    bool paid_ = false;  // the spin under way was paid with diamonds
    NowAndThen paidWhen_{kPaidEvery};
};

[[maybe_unused]] const bool kRegistered =
    RegisterErrand({475, "spin the wheel", [] { return std::make_unique<SpinWheel>(); }});
[[maybe_unused]] const bool kActions = RegisterActions(
    {{"lucky wheel", "spin for free by video"}, {"lucky wheel", "spin for diamonds"}});

}  // namespace

}  // namespace app

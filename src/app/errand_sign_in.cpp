// Follows the sign-in dot: opens the sign-in window and signs in for the day (or takes the
// full-attendance reward), then closes the window when nothing is left to sign.
#include "app/errand.h"
#include "app/player_actions.h"
#include "app/screen_looks.h"
#include "economy/seven_day.h"
#include "economy/seven_day_data_manager.h"
#include "engine/ui/ui_all.h"
#include "lobby/main_ui_manager.h"
#include "services/popup_window.h"

namespace app {

namespace {

// A sign-in card's reward: its gold is the day's amount; a chest card holds one chest.
std::string CardText(const RewardDataStruct& r, int64_t gold) {
    if (r.type == 2) return ItemText(2, gold, 0);
    // For a chest, the reward's number goes in as the chest's id and not as a count, which is why
    // the count is fixed at 1.
    if (r.type == 5) return ItemText(5, 1, static_cast<int>(r.number));
    return ItemText(r.type, r.number, 0);
}

// The tap and its report fall in different steps: a tap that lands stores its card number in
// pendingDay_, and a later step reports it once IsSigned confirms that card.
class SignIn final : public Errand {
  public:
    bool Step(ErrandHost& host) override {
        SevenDay* screen = SevenDay::_instence.Get();
        SevenDayDataManager* days = SevenDayDataManager::_instence.Get();
        MainUIManager* menu = MainUIManager::_MainUIManager.Get();
        if (!screen || !days || !menu) return false;
        // Stands before the LobbySettled check, so a confirmed sign-in is reported even while the
        // lobby is still unsettled.
        if (pendingDay_ > 0 && SevenDay::IsSigned(pendingDay_)) {
            const auto& drawn = days->_save_data._sevendayRewardList;
            // Cards count from 1 and the drawn list from 0, so day 3 reads entry 2; a list too
            // short for the day gives an empty reward instead of a read past its end.
            const RewardDataStruct r = static_cast<size_t>(pendingDay_) <= drawn.size()
                                           ? SevenDay::LibraryReward(drawn[pendingDay_ - 1])
                                           : RewardDataStruct{};
            const bool full = pendingDay_ == SevenDay::kCards;
            host.Say((full ? std::string("took the full-attendance reward")
                           : "signed in day " + std::to_string(pendingDay_)) +
                     ": " + CardText(r, days->_save_data.goldNumber));
            host.Did("sign-in window", full ? "take the full-attendance reward" : "sign in");
            pendingDay_ = 0;
        }
        if (!host.LobbySettled()) return false;
        if (!screen->IsOpen()) {
            if (!Shown(menu->sign_red) || !Usable(menu->sign_button.Get())) return false;
            host.Tap(menu->sign_button->GetTransform(), "the sign-in button");
            return true;
        }
        // Keeps the turn without tapping while a sign-in or the pop-up is still in progress.
        if (screen->bClickGetSign || screen->popup->IsBusy()) return true;
        if (Usable(screen->receveButton->GetGameObject())) {
            bool all = true;
            for (int key = 1; key <= SevenDay::kDays; ++key) all = all && SevenDay::IsSigned(key);
            // With all the days signed, the button stands for the full-attendance card; otherwise
            // NowDay counts from 0, so NowDay 2 means card 3.
            const int day = all ? SevenDay::kCards : days->NowDay + 1;
            if (host.Tap(screen->receveButton->GetTransform(), "sign in")) pendingDay_ = day;
            return true;
        }
        host.Tap(screen->closeButton->GetTransform(), "close the sign-in window");
        return true;
    }

    bool HoldsScreen() const override {
        SevenDay* screen = SevenDay::_instence.Get();
        return screen && screen->IsOpen();
    }

  private:
    // The card tapped but not yet reported; 0 means none.
    int pendingDay_ = 0;
};

[[maybe_unused]] const bool kRegistered =
    RegisterErrand({440, "sign in for the day", [] { return std::make_unique<SignIn>(); }});
[[maybe_unused]] const bool kActions = RegisterActions(
    {{"sign-in window", "sign in"}, {"sign-in window", "take the full-attendance reward"}});

}  // namespace

}  // namespace app

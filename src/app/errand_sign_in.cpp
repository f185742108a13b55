// Follows the sign-in dot: opens the sign-in window and signs in for the day (or takes the
// full-attendance reward), then closes the window when nothing is left to sign. Missed days
// are made up first, as the cards offer: yesterday's by a rewarded video, older ones for
// diamonds while the player has plenty. As a person now and then forgets, it leaves the
// sign-in alone on the fourth and fifth days of a cycle, so the days after have days to make up.
#include <set>

#include "app/errand.h"
#include "app/player_actions.h"
#include "app/screen_looks.h"
#include "data/player_data_manage.h"
#include "economy/seven_day.h"
#include "economy/seven_day_data_manager.h"
#include "economy/seven_day_unit.h"
#include "engine/ui/ui_all.h"
#include "lobby/main_ui_manager.h"
#include "platform/load_ad_control.h"
#include "platform/rewarded_video_request.h"
#include "services/popup_window.h"

namespace app {

namespace {

// The days of the cycle (0 its first) whose sign-in is forgotten.
constexpr int kForgottenDays[] = {3, 4};
// Diamonds below which a missed day is not bought back: five make-ups' worth.
constexpr int64_t kMakeUpReserve = 5 * SevenDayUnit::kDimondsNumber;

// A sign-in card's reward: its gold is the day's amount; a chest card holds one chest.
std::string CardText(const RewardDataStruct& r, int64_t gold) {
    if (r.type == 2) return ItemText(2, gold, 0);
    if (r.type == 5) return ItemText(5, 1, static_cast<int>(r.number));
    return ItemText(r.type, r.number, 0);
}

// What day `key` (1 to 8) of the cycle gives, as the transcript writes it.
std::string DayReward(const SevenDayDataManager& days, int key) {
    const auto& drawn = days._save_data._sevendayRewardList;
    const RewardDataStruct r = static_cast<size_t>(key) <= drawn.size()
                                   ? SevenDay::LibraryReward(drawn[key - 1])
                                   : RewardDataStruct{};
    return CardText(r, days._save_data.goldNumber);
}

bool Forgets(int nowDay) {
    for (int d : kForgottenDays)
        if (d == nowDay) return true;
    return false;
}

bool Rich() {
    PlayerDataManage* p = PlayerDataManage::_instance.Get();
    return p && p->GetDiamondNumber() >= kMakeUpReserve;
}

class SignIn final : public Errand {
  public:
    bool Step(ErrandHost& host) override {
        SevenDay* screen = SevenDay::_instence.Get();
        SevenDayDataManager* days = SevenDayDataManager::_instence.Get();
        MainUIManager* menu = MainUIManager::_MainUIManager.Get();
        if (!screen || !days || !menu) return false;
        if (pendingDay_ > 0 && SevenDay::IsSigned(pendingDay_)) {
            const bool full = pendingDay_ == SevenDay::kCards;
            host.Say((full ? std::string("took the full-attendance reward")
                           : "signed in day " + std::to_string(pendingDay_)) +
                     ": " + DayReward(*days, pendingDay_));
            host.Did("sign-in window", full ? "take the full-attendance reward" : "sign in");
            pendingDay_ = 0;
        }
        if (makeUp_.key > 0 && MadeUp(host, *screen, *days)) return true;
        if (!host.LobbySettled()) return false;
        const int now = days->NowDay;
        if (Forgets(now) && !screen->IsOpen()) {
            if (!forgotTold_ && !SevenDay::IsSigned(now + 1)) {
                forgotTold_ = true;
                host.Say("leaves the sign-in of day " + std::to_string(now + 1) +
                         " for today, as a person now and then forgets it");
            }
            return false;
        }
        if (!screen->IsOpen()) {
            const bool dot = Shown(menu->sign_red);
            if ((!dot && MakeUpDay(*screen, now) == 0) || !Usable(menu->sign_button.Get()))
                return false;
            host.Tap(menu->sign_button->GetTransform(),
                     dot ? "the sign-in button" : "the sign-in button (a missed day to make up)");
            return true;
        }
        if (screen->bClickGetSign || screen->popup->IsBusy()) return true;
        if (RewardedVideoRequest::IsPending()) return true;
        if (const int key = MakeUpDay(*screen, now); key > 0) return MakeUp(host, *screen, key);
        if (Usable(screen->receveButton->GetGameObject())) {
            bool all = true;
            for (int key = 1; key <= SevenDay::kDays; ++key) all = all && SevenDay::IsSigned(key);
            const int day = all ? SevenDay::kCards : now + 1;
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
    void BattleBegun() override { givenUp_.clear(); }

  private:
    struct MakeUpTap {
        int key = 0;  // the day made up, 0 when none waits
        bool video = false;
        int price = 0;  // the diamonds a make-up with diamonds takes
    };

    // The missed day a make-up is wanted for: yesterday's while a video is ready, an older one
    // while diamonds are plenty; 0 when none. With the window open its cards say what they
    // offer (a day whose card offers nothing is left for this visit); closed, the day's rules
    // are asked instead.
    int MakeUpDay(const SevenDay& screen, int now) {
        PlayerDataManage* p = PlayerDataManage::_instance.Get();
        for (int key = 1; key <= SevenDay::kDays && key <= now; ++key) {
            if (SevenDay::IsSigned(key) || givenUp_.count(key)) continue;
            const bool video = key == now;
            if (!screen.IsOpen()) {
                if (video ? p && p->is_need_AD : Rich()) return key;
                continue;
            }
            const size_t i = static_cast<size_t>(key - 1);
            const SevenDayUnit* card =
                i < screen.sevenDataUnit.size() ? screen.sevenDataUnit[i].Get() : nullptr;
            const engine::Button* button = !card   ? nullptr
                                           : video ? card->adButton.Get()
                                                   : card->dimondsButton.Get();
            if (button && Usable(button->GetGameObject()) && (video || Rich())) return key;
            givenUp_.insert(key);
        }
        return 0;
    }

    bool MakeUp(ErrandHost& host, SevenDay& screen, int key) {
        SevenDayUnit& card = *screen.sevenDataUnit[static_cast<size_t>(key - 1)];
        const std::string day = "day " + std::to_string(key);
        const bool video = key == SevenDayDataManager::_instence->NowDay;
        engine::Button* button = video ? card.adButton.Get() : card.dimondsButton.Get();
        const bool tapped =
            button && Usable(button->GetGameObject()) &&
            (video ? host.TapVideo(button->GetTransform(), "make up " + day + " by video")
                   : host.Tap(button->GetTransform(), "make up " + day + " for " +
                                                          std::to_string(card.dimondsNumber) +
                                                          " diamonds"));
        if (tapped)
            makeUp_ = {key, video, card.dimondsNumber};
        else
            givenUp_.insert(key);
        return true;
    }

    // A make-up under way: told once the day is signed; given up for this visit once nothing
    // is pending any more and the day is still not signed (a failed video, no network).
    bool MadeUp(ErrandHost& host, SevenDay& screen, SevenDayDataManager& days) {
        const int key = makeUp_.key;
        if (SevenDay::IsSigned(key)) {
            host.Say("made up day " + std::to_string(key) + " " +
                     (makeUp_.video ? std::string("by video")
                                    : "for " + std::to_string(makeUp_.price) + " diamonds") +
                     ": " + DayReward(days, key));
            host.Did("sign-in window", makeUp_.video ? "make up a missed day by video"
                                                     : "make up a missed day with diamonds");
            makeUp_ = {};
            return false;
        }
        const SevenDayUnit* card = screen.sevenDataUnit[static_cast<size_t>(key - 1)].Get();
        LoadADControl* overlay = LoadADControl::_instance.Get();
        if ((card && card->bClickGetRepairSign) || RewardedVideoRequest::IsPending() ||
            (overlay && (Shown(overlay->Loading) || Shown(overlay->LoadFailed))))
            return true;
        if (!host.Paced(1.0)) return true;
        host.Say("day " + std::to_string(key) + " was not made up");
        givenUp_.insert(key);
        makeUp_ = {};
        return false;
    }

    int pendingDay_ = 0;
    MakeUpTap makeUp_;
    bool forgotTold_ = false;  // the day left unsigned is in the transcript
    std::set<int> givenUp_;    // missed days not made up on this visit
};

[[maybe_unused]] const bool kRegistered =
    RegisterErrand({440, "sign in for the day", [] { return std::make_unique<SignIn>(); }});
[[maybe_unused]] const bool kActions =
    RegisterActions({{"sign-in window", "sign in"},
                     {"sign-in window", "make up a missed day by video"},
                     {"sign-in window", "make up a missed day with diamonds"},
                     {"sign-in window", "take the full-attendance reward"}});

}  // namespace

}  // namespace app

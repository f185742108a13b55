// Takes the gift packs on offer: opens the first-gift and limited-gift windows from their side
// buttons, presses the take button of each pack that takes one, and confirms the gift pop-up.
#include "app/errand.h"
#include "app/screen_looks.h"
#include "data/read_gift_pakage_data.h"
#include "economy/exc_gift.h"
#include "economy/gift_contoler.h"
#include "economy/gift_pop.h"
#include "lobby/main_ui_manager.h"
#include "services/popup_window.h"

namespace app {

namespace {

// A missing window counts as not busy here and as not open in Open below, so Step can ask about a
// window whose reference is unset.
bool Busy(const engine::Ref<PopupWindow>& p) {
    return p && p->IsBusy();
}
bool Open(const engine::Ref<PopupWindow>& p) {
    return p && p->GetState() == PopupWindow::State::Open;
}

// "took gift pack 3: 60 diamonds, 3 time accelerations, 3 bombs"
std::string TookLine(int id) {
    // The line is built from the pack table, not from what the profile gained. An unloaded table,
    // an unknown id or an empty reward list leaves the text empty, and the line then says
    // "nothing".
    std::string items;
    if (ReadGiftPakageData::_instence)
        if (auto pack = ReadGiftPakageData::_instence->GetStructData(id))
            for (const auto& item : pack->GiftRewardList)
                items += (items.empty() ? "" : ", ") + ItemText(item.type, item.number, item.id);
    return "took gift pack " + std::to_string(id) + ": " + (items.empty() ? "nothing" : items);
}

// Works as a state machine over the windows: each Step looks at what is open now and makes at most
// one successful press, so taking a pack, confirming it and closing the window are spread over
// several calls.
class TakeGifts final : public Errand {
  public:
    bool Step(ErrandHost& host) override {
        if (!host.InLobby()) return false;
        GiftContoler* gifts = GiftContoler::_instence.Get();
        ExcGift* exc = ExcGift::_instence.Get();
        GiftPop* pop = GiftPop::_instence.Get();
        MainUIManager* menu = MainUIManager::_MainUIManager.Get();
        if (!gifts || !exc || !pop || !menu) return false;
        // While one of these windows is busy nothing is pressed, but true is still answered.
        if (Busy(pop->popup) || Busy(gifts->firstPopup) || Busy(gifts->fourPopup) ||
            Busy(exc->popup))
            return true;
        // Between paced presses the answer is true only if a window is open; with none open the
        // errand claims nothing.
        if (!host.Paced(0.5))
            return Open(pop->popup) || Open(gifts->firstPopup) || Open(gifts->fourPopup) ||
                   Open(exc->popup);
        // The pop-up is looked at before the pack windows, so an open one is confirmed before
        // another pack is pressed.
        if (Open(pop->popup)) {
            host.Tap(pop->ConfirmButton->GetTransform(), "confirm on the gift pop-up");
            return true;
        }
        if (Open(gifts->firstPopup)) {
            if (host.Tap(gifts->firstRewardbutton->GetTransform(), "take the first-gift pack"))
                host.Say(TookLine(gifts->rewardThreeID));
            return true;
        }
        if (Open(gifts->fourPopup)) {
            // Takes the first shown page whose tap succeeds and leaves the rest to later steps.
            // Only when no page can be taken is the window closed.
            for (auto& page : gifts->giftFourUnit)
                if (page && Shown(page->GetGameObject()) &&
                    host.Tap(page->buyButton->GetTransform(), "take the four-pack page")) {
                    host.Say(TookLine(page->giftID));
                    return true;
                }
            gifts->FourCloseButton();
            return true;
        }
        if (Open(exc->popup)) {
            const std::pair<engine::Button*, int> packs[] = {{exc->Preferential_buyButton.Get(), 3},
                                                             {exc->SuperValue_buyButton.Get(), 4},
                                                             {exc->Crown_buyButton.Get(), 5}};
            for (const auto& [button, id] : packs)
                if (button && Usable(button->GetGameObject()) &&
                    host.Tap(button->GetTransform(),
                             "take limited-time pack " + std::to_string(id))) {
                    host.Say(TookLine(id));
                    // Opening the window set this flag, so it is cleared here: if the window
                    // closes after pack 3, the side button is pressed again for pack 4 or 5.
                    limitedDone_ = false;
                    return true;
                }
            host.Tap(exc->closeButton->GetTransform(), "close the limited-time gifts");
            limitedDone_ = true;
            return true;
        }
        if (!host.LobbySettled()) return false;
        if (!firstDone_ && Usable(menu->first_gift_button.Get())) {
            // A failed tap ends the attempt until the next battle. A successful one leaves the
            // flag false, so the button is pressed again after the window closes, for as long as
            // it stays usable and a window still opens.
            firstDone_ =
                !host.Tap(menu->first_gift_button->GetTransform(), "the first-gift button");
            // A window that does not open (nothing on offer after all) is not asked again.
            if (!gifts->firstPopup->IsShown() && !gifts->fourPopup->IsShown()) firstDone_ = true;
            return true;
        }
        if (!limitedDone_ && Usable(menu->limited_gift_button.Get())) {
            // Opened once; a pack taken opens it again for the next.
            limitedDone_ = true;
            host.Tap(menu->limited_gift_button->GetTransform(), "the limited-gift button");
            return true;
        }
        return false;
    }
    // Both buttons become worth trying again once a battle has begun.
    void BattleBegun() override { firstDone_ = limitedDone_ = false; }

  private:
    bool firstDone_ = false;
    bool limitedDone_ = false;
};

// Rank 445 places this before the errands ranked 550 and 600, since the list is sorted by
// ascending rank.
[[maybe_unused]] const bool kRegistered =
    RegisterErrand({445, "take the gift packs", [] { return std::make_unique<TakeGifts>(); }});

}  // namespace

}  // namespace app

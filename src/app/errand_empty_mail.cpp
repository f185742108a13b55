// Follows the mail dot to the mail page and claims every letter it can: free letters at once,
// the others after their rewarded video (a video that failed on this page is not asked again);
// then goes back to the map.
#include <set>

#include "app/errand.h"
#include "app/player_actions.h"
#include "app/screen_looks.h"
#include "economy/mail_cont.h"
#include "economy/mail_data_manage.h"
#include "economy/mail_layer.h"
#include "economy/mail_unit.h"
#include "engine/ui/ui_all.h"
#include "lobby/main_ui_manager.h"
#include "services/claim_row.h"
#include "services/list_detail_slide.h"
#include "services/row_list.h"

namespace app {

namespace {

class EmptyMail final : public Errand {
  public:
    bool Step(ErrandHost& host) override {
        if (!host.LobbySettled()) return false;
        MailLayer* page = MailLayer::_instence();
        MailCont* detail = MailCont::_instence();
        MailDataManage* mail = MailDataManage::_instance.Get();
        MainUIManager* menu = MainUIManager::_MainUIManager.Get();
        if (!page || !detail || !mail || !menu) return false;
        if (pending_ && mail->_save_data.size() < pendingBefore_) {
            Claimed(host, *pending_);
            pending_ = nullptr;
        }
        if (!OnPage(MenubuttonType::Men_mail)) {
            if (!Shown(menu->mailPoint) || Waiting(*page) == 0) return false;
            host.Tap(MenuButton(MenubuttonType::Men_mail), "the mail button");
            return true;
        }
        const bool detailShown =
            detail->GetTransform()->LocalPosition().x < ListDetailSlide::kWidth / 2;
        if (detailShown) return OnLetter(host, *detail, *mail);
        for (MailUnit* row : Claimable(*page)) {
            host.Tap(row->GetTransform(), "letter " + std::to_string(row->eventData->ID));
            return true;
        }
        host.Tap(MenuButton(MenubuttonType::Men_map), "the map button");
        return true;
    }
    void BattleBegun() override { refused_.clear(); }

  private:
    bool OnLetter(ErrandHost& host, MailCont& detail, MailDataManage& mail) {
        // After a claim the page returns to the list by itself.
        if (!detail._backButton->IsInteractable()) return true;
        auto letter = detail.eventData;
        if (!letter) return false;
        const size_t before = mail._save_data.size();
        const std::string what = "claim on letter " + std::to_string(letter->ID);
        if (Usable(detail._freeButton->GetGameObject())) {
            host.Tap(detail._freeButton->GetTransform(), what);
        } else if (!Usable(detail._confirmButton->GetGameObject()) ||
                   !host.TapVideo(detail._confirmButton->GetTransform(), what)) {
            refused_.insert(letter->ID);
            pending_ = nullptr;
            host.Tap(detail._backButton->GetTransform(), "back on the letter");
            return true;
        }
        if (mail._save_data.size() < before)
            Claimed(host, *letter);
        else {
            pending_ = letter;  // a video answers later
            pendingBefore_ = before;
        }
        return true;
    }

    // Kind 1 letters are claimed after a rewarded video, the others for free.
    static void Claimed(ErrandHost& host, const DataStruct::MailStruct& letter) {
        const bool video = letter.Type == 1;
        host.Say("claimed letter " + std::to_string(letter.ID) + (video ? " by video: " : ": ") +
                 RewardsText(letter.Reward_list));
        host.Did("mail box", video ? "claim a letter by video" : "claim a free letter");
    }

    // Letters the page would list that were not given up on this visit.
    int Waiting(MailLayer& page) const {
        int n = 0;
        MailDataManage* mail = MailDataManage::_instance.Get();
        for (int64_t id : page.ShownLetters())
            if (auto row = mail->GetMailData(id); row && !refused_.count(row->ID)) ++n;
        return n;
    }

    std::vector<MailUnit*> Claimable(MailLayer& page) {
        std::vector<MailUnit*> out;
        if (!page._scollParent) return out;
        for (int i = 0; i < page._scollParent->Count(); ++i)
            if (MailUnit* row = page._scollParent->Unit<MailUnit>(i))
                if (row->eventData && !refused_.count(row->eventData->ID)) out.push_back(row);
        return out;
    }

    std::set<int> refused_;  // letters whose video failed on this visit
    std::shared_ptr<DataStruct::MailStruct> pending_;
    size_t pendingBefore_ = 0;
};

[[maybe_unused]] const bool kRegistered =
    RegisterErrand({470, "empty the mail box", [] { return std::make_unique<EmptyMail>(); }});
[[maybe_unused]] const bool kActions =
    RegisterActions({{"mail box", "claim a free letter"}, {"mail box", "claim a letter by video"}});

}  // namespace

}  // namespace app

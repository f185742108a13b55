/*
 * Builds and fills one page of the pack window and keeps its countdown running. SetData stores the
 * pack id and page index, sets title, rows and dots, then schedules StartUpdataTime, which starts
 * the once-a-second UpdataTime loop. The buttons hold no window logic: both go to GiftContoler's
 * shared instance, which closes the window or takes the pack named by giftID.
 */
#include "economy/gift_four_unit.h"

#include "data/read_gift_pakage_data.h"
#include "economy/gift_contoler.h"
#include "economy/gift_pakage_data_manager.h"
#include "economy/gift_scorll_rect.h"
#include "lobby/lobby_widgets.h"

using namespace LobbyWidgets;

GiftFourUnit* GiftFourUnit::Build(const std::string& name, engine::Transform* parent) {
    auto* root = Rect(name, parent, {900, 1200});
    auto* u = root->AddComponent<GiftFourUnit>();
    u->thisLayer = root;
    u->titleImage = StillImage("titleImage", root->GetTransform(), {700, 140}, {0, 500});
    u->title = Label("title", root->GetTransform(), {600, 100}, {0, 500});
    u->closeButton = ButtonWidget("closeButton", root->GetTransform(), {100, 100}, {400, 560});
    auto* rows = Rect("giftUnitParent", root->GetTransform(), {700, 600}, {0, 80});
    u->giftUnitParent = rows->GetTransform();
    // Four rows, 150 apart, at heights 225, 75, -75 and -225, centred on their parent.
    for (int i = 0; i < 4; ++i)
        u->giftUnitList.emplace_back(GiftUnit::Build("GiftUnit" + std::to_string(i),
                                                     rows->GetTransform(), 225.0f - 150 * i));
    u->timeText = Label("timeText", root->GetTransform(), {600, 60}, {0, -300});
    for (int i = 0; i < 3; ++i) {
        auto* dot = StillImage("page" + std::to_string(i), root->GetTransform(), {30, 30},
                               {-60.0f + 60 * i, -380});
        u->pageImage.emplace_back(dot);
    }
    u->buyButton = ButtonWidget("buyButton", root->GetTransform(), {360, 120}, {0, -480});
    u->sp_titleFirst = engine::Sprite::Load("UI/Gift/sp_titleFirst");
    u->sp_titleExc = engine::Sprite::Load("UI/Gift/sp_titleExc");
    return u;
}

void GiftFourUnit::Start() {
    if (buyButton) buyButton->OnClick().Subscribe([this] { BuyButton(); }, this);
    if (closeButton)
        closeButton->OnClick().Subscribe(
            [] {
                // The controller is looked up at the click, so a page without one ignores the tap.
                if (GiftContoler* c = GiftContoler::_instence.Get()) c->CloseFourExpess();
            },
            this);
}

void GiftFourUnit::BuyButton() {
    if (GiftContoler* c = GiftContoler::_instence.Get()) c->TakeFourPack(this);
}

void GiftFourUnit::SetData(int giftId, int page) {
    // Both fields are set before anything below: the dots compare against index, and the countdown
    // and TakeFourPack read giftID.
    giftID = giftId;
    index = page;
    const char* name = nullptr;
    switch (giftId) {
        case 1:
            name = "豪华首充";
            break;
        case 3:
            name = "特惠礼包";
            break;
        case 4:
            name = "超值礼包";
            break;
        case 5:
            name = "王冠礼包";
            break;
        // An id without a name here, such as 2, leaves the earlier title and picture in place.
        default:
            break;
    }
    if (name) {
        if (title) title->SetText(name);
        if (titleImage) titleImage->SetSprite(giftId == 1 ? sp_titleFirst : sp_titleExc);
    }
    if (ReadGiftPakageData::_instence) {
        const auto& items = ReadGiftPakageData::_instence->GetStructData(giftId)->GiftRewardList;
        for (size_t i = 0; i < items.size() && i < giftUnitList.size(); ++i)
            if (giftUnitList[i]) giftUnitList[i]->SetData(items[i]);
    }
    // Pack 1 counts as a single page and so shows no dots. With two offers and index 1, dots 0 and
    // 1 appear, dot 1 in pageYes, and dot 2 is hidden.
    const int n = giftId == 1 ? 1 : GiftScorllRect::OfferCount();
    for (size_t i = 0; i < pageImage.size(); ++i) {
        engine::Image* dot = pageImage[i].Get();
        if (!dot) continue;
        const bool shown = n >= 2 && static_cast<int>(i) < n && n <= 3;
        dot->GetGameObject()->SetActive(shown);
        if (shown) dot->SetColor(static_cast<int>(i) == index ? pageYes : pageNo);
    }
    // Dropping the pending call first means that several SetData calls within half a second lead
    // to one start. The string has to match the method name registered in the header.
    CancelInvoke("StartUpdataTime");
    Invoke("StartUpdataTime", 0.5f);
}

// Stops the running loop before starting another, so a refilled page keeps one countdown.
void GiftFourUnit::StartUpdataTime() {
    StopCoroutine("UpdataTime");
    StartCoroutine("UpdataTime", UpdataTime());
}

engine::Routine GiftFourUnit::UpdataTime() {
    for (;;) {
        // Reads giftID on every pass, so a loop still running after SetData already shows the new
        // pack. It only reads the pack's dates and does not evaluate the offer, unlike
        // GiftContoler's countdown.
        if (GiftPakageDataManager* gifts = GiftPakageDataManager::_instence.Get())
            if (timeText)
                timeText->SetText(GiftContoler::TimeStr(
                    gifts->_sava_data.GetGiftDataByID(giftID)->RemainingTime()));
        co_await engine::WaitForSeconds{1.0f};
    }
}

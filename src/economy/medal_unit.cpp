/*
 * Trades medals for diamonds, one offer per row, and shows whether the offer can still be taken.
 * SetData turns a row index into the offer's number, price and gain and sets the button to match.
 * A press goes through OnExchangeButton, which checks everything again because the balance or the
 * day's state may have changed since the row was drawn. The day's taken flags live in
 * ChallengeStageManage and the balances in PlayerDataManage, so the row itself keeps no record of
 * a trade.
 */
#include "economy/medal_unit.h"

#include "data/analytics_relay.h"
#include "data/player_data_manage.h"
#include "data/read_text_config.h"
#include "economy/change_dimons_pop.h"
#include "economy/get_reward_group.h"
#include "engine/log/debug.h"
#include "engine/ui/button.h"
#include "lobby/challenge_layer.h"
#include "lobby/challenge_stage_manage.h"
#include "services/audio_manager.h"
#include "services/ui_data_manger.h"

namespace {
// Takes the offer number 1 to 4, not the row index. A missing manager or an unknown number counts
// as taken, so nothing can be traded in doubt.
bool TakenToday(int index) {
    ChallengeStageManage* c = ChallengeStageManage::_instance.Get();
    if (!c) return true;
    const auto& s = c->_save_data;
    switch (index) {
        case 1:
            return s._is_item_1;
        case 2:
            return s._is_item_2;
        case 3:
            return s._is_item_3;
        case 4:
            return s._is_item_4;
        default:
            return true;
    }
}
}  // namespace

void medalUnit::Start() {
    if (!exchangeButton) return;
    if (UIDataManger* ui = UIDataManger::_UIDataManger.Get())
        ui->AddTriggersListenerLight(exchangeButton.Get(), false);
    engine::Ref<medalUnit> self(this);
    if (auto* b = exchangeButton->GetComponent<engine::Button>())
        b->OnClick().Subscribe(
            [self] {
                if (self) self->OnExchangeButton();
            },
            this);
}

void medalUnit::SetData(int i) {
    if (tomorrowText && ReadTextConfig::_instance)
        tomorrowText->SetText(ReadTextConfig::_instance->GetTextLanguage("UI", "Tomorrow"));
    // An index outside 0 to 3 leaves the row's offer and button untouched; the failure path of
    // OnExchangeButton relies on this when index is still 0 and it passes -1.
    if (i < 0 || i > 3) return;
    // Row 2 becomes offer 3: 240 medals for 30 diamonds.
    index = i + 1;
    dimonsNumber = kDiamonds[i];
    medal = kMedals[i];
    if (dimondsText)
        dimondsText->SetText(UIDataManger::UnitConversion(static_cast<float>(dimonsNumber)));
    if (exchangeMedalText)
        exchangeMedalText->SetText(UIDataManger::UnitConversion(static_cast<float>(medal)));
    auto* button = exchangeButton ? exchangeButton->GetComponent<engine::Button>() : nullptr;
    if (TakenToday(index)) {
        if (button) button->SetInteractable(false);
        if (exchangeButton) exchangeButton->SetActive(false);
        if (Is_exchange) Is_exchange->SetActive(true);
        return;
    }
    // Without a profile the balance reads 0, which is below the lowest price of 20, so the button
    // is shown as not affordable.
    const int64_t m =
        PlayerDataManage::_instance ? PlayerDataManage::_instance->GetMeritNumber() : 0;
    const bool affordable = m >= medal;
    if (button) button->SetInteractable(affordable);
    if (auto* img = exchangeButton ? exchangeButton->GetComponent<engine::Image>() : nullptr)
        img->SetSprite(std::string_view(affordable ? exchangeButtonSpYes : exchangeButtonSpNo));
    if (medalImage)
        medalImage->SetSprite(std::string_view(affordable ? medalImageYes : medalImageNo));
    if (exchangeButton) exchangeButton->SetActive(true);
    if (Is_exchange) Is_exchange->SetActive(false);
}

void medalUnit::OnExchangeButton() {
    if (AudioManager::_instance)
        AudioManager::_instance->PlayEffecctSound(EffectSoundType::SmallButton, false);
    if (UIDataManger* ui = UIDataManger::_UIDataManger.Get(); ui && exchangeButton)
        ui->ButtonScale(exchangeButton.Get());
    PlayerDataManage* p = PlayerDataManage::_instance.Get();
    ChallengeStageManage* c = ChallengeStageManage::_instance.Get();
    // The price is checked and paid before anything is granted.
    if (!p || !c || index < 1 || index > 4 || TakenToday(index) || p->GetMeritNumber() < medal ||
        !p->ChangeMeritNumber(-medal)) {
        // The payment is the last term of the condition, so medals are taken only when all the
        // checks before it have passed; a refused payment ends here too.
        engine::Debug::LogError("medalUnit: offer " + std::to_string(index) +
                                " is taken or not affordable; nothing traded");
        // Redraws the row from the current state, so a stale button stops offering the trade.
        SetData(index - 1);
        return;
    }
    c->ShopTime(index);
    p->ChangeDiamondNumber(dimonsNumber);
    const std::string event = "ChangeDiamond" + std::to_string(index);
    AnalyticsRelay::LogEvent(event, {{event, ""}});
    if (ChangeDimonsPop* pop = ChangeDimonsPop::_instence.Get()) pop->SetData();
    if (ChallengeLayer* layer = ChallengeLayer::_instence.Get()) layer->SetData();
    if (GetRewardGroup* fly = GetRewardGroup::_instence(); fly && dimondsImage)
        fly->ShowThisLayer(2, dimondsImage->GetTransform()->Position(), true);
}

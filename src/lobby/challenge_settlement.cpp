/*
 * Takes a challenge battle from its outcome to the lobby in separate calls.
 * ChallengeSettlementInterface ends the stage and shows the banner, GameOver_An then opens the
 * figures window, and SetData fills it and starts the number rolls. If the reward video is
 * granted, BetterReward_True rolls some of the same texts again to twice their figures.
 * medalnumber is read from the stage once per showing and serves both rolls.
 * CloseSettlementWin_Aim puts the panels back as they were before the banner.
 */
#include "lobby/challenge_settlement.h"

#include "battle/stage_data_manage.h"
#include "battle_ui/settlement_calls.h"
#include "data/instance_field.h"
#include "data/player_data_manage.h"
#include "data/read_text_config.h"
#include "engine/anim/animator.h"
#include "engine/ui/rect_transform.h"
#include "lobby/challenge_stage_manage.h"
#include "lobby/naval_guide_manager.h"
#include "services/ui_data_manger.h"

engine::Ref<ChallengeSettlement> ChallengeSettlement::_ChallengeSettlement;

namespace {
constexpr int kVictory = 24;
constexpr int kDefeated = 25;

StageDataManage* Stage() {
    return StageDataManage::_instance.Get();
}
void SetActive(const engine::Ref<engine::GameObject>& g, bool on) {
    if (g) g->SetActive(on);
}
}  // namespace

void ChallengeSettlement::Awake() {
    InstanceField::Publish(_ChallengeSettlement, this);
}

void ChallengeSettlement::OnDestroy() {
    InstanceField::Clear(_ChallengeSettlement, this);
}

engine::Animator* ChallengeSettlement::Anim() const {
    return GetComponent<engine::Animator>();
}

// Names one roll from each batch: exp is started by SettlementData, coin_up by BetterReward_True.
bool ChallengeSettlement::RollEndStopsCount(RollType type) const {
    return type == RollType::exp || type == RollType::coin_up;
}

// Runs for both medal rolls, the first one and the doubled one, and sets the text back to the 300
// x 110 that Build gave it. Other roll types keep their size.
void ChallengeSettlement::OnRollStarted(const Roll& roll) {
    if (roll.rollType != RollType::medal && roll.rollType != RollType::medal_up) return;
    if (auto* rt = medal_Text ? engine::RectTransform::Of(medal_Text->GetGameObject()) : nullptr)
        rt->SetSizeDelta({300, 110});
}

void ChallengeSettlement::ChallengeSettlementInterface(SettlementType state) {
    UIDataManger* ui = UIDataManger::_UIDataManger.Get();
    // The game state doubles as the once-only guard. The first call sets Waiting, so a second call
    // returns before StageOver and ReduceTime, and one defeat cannot spend two attempts. Without a
    // UIDataManger there is no such guard and the call runs through.
    if (ui && ui->gameState == GameState::Waiting) return;
    if (ui) ui->gameState = GameState::Waiting;
    // Must be stored before SettlementTip below, which picks its words from this field and not
    // from the parameter.
    settlementState = state;
    if (StageDataManage* s = Stage()) s->StageOver();
    const bool win = state == SettlementType::victory;
    SettlementCalls::PlayEffectSound(win ? kVictory : kDefeated, false);
    if (settlement_Image)
        settlement_Image->SetSprite(
            std::string_view(win ? "UI/Settlement/victory" : "UI/Settlement/defeat"));
    // ReduceTime also saves the progress. With one attempt left, this call brings the count to 0
    // and closes the mode.
    if (!win)
        if (ChallengeStageManage* c = ChallengeStageManage::_instance.Get()) c->ReduceTime();
    SettlementTip();
    SetActive(GameOver_Plane, true);
    SettlementCalls::HideBattleCoinAndEndBar();
    if (auto* a = Anim()) {
        a->Play("None", 2, 0);
        a->Play("OpenOverWin", 5, 0);
    }
}

// Finds the text by its object name, which has to match the one Build gives the banner's label. If
// the label or the text table is absent, the old words stay.
void ChallengeSettlement::SettlementTip() {
    engine::Transform* t = GameOver_Plane ? GameOver_Plane->GetTransform()->Find("文本") : nullptr;
    auto* text = t ? t->GetGameObject()->GetComponent<engine::Text>() : nullptr;
    if (!text || !ReadTextConfig::_instance) return;
    text->SetText(ReadTextConfig::_instance->GetTextLanguage(
        "UI", settlementState == SettlementType::defeat ? "OverFail" : "OverSucceed"));
}

void ChallengeSettlement::GameOver_An() {
    SetActive(ChallengeSettlement_Plane, true);
    if (auto* a = Anim()) {
        a->Play("OpenChallengeSettlementWin", 11, 0);
        a->Play("MoreRewardIdel", 7, 0);
    }
    SetData();
}

void ChallengeSettlement::SetData() {
    StageDataManage* s = Stage();
    // Read before SettlementData, which rolls the medals from this field. BetterReward_True later
    // doubles the same stored number: 30 medals roll to 30 here and to 60 there.
    medalnumber = s ? s->GetMeritNumber() : 0;
    SettlementData();
    InitStreamer(Better_Reward.Get());
    const bool ready = PlayerDataManage::_instance && PlayerDataManage::_instance->Getis_need_AD();
    SetActive(Better_Reward, ready);
}

void ChallengeSettlement::SettlementData() {
    StartCountSound();
    StageDataManage* s = Stage();
    if (!s) return;
    StartRoll(RollType::saves, save_Text, s->GetRescueNumber());
    StartRoll(RollType::survivals, survivals_Text, s->GetSurvivorsNumber());
    StartRoll(RollType::boss, killboss_Text, s->GetKillBOSS());
    StartRoll(RollType::coin, coin_Text, s->GetGoldNumber());
    StartRoll(RollType::getcoin, getcoin_Text, SettlementCalls::GameingCoin());
    StartRoll(RollType::exp, exp_Text, s->GetExpNumber());
    StartRoll(RollType::medal, medal_Text, medalnumber);
}

void ChallengeSettlement::BetterReward() {
    // Nothing is doubled here: the doubling sits in the callback handed to AskBetterReward along
    // with the video request.
    AskBetterReward(SettlementCalls::RequestBetterRewardVideo, [this] { BetterReward_True(); });
}

// Swaps the button for the gray mask first, so the offer cannot be pressed again during the
// doubled rolls. Coins, experience, battle coins and medals double; rescues, survivors and boss
// kills keep their first figures.
void ChallengeSettlement::BetterReward_True() {
    SetActive(Gray_Mask, true);
    SetActive(Better_Reward, false);
    StageDataManage* s = Stage();
    if (!s) return;
    s->StageOverByChallenge();
    StartCountSound();
    StartRoll(RollType::coin_up, coin_Text, 2 * s->GetGoldNumber());
    // Widened before the multiplication so the product is formed in 64 bits: 1,500,000,000 doubles
    // to 3,000,000,000, which is past the 2,147,483,647 a 32-bit int can hold.
    StartRoll(RollType::exp_up, exp_Text, 2 * static_cast<int64_t>(s->GetExpNumber()));
    StartRoll(RollType::getcoin_up, getcoin_Text, 2 * SettlementCalls::GameingCoin());
    StartRoll(RollType::medal_up, medal_Text, 2 * medalnumber);
}

void ChallengeSettlement::Back() {
    if (NavalGuideManager* guide = NavalGuideManager::_inctence.Get()) guide->StartGuide(4);
    LeaveToLobby(BackButton.Get());
}

// Undoes what a showing changed, including the swap of button and mask. The button is left active
// here, but SetData decides again at the next showing whether it appears.
void ChallengeSettlement::CloseSettlementWin_Aim() {
    is_LookAD = false;
    SetActive(Gray_Mask, false);
    SetActive(Better_Reward, true);
    SetActive(ChallengeSettlement_Plane, false);
    SetActive(GameOver_Plane, false);
    StopCountSound();
}

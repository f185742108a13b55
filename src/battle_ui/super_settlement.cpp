/*
 * Runs the result window of a special stage, from the victory banner to the way back to the lobby.
 * SurperSettlementInterface opens the window; GameOver_An then copies the stage's figures into
 * SuperSettlementData, resets the widgets and starts the number rolls and the PlayProgress
 * coroutine. PlayProgress fills the star segments one by one, sends a DiamMove flight for each
 * star earned and finally shows the buttons. The coroutines and the doubled reward read that
 * shared snapshot, so it has to be filled before they start.
 */
#include "battle_ui/super_settlement.h"

#include <algorithm>
#include <cmath>

#include "battle/stage_data_manage.h"
#include "battle_ui/battle_ui_services.h"
#include "battle_ui/settlement_calls.h"
#include "data/instance_field.h"
#include "data/player_data_manage.h"
#include "data/read_special_stage_data.h"
#include "data/read_text_config.h"
#include "engine/anim/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "services/ui_data_manger.h"

engine::Ref<SuperSettlement> SuperSettlement::_SuperSettlement;

namespace {

constexpr int kVictory = 24;
constexpr int kGetStarComplated = 67;
constexpr int kSmallButton = 27;

StageDataManage* Stage() {
    return StageDataManage::_instance.Get();
}

// A null root or a path that isn't found both give null, so callers can chain lookups and test
// just the result.
engine::GameObject* Child(const engine::GameObject* root, std::string_view path) {
    if (!root) return nullptr;
    engine::Transform* t = root->GetTransform()->Find(path);
    return t ? t->GetGameObject() : nullptr;
}

void SetActive(const engine::Ref<engine::GameObject>& g, bool on) {
    if (g) g->SetActive(on);
}

void SetText(const engine::Ref<engine::Text>& t, const std::string& s) {
    if (t) t->SetText(s);
}

// Falls back to the key itself when the text config isn't loaded, so a label shows something
// readable instead of staying empty.
std::string Text(const std::string& key) {
    return ReadTextConfig::_instance ? ReadTextConfig::_instance->GetTextLanguage("UI", key) : key;
}

// Splits 0xRRGGBB into bytes and scales them to 0..1 with full alpha: 0xF7B352 gives 247, 179, 82,
// or about 0.97, 0.70, 0.32.
engine::Color Hex(unsigned rgb) {
    return engine::Color(static_cast<float>((rgb >> 16) & 0xFF) / 255.0f,
                         static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
                         static_cast<float>(rgb & 0xFF) / 255.0f, 1);
}

}  // namespace

void SuperSettlement::Awake() {
    InstanceField::Publish(_SuperSettlement, this);
    public_color = Hex(0xF7B352);
    new_color = Hex(0x6CC0BE);
}

void SuperSettlement::OnDestroy() {
    InstanceField::Clear(_SuperSettlement, this);
}

// Measures the full size of a star fill once, from the first segment, and applies it to all of
// them. It has to happen before GameOver_An sets the widths to 0; measuring again on a later
// enable would take a shrunken bar for the full width.
void SuperSettlement::OnEnable() {
    if (first_enabled_) return;
    first_enabled_ = true;
    if (!progress_bar.empty())
        if (auto* rt = engine::RectTransform::Of(Child(progress_bar[0].Get(), "填充图"))) {
            progress_bar_width = rt->SizeDelta().x;
            progress_bar_height = rt->SizeDelta().y;
        }
}

engine::Animator* SuperSettlement::Anim() const {
    return GetComponent<engine::Animator>();
}

// GameOver_An starts one exp roll and BetterReward_True one exp_up roll, so each batch of rolls
// contains exactly one type accepted here.
bool SuperSettlement::RollEndStopsCount(RollType type) const {
    return type == RollType::exp || type == RollType::exp_up;
}

// The Waiting state doubles as a latch: a second call while it is set returns before the sound or
// animation can start again. Without a UIDataManger there is no latch and the window simply opens.
void SuperSettlement::SurperSettlementInterface() {
    UIDataManger* ui = UIDataManger::_UIDataManger.Get();
    if (ui && ui->gameState == GameState::Waiting) return;
    if (ui) ui->gameState = GameState::Waiting;
    SetActive(GameOverWin, true);
    SettlementCalls::PlayEffectSound(kVictory, false);
    SettlementCalls::HideBattleCoinAndEndBar();
    if (GameOverWin)
        if (auto* t = Child(GameOverWin.Get(), "文本"))
            if (auto* text = t->GetComponent<engine::Text>()) text->SetText(Text("OverSucceed"));
    if (auto* a = Anim()) {
        // Layer 6 is put back to None first because GameOver_An plays the panel's state on that
        // layer; otherwise a state left from an earlier showing could run along with the opening
        // on layer 5.
        a->Play("None", 6, 0);
        a->Play("OpenOverWin", 5, 0);
    }
}

// Type 2 counts bosses and other values count monsters; the choice decides the kill figure and the
// stored best score together. The label changes only for 1 and 2.
void SuperSettlement::GameOver_An(int type) {
    if (type == 1) SetText(kill_text, Text("Kill2"));
    if (type == 2) SetText(kill_text, Text("KillBoss"));
    if (auto* a = Anim()) a->Play("SuperSettlement", 6, 0);

    InitSuperSettlementData d;
    if (StageDataManage* s = Stage()) {
        d.kills = type == 2 ? s->GetKillBOSS() : s->GetKillNumber();
        d.is_newrecord = s->is_new_score;
        d.goldnumber = s->GetGoldNumber();
        d.expnumber = s->GetExpNumber();
        int sum = 0;
        // Stores running totals, not single rewards: {5, 10, 20} becomes {5, 15, 35}, so the
        // diamond for star i can show its total by index alone.
        for (int r : s->GetReward()) d.diamnumber.push_back(sum += r);
        d.now_score = s->GetScore();
        // Without a stage record the thresholds stay empty. PlayProgress then counts no stars,
        // gets a target width of 0 and goes straight to the end buttons.
        if (ReadSpecialStageData::_instance)
            if (auto rec = ReadSpecialStageData::_instance->GetStructData(s->_stage_now_id))
                d.Score_standard = rec->_Star_List;
    }
    if (PlayerDataManage* p = PlayerDataManage::_instance.Get())
        d.highestScore = type == 2 ? p->_save_data.specialStage_boss_number
                                   : p->_save_data.specialStage_monster_number;
    SuperSettlementData = d;

    // Undoes the previous run: PlayProgress leaves the fills widened and the disks of earned stars
    // on the second sprite.
    for (auto& seg : progress_bar) {
        if (auto* rt = engine::RectTransform::Of(Child(seg.Get(), "填充图")))
            rt->SetSizeDelta({0, progress_bar_height});
        if (auto* disk = Child(seg.Get(), "底图"))
            if (auto* img = disk->GetComponent<engine::Image>())
                img->SetSprite(std::string_view("UI/Settlement/进度阶段圆盘1"));
    }
    SetActive(restart_button, false);
    SetActive(backhome_button, false);
    SetActive(Gray_Mask, false);
    SetActive(Better_Reward, false);
    SetActive(settlement_plane, true);
    SetText(diam_text, "×0");

    StartCountSound();
    StartRoll(RollType::kills, killNumber, d.kills);
    StartRoll(RollType::coin, coin_text, d.goldnumber);
    StartRoll(RollType::exp, exp_text, d.expnumber);
    StartRoll(RollType::getcoin, getcoin_text, SettlementCalls::GameingCoin());

    SetText(historyscore, std::to_string(d.highestScore));
    if (historyscore) historyscore->SetColor(d.is_newrecord ? new_color : public_color);
    SetActive(new_Record, d.is_newrecord);

    // PlayProgress increments before it reads, so starting from 0 makes its first pass number 1
    // and its first segment index 0.
    times = 0;
    StartCoroutine("PlayProgress", PlayProgress());
    InitStreamer(Better_Reward.Get());
}

// Each pass handles one segment. With thresholds {100, 200, 300} and a score of 250, two stars are
// earned: passes 1 and 2 fill completely, and pass 3 fills (250 - 200) / (300 - 200), half the
// width, then ends. The thresholds must be ascending, because the count of those reached is also
// used as an index into them.
engine::Routine SuperSettlement::PlayProgress() {
    while (true) {
        times += 1;
        const auto& d = SuperSettlementData;
        const std::vector<int>& th = d.Score_standard;
        const int stars = static_cast<int>(
            std::count_if(th.begin(), th.end(), [&](int t) { return t <= d.now_score; }));
        const bool earns = stars >= times;
        const bool lastSegment = times == stars + 1;
        float target = progress_bar_width;
        if (lastSegment) {
            const int base = stars > 0 ? th[static_cast<size_t>(stars - 1)] : 0;
            // When no threshold is left, next equals base and the span is 0, so the check below
            // yields an empty bar instead of dividing by zero or reading past the list.
            const int next =
                static_cast<size_t>(stars) < th.size() ? th[static_cast<size_t>(stars)] : base;
            const float span = static_cast<float>(next - base);
            target =
                span > 0 ? progress_bar_width * static_cast<float>(d.now_score - base) / span : 0;
        }
        engine::GameObject* seg = times - 1 < static_cast<int>(progress_bar.size())
                                      ? progress_bar[static_cast<size_t>(times - 1)].Get()
                                      : nullptr;
        auto* fill = engine::RectTransform::Of(Child(seg, "填充图"));
        float width = 0;
        // Grows in steps of 4 until the target is reached or passed, so the final width can exceed
        // it by less than 4: a target of 130 stops at 132. A missing fill skips the loop, and its
        // waits, entirely.
        while (fill && width < target) {
            width += 4;
            fill->SetSizeDelta({width, progress_bar_height});
            co_await engine::WaitForSeconds{wait_Progress};
        }
        if (earns && seg) {
            // Runs as its own coroutine, so the next segment starts filling while the diamond is
            // still in flight. The index goes by value because times moves on meanwhile.
            StartCoroutine(DiamMove(times - 1));
            if (auto* a = seg->GetComponent<engine::Animator>()) a->Play("Start", 0, 0);
            SettlementCalls::PlayEffectSound(kGetStarComplated, false);
            if (auto* disk = Child(seg, "底图"))
                if (auto* img = disk->GetComponent<engine::Image>())
                    img->SetSprite(std::string_view("UI/Settlement/进度阶段圆盘2"));
        }
        // Ends after the partly filled segment or after the last one that exists. With all stars
        // earned there is no partial segment, so the segment count is what stops the loop.
        if (times >= static_cast<int>(progress_bar.size()) || lastSegment) {
            ShowEndButtons();
            co_return;
        }
    }
}

void SuperSettlement::ShowEndButtons() {
    SetActive(backhome_button, true);
    const auto& d = SuperSettlementData;
    const bool earned = d.goldnumber > 0 || !d.diamnumber.empty() || d.expnumber > 0;
    const bool ready = PlayerDataManage::_instance && PlayerDataManage::_instance->Getis_need_AD();
    SetActive(Better_Reward, earned && ready);
}

engine::Routine SuperSettlement::DiamMove(int index) {
    if (!Daim_An || !Daim_An_parent || progress_bar.empty() ||
        index >= static_cast<int>(progress_bar.size()))
        co_return;
    engine::Transform* parent = Daim_An_parent->GetTransform();
    engine::GameObject* copy = engine::Instantiate(Daim_An, parent);
    copy->GetTransform()->SetLocalScale({1, 1, 1});
    copy->SetActive(true);
    // The flight spans many frames, and the copy may be destroyed during a wait; the loop tests
    // this Ref instead of touching a stale pointer.
    engine::Ref<engine::GameObject> ref(copy);
    // The start: the first segment's disk position taken in segment i's frame.
    engine::Vector3 start;
    if (auto* disk = Child(progress_bar[0].Get(), "底图")) {
        engine::Transform* holder = progress_bar[static_cast<size_t>(index)]->GetTransform();
        start = parent->InverseTransformPoint(
            holder->TransformPoint(disk->GetTransform()->LocalPosition()));
    }
    // Without a target object the end equals the start, so the flight finishes on its first step
    // and the total is still updated.
    engine::Vector3 end =
        Daim_An_targe ? parent->InverseTransformPoint(Daim_An_targe->GetTransform()->Position())
                      : start;
    copy->GetTransform()->SetLocalPosition(start);
    co_await engine::WaitForSeconds{0.5f};
    while (ref) {
        engine::Transform* t = ref->GetTransform();
        // Each step covers a fifth of the remaining distance, so the flight slows down and would
        // never arrive exactly; the limit of 4 ends it. From 400 away, that takes 21 steps.
        t->SetLocalPosition(engine::Vector3::Lerp(t->LocalPosition(), end, 0.2f));
        if (engine::Vector3::Distance(t->LocalPosition(), end) < 4) {
            const auto& totals = SuperSettlementData.diamnumber;
            if (index < static_cast<int>(totals.size()))
                SetText(diam_text, "×" + std::to_string(totals[static_cast<size_t>(index)]));
            engine::Destroy(ref.Get());
            co_return;
        }
        co_await engine::WaitForSeconds{wait_Diam};
    }
}

// Only hands over the video request and a continuation; the reward itself is granted in
// BetterReward_True, when that continuation is called.
void SuperSettlement::BetterReward() {
    AskBetterReward(SettlementCalls::RequestBetterRewardVideo, [this] { BetterReward_True(); });
}

void SuperSettlement::BetterReward_True() {
    SetActive(Gray_Mask, true);
    SetActive(Better_Reward, false);
    if (StageDataManage* s = Stage()) s->SpecialReward();
    const auto& d = SuperSettlementData;
    int64_t diamonds = 0;
    if (StageDataManage* s = Stage())
        for (int r : s->GetReward()) diamonds += r;
    StartCountSound();
    StartRoll(RollType::coin_up, coin_text, 2 * d.goldnumber);
    // Widened before the multiplication, so doubling a large experience value can't overflow int.
    StartRoll(RollType::exp_up, exp_text, 2 * static_cast<int64_t>(d.expnumber));
    StartRoll(RollType::getcoin_up, getcoin_text, 2 * SettlementCalls::GameingCoin());
    StartRoll(RollType::diam_up, diam_text, 2 * diamonds);
}

void SuperSettlement::BackHome() {
    SetActive(GameOverWin, false);
    LeaveToLobby(backhome_button.Get());
}

void SuperSettlement::OpenRank() {
    SettlementCalls::PlayEffectSound(kSmallButton, false);
    SettlementCalls::ButtonScale(rank_button.Get());
}

// Stops the counting sound as well, since the window can close while numbers are still rolling and
// the sound would otherwise outlast it.
void SuperSettlement::CloseSuperSettlementWin_Aim() {
    SetActive(settlement_plane, false);
    SetActive(GameOverWin, false);
    StopCountSound();
}

/*
 * Runs the end-of-battle screen from the first victory or defeat call until the player leaves or
 * restarts. Open fixes the outcome in settlementType and closes the stage; GameOver_An then binds
 * the text and button fields to the matching panel and starts the counting rolls and, on a win,
 * the star bar and the conditions chain. The end of the experience roll brings up the buttons,
 * after which BetterReward can raise the totals and roll them again. Results are read from
 * StageDataManage when needed, while times, tmp_index and boxup_index keep the place of the star
 * bar, conditions and chest upgrades between steps.
 */
#include "battle_ui/settlement_ui_control.h"

#include <algorithm>
#include <cmath>

#include "battle/lobby_calls.h"
#include "battle/stage_data_manage.h"
#include "battle_ui/settlement_calls.h"
#include "data/instance_field.h"
#include "data/player_data_manage.h"
#include "data/read_chest_data.h"
#include "data/read_stage_data.h"
#include "data/read_text_config.h"
#include "engine/anim/animator.h"
#include "engine/input/follow_camera.h"
#include "engine/input/joystick.h"
#include "engine/math/random.h"
#include "engine/render/material.h"
#include "engine/scene/scene_manager.h"
#include "engine/tween/tweens.h"
#include "engine/ui/rect_transform.h"

engine::Ref<SettlementUIControl> SettlementUIControl::_SettlementUIControl;

namespace {

// Effect sounds by their number in the game's effect list.
constexpr int kVictory = 24;
// These numbers are cast straight to EffectSoundType by SettlementCalls, so they must keep step
// with that enum.
constexpr int kDefeated = 25;
constexpr int kSmallButton = 27;
constexpr int kGetStarComplated = 67;
constexpr int kBoxLevelUP = 71;

const engine::Color kConditionColor{0xDE / 255.0f, 0xE3 / 255.0f, 0xD6 / 255.0f, 1};

// Null when there is no stage manager; every caller tests the result before using it.
StageDataManage* Stage() {
    return StageDataManage::_instance.Get();
}

// Takes a null root and answers null when the path leads nowhere, so lookups can be nested without
// a test at each step. The paths are object names in the screen's hierarchy and must match them
// exactly.
engine::GameObject* Child(const engine::GameObject* root, std::string_view path) {
    if (!root) return nullptr;
    engine::Transform* t = root->GetTransform()->Find(path);
    return t ? t->GetGameObject() : nullptr;
}

template <class T>
T* ChildComp(const engine::GameObject* root, std::string_view path) {
    engine::GameObject* g = Child(root, path);
    return g ? g->GetComponent<T>() : nullptr;
}

engine::Animator* AnimOf(const engine::GameObject* g) {
    return g ? g->GetComponent<engine::Animator>() : nullptr;
}

void SetActive(const engine::Ref<engine::GameObject>& g, bool on) {
    if (g) g->SetActive(on);
}

std::string BoxSprite(int rank) {
    return "UI/Box/" + std::to_string(rank);
}

// Gives 0 when the chest table or the id is missing, and BoxSprite then asks for "UI/Box/0".
int ChestRank(int chest_id) {
    if (!ReadChestData::_instance) return 0;
    auto c = ReadChestData::_instance->GetStructData(chest_id);
    return c ? c->Rank : 0;
}

// Without the text table the key itself is shown, for example "OverFail".
std::string Text(const std::string& key) {
    return ReadTextConfig::_instance ? ReadTextConfig::_instance->GetTextLanguage("UI", key) : key;
}

}  // namespace

void SettlementUIControl::Awake() {
    InstanceField::Publish(_SettlementUIControl, this);
}

void SettlementUIControl::OnDestroy() {
    InstanceField::Clear(_SettlementUIControl, this);
}

void SettlementUIControl::OnEnable() {
    if (first_enabled_) return;
    // A later enable must not repeat this setup: Init may have shrunk the fills that are measured
    // here, and settlementType back at none would let Open run twice for one battle.
    first_enabled_ = true;
    settlementType = SettlementType::none;
    // The first segment's fill gives the size for all segments. It has to be read before Init sets
    // the widths to 0, because PlayProgress grows them back towards this value.
    if (!progress_bar.empty())
        if (auto* rt = engine::RectTransform::Of(Child(progress_bar[0].Get(), "填充图"))) {
            progress_bar_width = rt->SizeDelta().x;
            progress_bar_height = rt->SizeDelta().y;
        }
    if (auto* back = Child(settlement_plane_v.Get(), "奖励面板/金币奖励背景/返回按钮"))
        SettlementCalls::AddTriggersListenerLight(back);
    if (auto* back = Child(settlement_plane_d.Get(), "奖励面板/金币奖励背景/返回按钮"))
        SettlementCalls::AddTriggersListenerLight(back);
    SetActive(box_parent, true);
    for (auto& seg : progress_bar) SetActive(seg, true);
    // Scale 0 is the starting point of the scale-up tween in GameOver_An.
    for (auto* plane : {settlement_plane_v.Get(), settlement_plane_d.Get()})
        if (plane) plane->GetTransform()->SetLocalScale({0, 0, 0});
}

engine::Animator* SettlementUIControl::Anim() const {
    return GetComponent<engine::Animator>();
}

// ---- Opening --------------------------------------------------------------------------------

void SettlementUIControl::VictoryInterface() {
    Open(SettlementType::victory);
}

void SettlementUIControl::DefeatInterface() {
    Open(SettlementType::defeat);
}

void SettlementUIControl::Open(SettlementType type) {
    // One window per battle: a second end (victory racing defeat) shows nothing new.
    if (settlementType != SettlementType::none) return;
    // IsCompetent_An_center only adds the red colour and the mark, so the rows are put back to
    // plain here and the chain restarts at row 0.
    tmp_index = 0;
    for (auto& row : completionConditions) {
        if (auto* t = ChildComp<engine::Text>(row.completionConditions_obj.Get(), "数量底图/数量"))
            t->SetColor(kConditionColor);
        if (auto* mark = Child(row.completionConditions_obj.Get(), "数量底图/感叹号"))
            mark->SetActive(false);
    }
    // The free better reward belongs to the run that wins the guided first stage, which the
    // stage run marks by moving the guide from 0 to 1; a later run with the step still at 1
    // pays by video.
    const int guideBefore = BattleToLobby::GetGuidStep();
    if (auto* s = Stage()) s->StageOver();
    // A win with step 0 before StageOver and 1 after it is free; 1 and 1, or a defeat, is not. The
    // first read therefore cannot move below the StageOver call.
    guide_free_ =
        type == SettlementType::victory && guideBefore == 0 && BattleToLobby::GetGuidStep() == 1;
    settlementType = type;
    SetActive(GameOverWin, true);
    if (auto* t = ChildComp<engine::Text>(GameOver_plane.Get(), "文本"))
        t->SetText(Text(type == SettlementType::victory ? "OverSucceed" : "OverFail"));
    SettlementCalls::PlayEffectSound(type == SettlementType::victory ? kVictory : kDefeated, false);
    SettlementCalls::HideBattleCoinAndEndBar();
    if (auto* a = Anim()) {
        a->Play("None", 2, 0);
        a->Play("OpenOverWin", 5, 0);
    }
    // Recorded as 1 for a win and 2 for a defeat, with stage id 0 when there is no stage manager.
    SettlementCalls::SetLastGame(type == SettlementType::victory ? 1 : 2,
                                 Stage() ? Stage()->_stage_now_id : 0);
}

// Open must have run first, since the panel is chosen by settlementType and anything but victory
// picks the defeat one. Both panels are searched with the same child paths, so one set of fields
// serves either and the rolls need not know which is showing.
void SettlementUIControl::GameOver_An() {
    const bool win = settlementType == SettlementType::victory;
    engine::GameObject* plane = win ? settlement_plane_v.Get() : settlement_plane_d.Get();
    if (!plane) return;
    plane->SetActive(true);
    // Our clips carry timing and events only, so the panel's scale-up is a tween.
    engine::Tweens::Scale(plane->GetTransform(), 1.0f, 0.3f);
    kill_text = ChildComp<engine::Text>(plane, "等级评测背景/伤害/数量底图/数量");
    save_text = ChildComp<engine::Text>(plane, "等级评测背景/存储/数量底图/数量");
    survivals_text = ChildComp<engine::Text>(plane, "等级评测背景/生存/数量底图/数量");
    boss_text = ChildComp<engine::Text>(plane, "等级评测背景/Boss/数量底图/数量");
    coin_text = ChildComp<engine::Text>(plane, "奖励面板/金币奖励背景/得到金币数量");
    getcoin_text = ChildComp<engine::Text>(plane, "奖励面板/金币奖励背景/场景中得到的金币");
    exp_text = ChildComp<engine::Text>(plane, "奖励面板/金币奖励背景/经验奖励数量");
    Better_Reward = Child(plane, "奖励面板/金币奖励背景/更多奖励");
    Gray_Mask = Child(plane, "奖励面板/金币奖励背景/灰色按钮");
    BackButton = Child(plane, "奖励面板/金币奖励背景/返回按钮");
    if (!win) Restart_button = Child(plane, "奖励面板/金币奖励背景/重新开始");
    if (win) Init();
    InitStreamer(Better_Reward.Get());
    SetActive(boxUp_tip, false);
    SettlementData();
    if (auto* a = Anim()) a->Play("OpenSettlementWin", 2, 0);
    // The buttons stay hidden while the numbers count; ShowEndButtons brings back the ones that
    // suit the outcome.
    SetActive(Gray_Mask, false);
    SetActive(Better_Reward, false);
    SetActive(BackButton, false);
    is_LookAD = false;
    if (auto* stick = engine::GameObject::FindObjectOfType<engine::Joystick>())
        stick->GetGameObject()->SetActive(false);
}

// ---- Rolls ----------------------------------------------------------------------------------

void SettlementUIControl::SettlementData() {
    StartCountSound();
    StageDataManage* s = Stage();
    if (!s) return;
    StartRoll(RollType::kills, kill_text, s->GetKillNumber());
    StartRoll(RollType::saves, save_text, s->GetRescueNumber());
    StartRoll(RollType::survivals, survivals_text, s->GetSurvivorsNumber());
    StartRoll(RollType::boss, boss_text, s->GetKillBOSS());
    StartRoll(RollType::coin, coin_text, s->GetGoldNumber());
    StartRoll(RollType::getcoin, getcoin_text, SettlementCalls::GameingCoin());
    StartRoll(RollType::exp, exp_text, s->GetExpNumber());
}

void SettlementUIControl::OnRollEnded(const Roll& roll) {
    // The roll started by the better reward is of type exp_up, so its end does not pass this test
    // and cannot bring a claimed reward button back.
    if (roll.rollType == RollType::exp) ShowEndButtons();
}

// Picks one of three layouts. A defeat at guide step 0 gets the restart button and no way back;
// the free win gets the reward without its ad icon, and the back button follows in
// BetterReward_True; any other ending gets the back button, with the video reward beside it when
// Getis_need_AD says so.
void SettlementUIControl::ShowEndButtons() {
    const int step = BattleToLobby::GetGuidStep();
    const bool win = settlementType == SettlementType::victory;
    if (step == 0 && !win) {
        SetActive(Restart_button, true);
    } else if (guide_free_) {
        SetActive(Better_Reward, true);
        if (auto* icon = Child(Better_Reward.Get(), "AD图标")) icon->SetActive(false);
    } else {
        SetActive(BackButton, true);
        const bool ready =
            PlayerDataManage::_instance && PlayerDataManage::_instance->Getis_need_AD();
        SetActive(Better_Reward, ready);
    }
    if (auto* a = Anim()) a->Play("MoreRewardIdel", 7, 0);
}

// ---- Star bar -------------------------------------------------------------------------------

void SettlementUIControl::Init() {
    StageDataManage* s = Stage();
    if (!s) return;
    for (auto& seg : progress_bar)
        if (auto* rt = engine::RectTransform::Of(Child(seg.Get(), "填充图")))
            rt->SetSizeDelta({0, progress_bar_height});
    const int last = s->GetLastStarNumber();
    // Counts the chests still to be placed. With last = 1 and two rewards, slot 0 is passed over,
    // slots 1 and 2 are shown and use up n, and the slots after them are hidden.
    int n = static_cast<int>(s->GetReward().size());
    const std::vector<int> stageChests = s->GetRewardList();
    boxlist_temp.clear();
    for (size_t i = 0; i < boxlist.size(); ++i) {
        engine::GameObject* slot = boxlist[i].Get();
        if (!slot) continue;
        const bool shown = last < static_cast<int>(i) + 1 && n > 0;
        if (shown) --n;
        auto* img = ChildComp<engine::Image>(slot, "宝箱");
        // The slot of a newly earned star is shown even when its chest has no picture.
        slot->SetActive(shown);
        // Shown slots are gathered in order, so boxlist_temp[k] pairs with GetReward()[k], which
        // MoreReward_An_Center relies on. The full boxlist goes by star instead, like
        // GetRewardList.
        if (shown) boxlist_temp.push_back(boxlist[i]);
        if (img) {
            // The picture stays off until the chest sent by BoxMove lands on the slot and turns it
            // on.
            img->SetEnabled(false);
            if (i < stageChests.size())
                img->SetSprite(std::string_view(BoxSprite(ChestRank(stageChests[i]))));
        }
        if (auto* fx = Child(slot, "efeect")) fx->SetActive(false);
    }
    for (size_t i = 0; i < progress_bar.size(); ++i) {
        engine::GameObject* seg = progress_bar[i].Get();
        // Segments below last start out lit; the others show their chest until PlayProgress
        // reaches them.
        const bool reached = static_cast<int>(i) < last;
        if (auto* disk = ChildComp<engine::Image>(seg, "底图"))
            disk->SetSprite(std::string_view(reached ? "UI/Settlement/进度阶段圆盘2"
                                                     : "UI/Settlement/进度阶段圆盘1"));
        if (auto* icon = ChildComp<engine::Image>(seg, "底图/填充图")) {
            if (reached)
                icon->SetSprite(std::string_view("UI/Settlement/五星"));
            else if (i < stageChests.size())
                icon->SetSprite(std::string_view(BoxSprite(ChestRank(stageChests[i]))));
        }
    }
    // Starts the conditions chain at row 0; IsCompetent_An_end starts each later row.
    if (!completionConditions.empty())
        if (auto* a = AnimOf(completionConditions[0].completionConditions_obj.Get()))
            a->Play("IsCompete", 0, 0);
    // PlayProgress raises times before using it, so 0 makes segment 1 the first to fill.
    times = 0;
    StartCoroutine("PlayProgress", PlayProgress());
}

// Fills the segments one after another, with times as the star number counted from 1. With last =
// 1 and now = 3, segment 1 only fills, segments 2 and 3 fill, light up and send their chests, and
// segment 4 fills in part and ends the run.
engine::Routine SettlementUIControl::PlayProgress() {
    while (true) {
        times += 1;
        // Fetched again each round, because the stage manager may have gone during the waits
        // below.
        StageDataManage* s = Stage();
        if (!s) co_return;
        const int now = s->GetStarNumber();
        const int last = s->GetLastStarNumber();
        const bool earns = last < times && times <= now;
        const bool lastSegment = times == now + 1;
        const float target = lastSegment ? progress_bar_width * StarProgress() : progress_bar_width;
        engine::GameObject* seg = times - 1 < static_cast<int>(progress_bar.size())
                                      ? progress_bar[times - 1].Get()
                                      : nullptr;
        auto* fill = engine::RectTransform::Of(Child(seg, "填充图"));
        float width = 0;
        // Grows by 4 a step and may overshoot by less than 4: a target of 150 takes 38 steps and
        // ends at 152. A target of 0 or a segment without a fill takes no step and no time.
        while (fill && width < target) {
            width += 4;
            fill->SetSizeDelta({width, progress_bar_height});
            co_await engine::WaitForSeconds{wait_Progress};
        }
        if (earns && seg) {
            if (auto* a = AnimOf(seg)) a->Play("Start", 0, 0);
            SettlementCalls::PlayEffectSound(kGetStarComplated, false);
            if (auto* disk = ChildComp<engine::Image>(seg, "底图"))
                disk->SetSprite(std::string_view("UI/Settlement/进度阶段圆盘2"));
            if (auto* icon = ChildComp<engine::Image>(seg, "底图/填充图"))
                icon->SetSprite(std::string_view("UI/Settlement/五星"));
            BoxMove(times);
        }
        // When every segment has been earned there is no partial one to stop at, so the size test
        // ends the loop.
        if (times >= static_cast<int>(progress_bar.size()) || lastSegment) {
            // The upgrade tip needs at least one chest shown by this run.
            if (!boxlist_temp.empty()) {
                SetActive(boxUp_tip, true);
                if (auto* a = Anim()) a->Play("BoxUp", 9, 0);
            }
            co_return;
        }
    }
}

// Gives the share of the way from the last threshold passed to the next. With thresholds 100 and
// 250, a score of 175 and k = 1, that is (175 - 100) / 150 = 0.5, so half a segment is filled.
// Past the last threshold, or without stage data, it is 0.
float SettlementUIControl::StarProgress() const {
    StageDataManage* s = Stage();
    if (!s || !ReadStageData::_instance) return 0;
    auto R = ReadStageData::_instance->GetStructData(s->_stage_now_id);
    if (!R) return 0;
    const std::vector<int>& stars = R->_Star_List;
    const int score = s->GetScore();
    const int k = StageDataManage::GetScoreNumber(score, stars);
    if (k >= static_cast<int>(stars.size())) return 0;
    if (k == 0)
        return stars[0] > 0 ? static_cast<float>(score) / static_cast<float>(stars[0]) : 1.0f;
    const float span = static_cast<float>(stars[k] - stars[k - 1]);
    // Thresholds that do not rise would give a zero or negative divisor, so the segment counts as
    // full.
    return span > 0 ? static_cast<float>(score - stars[k - 1]) / span : 1.0f;
}

void SettlementUIControl::BoxMove(int r) {
    // The flying chest is the chest this star brings, by its rank; without a picture nothing
    // flies and the slot stays as it is.
    StageDataManage* s = Stage();
    // r is a star number from 1; r - 1 indexes the segment, the slot and the chest list alike.
    if (!s || r < 1 || r > static_cast<int>(boxlist.size()) || !boxMove_obj) return;
    const std::vector<int> chests = s->GetRewardList();
    if (r - 1 >= static_cast<int>(chests.size())) return;
    auto sprite = engine::Sprite::Load(BoxSprite(ChestRank(chests[r - 1])));
    if (!sprite) return;
    engine::GameObject* seg = progress_bar[r - 1].Get();
    engine::GameObject* slot = boxlist[r - 1].Get();
    engine::GameObject* disk = Child(seg, "底图");
    if (!disk || !slot || !settlement_plane_v) return;
    engine::GameObject* copy = engine::Instantiate(boxMove_obj, settlement_plane_v->GetTransform());
    if (auto* img = ChildComp<engine::Image>(copy, "宝箱")) {
        img->SetSprite(sprite);
        img->SetEnabled(true);
    }
    engine::Transform* t = copy->GetTransform();
    // The copy is put on the segment's disk before S is read from it, since S is the start of the
    // flight.
    t->SetPosition(disk->GetTransform()->Position());
    t->SetLocalScale({0, 0, 0});
    copy->SetActive(true);
    engine::Tweens::Scale(t, 1.0f, 0.3f);
    const engine::Vector3 S = t->Position();
    const engine::Vector3 T = slot->GetTransform()->Position();
    const engine::Vector3 C{std::fabs(S.x - T.x) + S.x, S.y + 400, S.z};
    engine::Ref<engine::GameObject> copyRef(copy);
    engine::Ref<engine::GameObject> slotRef(slot);
    // x runs from 1 down to 0, so the curve leaves from S and arrives at T, bent upwards by C. At
    // x = 0.5 the weights of S, C and T are 0.25, 0.5 and 0.25; with S.y = T.y = 0 the chest is
    // then 200 units up.
    engine::Tweens::Value(1, 0, 0.4f,
                          [copyRef, S, C, T](float x) {
                              if (!copyRef) return;
                              copyRef->GetTransform()->SetPosition(
                                  S * (x * x) + C * (2 * x * (1 - x)) + T * ((1 - x) * (1 - x)));
                          })
        .SetTarget(copy)
        .OnComplete([copyRef, slotRef] {
            // The slot's own picture takes over as the copy is destroyed. Both handles are tested
            // because either object may be gone by the time the flight ends.
            if (slotRef)
                if (auto* img = ChildComp<engine::Image>(slotRef.Get(), "宝箱"))
                    img->SetEnabled(true);
            if (copyRef) engine::Destroy(copyRef.Get());
        });
}

// ---- Conditions -----------------------------------------------------------------------------

void SettlementUIControl::IsCompetent_An_center() {
    if (tmp_index < static_cast<int>(completionConditions.size())) {
        const auto& row = completionConditions[tmp_index];
        if (!IsCompetent(row.completionConditions_type)) {
            if (auto* t =
                    ChildComp<engine::Text>(row.completionConditions_obj.Get(), "数量底图/数量"))
                t->SetColor(engine::Color(1, 0, 0, 1));
            if (auto* mark = Child(row.completionConditions_obj.Get(), "数量底图/感叹号"))
                mark->SetActive(true);
        }
        // Moves on whether or not the row passed, so IsCompetent_An_end already finds the next row
        // in tmp_index.
        tmp_index += 1;
    }
}

// Keeps the chain going. With four rows, the ends of rows 0 to 2 start rows 1 to 3; after row 3
// tmp_index is 4, and the last row is set to "None", which stops the chain.
void SettlementUIControl::IsCompetent_An_end() {
    if (completionConditions.empty()) return;
    if (tmp_index < static_cast<int>(completionConditions.size())) {
        if (auto* a = AnimOf(completionConditions[tmp_index].completionConditions_obj.Get()))
            a->Play("IsCompete", 0, 0);
    } else if (auto* a = AnimOf(completionConditions.back().completionConditions_obj.Get())) {
        a->Play("None", 0, 0);
    }
}

bool SettlementUIControl::IsCompetent(RollType type) const {
    StageDataManage* s = Stage();
    if (!s) return false;
    const int earned = s->GetStarNumber();
    switch (type) {
        case RollType::kills:
        case RollType::boss:
            return true;
        case RollType::saves: {
            int need = 0;
            // The sum leaves out entry 0: salvation numbers 2, 3 and 5 ask for 3 + 5 = 8 rescues.
            // More than two stars pass the row whatever the count, and without stage data need
            // stays 0.
            if (ReadStageData::_instance)
                if (auto R = ReadStageData::_instance->GetStructData(s->_stage_now_id))
                    for (size_t i = 1; i < R->_time_list.size(); ++i)
                        need += R->_time_list[i]._salvation_number;
            return s->GetRescueNumber() >= need || earned > 2;
        }
        case RollType::survivals:
            return earned > 2;
        default:
            return false;
    }
}

// ---- Better reward --------------------------------------------------------------------------

void SettlementUIControl::BetterReward() {
    if (is_LookAD) return;
    if (guide_free_) {
        // Set before the reward is given, so a second press returns at the top.
        is_LookAD = true;
        BetterReward_True();
        return;
    }
    // Any ending without the reward (a failure, a refusal, the overlay giving up) frees the
    // button for another try; so does a request refused while another video waits.
    AskBetterReward(SettlementCalls::RequestBetterRewardVideo, [this] { BetterReward_True(); });
}

void SettlementUIControl::BetterReward_True() {
    if (settlementType == SettlementType::victory && !boxlist_temp.empty()) {
        boxup_index = 0;
        PlayBoxUpgrade(0);
    }
    SetActive(Gray_Mask, true);
    SetActive(Better_Reward, false);
    // Must come before gold and experience are read again below, so that the new rolls run to the
    // totals it leaves. The coins collected in battle are doubled separately by their own roll,
    // 150 becoming 300.
    if (auto* s = Stage()) s->UpReward();
    StartCountSound();
    if (guide_free_) {
        // Undoes what ShowEndButtons did for the free reward: the icon returns, and the back
        // button that was held back appears.
        if (auto* icon = Child(Better_Reward.Get(), "AD图标")) icon->SetActive(true);
        SetActive(BackButton, true);
    }
    if (auto* a = Anim()) a->Play("None", 7, 0);
    SetActive(boxUp_tip, false);
    if (auto* s = Stage()) {
        StartRoll(RollType::coin_up, coin_text, s->GetGoldNumber());
        StartRoll(RollType::exp_up, exp_text, s->GetExpNumber());
        StartRoll(RollType::getcoin_up, getcoin_text, 2 * SettlementCalls::GameingCoin());
    }
}

// The index must be below boxlist_temp.size(); both callers make sure of that before calling.
void SettlementUIControl::PlayBoxUpgrade(int index) {
    engine::GameObject* slot = boxlist_temp[index].Get();
    if (auto* a = AnimOf(Child(slot, "宝箱"))) a->Play("BoxLevelUp01", 0, 0);
    if (auto* fx = Child(slot, "efeect")) {
        fx->SetActive(true);
        if (auto* a = AnimOf(fx)) a->Play("BoxUpEfext", 0, 0);
    }
}

void SettlementUIControl::MoreReward_An_Center() {
    SettlementCalls::PlayEffectSound(kBoxLevelUP, false);
    StageDataManage* s = Stage();
    if (!s || boxup_index >= static_cast<int>(boxlist_temp.size())) return;
    // The reward list is read at this moment rather than kept from Init, so the new picture
    // follows the chest's current rank.
    const auto& reward = s->GetReward();
    if (boxup_index >= static_cast<int>(reward.size())) return;
    if (auto* img = ChildComp<engine::Image>(boxlist_temp[boxup_index].Get(), "宝箱"))
        img->SetSprite(std::string_view(BoxSprite(ChestRank(reward[boxup_index]))));
}

void SettlementUIControl::MoreReward_An_End() {
    // Chests upgrade one at a time: with two of them, the first end starts index 1 and the second
    // reaches 2 and starts nothing.
    boxup_index += 1;
    if (boxup_index < static_cast<int>(boxlist_temp.size())) PlayBoxUpgrade(boxup_index);
}

// ---- Leaving --------------------------------------------------------------------------------

void SettlementUIControl::CloseSettlementWin_Aim() {
    SetActive(settlement_plane_v, false);
    SetActive(settlement_plane_d, false);
    SetActive(GameOverWin, false);
    StopCountSound();
}

void SettlementUIControl::Back() {
    LeaveToLobby(BackButton.Get());
}

void SettlementUIControl::Restart() {
    SettlementCalls::PlayEffectSound(kSmallButton, false);
    SettlementCalls::ButtonScale(Restart_button.Get());
    // Stops the counting before the panels are hidden, so no roll goes on writing to their texts.
    StopRolls();
    SetActive(GameOverWin, false);
    SetActive(Restart_button, false);
    SetActive(settlement_plane_v, false);
    SetActive(settlement_plane_d, false);
    if (auto* s = Stage()) s->is_stage_over = false;
    // Loading the scene that is already active starts the battle over instead of going to the
    // lobby.
    SettlementCalls::InitLoad(engine::SceneManager::ActiveSceneName());
}

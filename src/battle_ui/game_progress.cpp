/*
 * Draws the battle's progress bar and the boss's health bar. Build lays out one segment per entry
 * and then picks a driver by stage type: for types 1 and 2 Update compares the score with
 * cumulative thresholds, and for others the PlayProgress coroutine follows the share the spawner
 * reports, while addCount moves on to the next segment. Once the last threshold is reached, the
 * segments give way to a score gauge. The flags is_openscore, is_RefreshBossBlood and
 * is_superGameProgress decide what Update does each frame.
 */
#include "battle_ui/game_progress.h"

#include <cmath>

#include "battle/stage_data_manage.h"
#include "battle_ui/battle_ui_services.h"
#include "battle_ui/ui_build.h"
#include "data/player_data_manage.h"
#include "enemies/enemy_spwan_manager.h"
#include "engine/anim/animator.h"
#include "engine/log/debug.h"
#include "engine/ui/ui_all.h"

engine::Ref<GameProgress> GameProgress::_GameProgress;

namespace {
using engine::GameObject;
engine::RectTransform* RT(GameObject* g) {
    return g ? engine::RectTransform::Of(g) : nullptr;
}
void SetIcon(GameObject* seg, const std::string& child, const std::string& sprite) {
    if (auto* c = UiBuild::Child(seg, child))
        if (auto* img = c->GetComponent<engine::Image>()) img->SetSprite(std::string_view(sprite));
}
// Changes the scale only, so the segment keeps the length that Build gave it through SetSizeDelta.
void SetFill(GameObject* seg, float x) {
    if (auto* f = UiBuild::Child(seg, "黄图")) f->GetTransform()->SetLocalScale({x, 1, 1});
}
int StageType() {
    return StageDataManage::_instance ? StageDataManage::_instance->_stage_type : 0;
}
}  // namespace

void GameProgress::Awake() {
    _GameProgress = this;
}

void GameProgress::OnDestroy() {
    if (_GameProgress.Get() == this) _GameProgress.Reset();
}

void GameProgress::CalculationProgress(const std::vector<DataStruct::StageTime>& stageTimes) {
    std::vector<Entry> entries;
    for (const auto& t : stageTimes) entries.push_back({t._time, t._is_boss != 0});
    Build(entries);
}

void GameProgress::Build(const std::vector<Entry>& entries) {
    // Comes before the empty check, so an empty list also removes the old segments.
    DestroyGameProgress();
    if (progress_root) progress_root->SetActive(true);
    if (entries.empty()) {
        engine::Debug::Log("关卡进度数据为空 CalculationProgress");
        return;
    }
    const bool special = StageType() == 1 || StageType() == 2;
    alllength = 600;
    game_Alltime = 0;
    for (const Entry& e : entries) {
        game_Alltime += static_cast<float>(e.time);
        // Icons take their widths out of the 600 first and the times share the rest. With widths
        // of 40 and 60, waves of 30 and 60 and a boss of 30 leave 460, split into 115, 230 and
        // 115.
        alllength -= e.is_boss ? boss_image_w : public_image_w;
    }
    float s = 0;
    float prev_x = 0;
    for (size_t i = 0; i < entries.size(); ++i) {
        const Entry& e = entries[i];
        const float a = static_cast<float>(e.time) / game_Alltime * alllength;
        const engine::PrefabRef& tmpl = special
                                            ? (e.is_boss ? diam_Big_progress : diam_small_progress)
                                            : (e.is_boss ? boss_progress : public_progress);
        if (!tmpl || !progress_parent) continue;
        GameObject* seg = engine::Instantiate(tmpl, progress_parent->GetTransform());
        if (auto* bar = UiBuild::Child(seg, "黄图")) RT(bar)->SetSizeDelta({a, height});
        RT(seg)->SetSizeDelta({a, height});
        seg->SetActive(true);
        float x = 0;
        if (special) {
            const std::string icon = e.is_boss ? "Boss图标" : "波次怪物图标";
            // The _1 sprite stays until the segment is completed; CalculationSuperprogress then
            // sets the one without the suffix.
            SetIcon(seg, icon, "UI/GameProgress/" + std::to_string(i) + "_1");
            seg->GetTransform()->SetAsFirstSibling();
            if (progress_list.empty()) {
                x = a;
            } else {
                const bool prev_boss = progress_list.back().is_boss;
                const float w = prev_boss ? boss_image_w : public_image_w;
                // Here x includes the segment's own length a, while the timed layout below leaves
                // it out.
                x = prev_x + w / (prev_boss ? 1.2f : 1.35f) + a;
            }
            prev_x = x;
        } else if (i == 0) {
            if (e.is_boss) {
                if (auto* ic = UiBuild::Child(seg, "Boss图标")) ic->SetActive(false);
                x = 110;
                s += a + 100;
            } else {
                x = 88;
                s += a + 76;
            }
        } else if (e.is_boss) {
            x = s + boss_image_w;
            s += a + boss_image_w;
        } else {
            SetIcon(seg, "波次怪物图标", airdrop_primary_sprite);
            // With lengths 115, 230 and 115 and icons of 40 and 60, the first wave sits at 88 and
            // s becomes 191, the second sits at 231 and s becomes about 450.6, and the boss lands
            // at 510.6.
            x = s + public_image_w;
            s += a + public_image_w / 1.35f;
        }
        RT(seg)->SetAnchoredPosition({x, 0});
        progress_list.push_back({seg, e.is_boss, e.time});
    }
    GameObject* arrow = UiBuild::Child(progress_parent.Get(), "箭头");
    if (!special) {
        if (arrow) arrow->SetActive(false);
        ProgressCount = 0;
        StartCoroutine("PlayProgress", PlayProgress());
    } else {
        if (arrow) arrow->SetActive(true);
        is_superGameProgress = true;
    }
}

engine::Routine GameProgress::PlayProgress() {
    if (ProgressCount >= static_cast<int>(progress_list.size())) co_return;
    // A copy, because DestroyGameProgress can clear the list while the coroutine waits; the Ref
    // inside then tells whether the object still exists.
    ProgressStruct seg = progress_list[static_cast<size_t>(ProgressCount)];
    GameObject* obj = seg.obj.Get();
    if (seg.is_boss) {
        SetFill(obj, 1);
        SetIcon(obj, "Boss图标", boss_sprite);
        SetIcon(obj, "空投小图标", airdrop_replace_sprite);
    } else {
        SetIcon(obj, "波次怪物图标", ProgressCount == 0 ? public_sprite : airdrop_replace_sprite);
        SetFill(obj, 1);
    }
    while (true) {
        co_await engine::WaitForSeconds{0.02f};
        // Without a spawner the share counts as 0, so the segment fills and the coroutine ends. A
        // share of 0.25 draws the bar at 0.75.
        const float left =
            EnemySpwanManager::_instance ? EnemySpwanManager::_instance->GetPeoplePro() : 0.0f;
        if (seg.obj) SetFill(seg.obj.Get(), 1 - left);
        if (left == 0) co_return;
    }
}

void GameProgress::addCount() {
    // Stops the old run first so that it doesn't keep polling beside the new one; past the last
    // segment nothing is started.
    StopCoroutine("PlayProgress");
    ++ProgressCount;
    if (ProgressCount < static_cast<int>(progress_list.size()))
        StartCoroutine("PlayProgress", PlayProgress());
}

// Takes running totals and subtracts neighbours to get segment lengths: 100, 300, 600 become 100,
// 200, 300, the third marked as boss. The stage type must be set already, as Build reads it to
// choose the layout.
void GameProgress::InitSuperProgress(const std::vector<int>& pro_list) {
    superGameProgressdata = pro_list;
    std::vector<Entry> entries;
    for (size_t k = 0; k < pro_list.size(); ++k)
        entries.push_back({k == 0 ? pro_list[0] : pro_list[k] - pro_list[k - 1], k == 2});
    wavenumber = 0;
    Build(entries);
}

// Only hides the bar; the similarly named InitBossBlood shows it.
void GameProgress::InitBossBoold() {
    if (BossBlood) BossBlood->SetActive(false);
}

void GameProgress::InitBossBlood() {
    is_RefreshBossBlood = true;
    if (BossBlood) BossBlood->SetActive(true);
    StartBossTipAnim();
    StartCoroutine("BossBoolMove", BossBoolMove());
}

void GameProgress::StartBossTipAnim() {
    StartCoroutine("BossTipAnim", BossTipAnim());
}

engine::Routine GameProgress::BossTipAnim() {
    if (gaming_anim) gaming_anim->Play("Boss", 0, 0);
    co_await engine::WaitForSeconds{3};
    if (gaming_anim) gaming_anim->Play("None", 0);
}

engine::Routine GameProgress::BossBoolMove() {
    GameObject* fill = UiBuild::Child(BossBlood.Get(), "黄图");
    if (!fill) co_return;
    engine::Vector2 size{0, 42};
    RT(fill)->SetSizeDelta(size);
    while (true) {
        co_await engine::WaitForSeconds{0.02f};
        if (!BossBlood) co_return;
        // Each step closes a tenth of the gap, which would never quite reach zero, hence the
        // cut-off at 5. A length of 600 goes 60, 114, 162.6 and ends after 46 steps.
        size.x += (boss_Bloodlength - size.x) * 0.1f;
        if (std::abs(boss_Bloodlength - size.x) < 5) {
            if (boss_iamge) engine::Destroy(boss_iamge.Get());
            RT(fill)->SetSizeDelta({boss_Bloodlength, 42});
            co_return;
        }
        RT(fill)->SetSizeDelta(size);
    }
}

void GameProgress::StartBossDiaplay() {
    StartCoroutine("BossDiaplay", BossDiaplay());
}

// Flies the boss picture to the bar's icon, and only on arrival shows the bar and lets it grow.
// BossBoolMove destroys the picture at its end.
engine::Routine GameProgress::BossDiaplay() {
    StartBossTipAnim();
    GameObject* target = UiBuild::Child(BossBlood.Get(), "Boss图标");
    if (!target) co_return;
    while (true) {
        co_await engine::WaitForSeconds{0.016f};
        GameObject* pic = boss_iamge.Get();
        if (!pic || !target) co_return;
        engine::Transform* t = pic->GetTransform();
        const engine::Vector3 to = target->GetTransform()->Position();
        t->SetPosition(engine::Vector3::Lerp(t->Position(), to, 0.08f));
        if ((to - t->Position()).Magnitude() < 2) {
            t->SetPosition(to);
            is_RefreshBossBlood = true;
            if (BossBlood) BossBlood->SetActive(true);
            StartCoroutine("BossBoolMove", BossBoolMove());
            co_return;
        }
    }
}

void GameProgress::DestroyGameProgress() {
    for (const auto& p : progress_list)
        if (p.obj) engine::Destroy(p.obj.Get());
    progress_list.clear();
}

void GameProgress::CloseScore() {
    is_openscore = false;
    if (super_scoreProgress) super_scoreProgress->SetActive(false);
    if (own_anim) own_anim->Play("None", 8);
}

// Type 2 stages score 500 per boss, so three make 1500; other types count one per kill. Best uses
// the same units, which keeps the two comparable.
int GameProgress::Score() const {
    auto* stage = StageDataManage::_instance.Get();
    if (!stage) return 0;
    return stage->_stage_type == 2 ? stage->GetKillBOSS() * 500 : stage->GetKillNumber();
}

int GameProgress::Best() const {
    auto* p = PlayerDataManage::_instance.Get();
    if (!p) return 0;
    return StageType() == 2 ? p->_save_data.specialStage_boss_number * 500
                            : p->_save_data.specialStage_monster_number;
}

void GameProgress::UpdataScore(int now, int best) {
    if (auto* ic = icon_image.Get())
        if (auto* img = ic->GetComponent<engine::Image>())
            img->SetSprite(std::string_view(now < best ? "UI/GameProgress/进度圆底板2"
                                                       : "UI/GameProgress/进度圆底板"));
    if (auto* f = super_ProgressFill.Get()) {
        // Above max_score the gauge stays full and Update stops refreshing it; at exactly
        // max_score it is full too, but refreshing goes on.
        if (now > max_score) {
            f->GetTransform()->SetLocalScale({1, 1, 1});
            is_openscore = false;
        } else {
            f->GetTransform()->SetLocalScale(
                {static_cast<float>(now) / static_cast<float>(max_score), 1, 1});
        }
    }
}

void GameProgress::BossBloodText() {
    auto* spawner = EnemySpwanManager::_instance.Get();
    if (!spawner || !BossBlood) return;
    const int hp = spawner->GetBossHP();
    const int max = spawner->GetBossMaxHP();
    const float ratio = max != 0 ? static_cast<float>(hp) / static_cast<float>(max) : 0.0f;
    auto* text = UiBuild::ChildText(BossBlood.Get(), "血量");
    GameObject* fill = UiBuild::Child(BossBlood.Get(), "黄图");
    // Negative health empties the bar and ends the polling; exactly 0 is drawn by the lines below
    // and polled again.
    if (ratio < 0 || hp < 0) {
        if (text) text->SetText("0");
        if (fill) fill->GetTransform()->SetLocalScale({0, 1, 1});
        is_RefreshBossBlood = false;
        return;
    }
    if (text) text->SetText(BattleUiServices::UnitConversion(hp));
    if (fill) fill->GetTransform()->SetLocalScale({ratio, 1, 1});
}

// With thresholds 100, 300, 600 and score 350, index is 2 and reached is 300, so two segments are
// full and the third, 300 long, is filled by 50 / 300. Thresholds must ascend, since index doubles
// as the current segment's position.
void GameProgress::CalculationSuperprogress(int score) {
    int index = 0;
    int reached = 0;
    for (int t : superGameProgressdata)
        if (score >= t) {
            ++index;
            reached = t;
        }
    const int remaining = score - reached;
    // wavenumber holds the count seen last, so the sound plays once per rise. A score that jumps
    // two thresholds in one frame animates only the segment at the old count.
    if (index > wavenumber) {
        BattleUiServices::PlayEffectSound("Diamond");
        if (wavenumber < static_cast<int>(progress_list.size())) {
            const auto& seg = progress_list[static_cast<size_t>(wavenumber)];
            if (auto* a = seg.obj ? seg.obj->GetComponent<engine::Animator>() : nullptr)
                a->Play(seg.is_boss ? "GameProgressTips_boss" : "GameProgressTips_public",
                        seg.is_boss ? 2 : 1, 0);
        }
        wavenumber = index;
    }
    if (index < static_cast<int>(progress_list.size())) {
        for (int i = 0; i < index; ++i) {
            GameObject* seg = progress_list[static_cast<size_t>(i)].obj.Get();
            SetFill(seg, 1);
            SetIcon(seg,
                    progress_list[static_cast<size_t>(i)].is_boss ? "Boss图标" : "波次怪物图标",
                    "UI/GameProgress/" + std::to_string(i));
        }
        const auto& cur = progress_list[static_cast<size_t>(index)];
        SetFill(cur.obj.Get(), cur.time != 0 ? static_cast<float>(remaining) / cur.time : 0.0f);
        return;
    }
    // Reached once no segment is left to fill; clearing is_superGameProgress keeps Update from
    // coming back here.
    DestroyGameProgress();
    is_superGameProgress = false;
    if (super_scoreProgress) super_scoreProgress->SetActive(true);
    if (own_anim) own_anim->Play("GameProgressLeft", 8, 0);
    UpdataScore(score, Best());
    if (auto* head = UiBuild::Child(rank_iamge.Get(), "头像"))
        if (auto* img = head->GetComponent<engine::Image>())
            img->SetSprite(std::string_view("UI/GameProgress/icon_头像"));
    is_openscore = true;
}

// The threshold check runs last, so a gauge it opens is first refreshed by Update on the next
// frame.
void GameProgress::Update() {
    if (is_openscore) UpdataScore(Score(), Best());
    if (is_RefreshBossBlood) BossBloodText();
    if (is_superGameProgress) CalculationSuperprogress(Score());
}

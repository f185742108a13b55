#include "app/autopilot.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string_view>

#include "app/screen_looks.h"
#include "app/wording.h"
#include "battle/player_controll.h"
#include "battle/soldier.h"
#include "battle/soldier_mgr.h"
#include "battle/stage_data_manage.h"
#include "battle_ui/add_attribute.h"
#include "battle_ui/gaming_prop_control.h"
#include "battle_ui/gaming_ui_control.h"
#include "battle_ui/settlement_ui_control.h"
#include "battle_ui/super_settlement.h"
#include "data/player_data_manage.h"
#include "enemies/boss_base_class.h"
#include "enemies/boss_boom_weapon.h"
#include "enemies/enemy_controll.h"
#include "enemies/enemy_spwan_manager.h"
#include "enemies/item_box.h"
#include "enemies/item_box_manager.h"
#include "enemies/trail_damage_check_catch.h"
#include "engine/engine_all.h"
#include "lobby/challenge_settlement.h"
#include "lobby/main_ui_manager.h"
#include "platform/load_ad_control.h"
#include "scenes/game_registry.h"
#include "services/ui_data_manger.h"

namespace app {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;

namespace {

// The first whole number in a label, 0 without one.
long FirstNumber(const std::string& text) {
    const size_t at = text.find_first_of("0123456789");
    return at == std::string::npos ? 0 : std::strtol(text.c_str() + at, nullptr, 10);
}

double Now() {
    return engine::Time::UnscaledTimeExact();
}

bool InBattleScene(const std::string& scene) {
    return scene.rfind(MainUIManager::kFightScenePrefix, 0) == 0;
}

bool Loading() {
    UIDataManger* ui = UIDataManger::_UIDataManger.Get();
    return ui && Shown(ui->LoadPlane);
}

Vector3 Flat(Vector3 v) {
    return {v.x, 0, v.z};
}

bool Walkable(Vector3 p) {
    engine::NavMeshHit hit;
    if (!engine::NavMesh::SamplePosition(p, hit, 1.0f)) return false;
    return Flat(hit.position - p).Magnitude() < 0.3f;
}

// Real seconds a fight tap waits for its battle to load, fight taps in a row that may start
// none, and real seconds the lobby may stand with nothing taken while a battle is left.
constexpr double kStartWait = 15;
constexpr int kStartsToMiss = 3;
constexpr double kLobbyStandstill = 90;
// Taps in a row on one widget that changed nothing on the screens or in the saves, after
// which the autopilot gives up: the button does nothing, and tapping it would never end.
constexpr int kDeadTaps = 4;

// What the battle's own hands do (the errands register theirs).
[[maybe_unused]] const bool kActions =
    RegisterActions({{"battle screen", "use a bomb"},
                     {"battle screen", "use a slow-down"},
                     {"battle screen", "fire the signal gun"},
                     {"attribute bonus", "watch a video for the bigger bonus"},
                     {"attribute bonus", "confirm the bonus"},
                     {"result screen", "watch a video for the better reward"},
                     {"result screen", "go back to the lobby"},
                     {"video failure message", "close the message"}});

}  // namespace

Autopilot::Autopilot(AutopilotOptions options, Line line)
    : options_(options), line_(std::move(line)), errands_(MakeErrands()) {}

bool Autopilot::Paced(double seconds) const {
    return Now() - lastTap_ >= seconds;
}

bool Autopilot::Tap(Transform* widget, const std::string& what) {
    if (!widget) return false;
    const uint64_t look = Look();
    engine::UIClickResult r = engine::UI::ClickWidget(widget);
    lastTap_ = Now();
    if (!r.reason.empty()) return false;
    lastAction_ = lastTap_;
    line_("tap " + what);
    NoteTap(widget, what, look);
    return true;
}

uint64_t Autopilot::Look() const {
    uint64_t h = 14695981039346656037ull;
    auto mix = [&h](uint64_t v) { h = (h ^ v) * 1099511628211ull; };
    mix(std::hash<std::string>{}(scene_));
    mix(static_cast<uint64_t>(savesWritten_));
    for (const engine::Graphic* g : GameObject::FindObjectsOfType<engine::Graphic>()) {
        mix(g->GetGameObject()->InstanceId());
        // A text's words, not its digits: clocks and counters tick on their own.
        if (const auto* text = dynamic_cast<const engine::Text*>(g)) {
            std::string words = text->GetText();
            std::erase_if(words, [](char c) { return c >= '0' && c <= '9'; });
            mix(std::hash<std::string>{}(words));
        }
    }
    for (const engine::Selectable* s : GameObject::FindObjectsOfType<engine::Selectable>())
        mix(s->GetGameObject()->InstanceId() * 2 + (s->IsInteractable() ? 1 : 0));
    return h;
}

void Autopilot::NoteTap(const Transform* widget, const std::string& what, uint64_t look) {
    const uint64_t id = widget->GetGameObject()->InstanceId();
    LastTap& last = lastTapTaken_;
    if (id != last.widget || look != last.look) {
        last = {id, look, 0};
        return;
    }
    if (++last.unchanged + 1 < kDeadTaps) return;
    GiveUp("a tap did nothing", "the tap on " + what +
                                    " did nothing: " + std::to_string(kDeadTaps) +
                                    " taps in a row changed nothing on the screen or in the saves");
}

void Autopilot::GiveUp(const std::string& end, const std::string& why) {
    gaveUpEnd_ = end;
    gaveUp_ = why;
    line_(gaveUp_);
    finished_ = true;
}

bool Autopilot::TapVideo(Transform* button, const std::string& what) {
    if (!button || failedVideos_.count(button->GetGameObject()->InstanceId())) return false;
    if (!Tap(button, what)) return false;
    lastVideo_ = button->GetGameObject()->InstanceId();
    lastVideoWhat_ = what;
    return true;
}

bool Autopilot::InLobby() const {
    return scene_ == kLobbyScene;
}

bool Autopilot::LobbySettled() const {
    if (!InLobby() || !MainUIManager::_MainUIManager || !Paced(0.6) || startDue_ >= 0) return false;
    UIDataManger* ui = UIDataManger::_UIDataManger.Get();
    return !ui || ui->gameState != GameState::Gaming;  // else a start is under way
}

bool Autopilot::ReadyForBattle() const {
    if (!LobbySettled() || BattlesLeft() <= 0) return false;
    PlayerDataManage* profile = PlayerDataManage::_instance.Get();
    return !profile || profile->GetGuideSetp() != 0;  // else the guide leads into its battle
}

int Autopilot::BattlesLeft() const {
    return options_.battles - started_ - (startDue_ >= 0 ? 1 : 0);
}

void Autopilot::FightTapped() {
    startDue_ = Now() + kStartWait;
}

void Autopilot::AllBattlesPlayed() {
    if (finishAt_ < 0) finishAt_ = Now() + 1.0;
}

void Autopilot::BeforeFrame() {
    if (finished_) return;
    WatchStart();
    if (finished_) return;
    if (!touches_.empty()) {  // a gesture under way goes on to its end
        engine::Input::InjectTouch(touches_.front());
        touches_.pop_front();
        return;
    }
    if (Loading()) {
        Stick({});
        return;
    }
    if (VideoFailure()) return;
    if (InLobby()) {
        Stick({});
        Errands(true);
    } else if (InBattleScene(scene_)) {
        if (!Errands(false)) Battle();
    }
}

bool Autopilot::Errands(bool lobby) {
    const Errand* holder = nullptr;
    for (const auto& errand : errands_)
        if (lobby && !holder && errand->HoldsScreen()) holder = errand.get();
    for (const auto& errand : errands_) {
        if (!errand->Anywhere() && (!lobby || (holder && errand.get() != holder))) continue;
        if (errand->Step(*this)) return true;
    }
    return false;
}

// A fight tap that loads no battle is missed; after a few in a row, or when the lobby stands
// still with a battle left, the autopilot gives up: no battle can start.
void Autopilot::WatchStart() {
    auto giveUp = [&](const std::string& why) {
        GiveUp("no battle could start", "no battle could start: " + why);
    };
    if (startDue_ >= 0 && Now() >= startDue_ && InLobby() && !Loading()) {
        startDue_ = -1;
        line_("fight started no battle");
        if (++startsMissed_ >= kStartsToMiss)
            return giveUp(Counted(startsMissed_, "fight tap") + " in a row loaded none");
    }
    if (InLobby() && startDue_ < 0 && BattlesLeft() > 0 && touches_.empty() &&
        Now() - lastAction_ >= kLobbyStandstill)
        giveUp("the lobby offered nothing to tap for " +
               std::to_string(static_cast<int>(kLobbyStandstill)) + " s");
}

// The failure message of a rewarded video: its close button is tapped, and the button that
// asked for the video is not pressed again on this screen.
bool Autopilot::VideoFailure() {
    LoadADControl* ad = LoadADControl::_instance.Get();
    if (!ad || !Shown(ad->LoadFailed)) {
        failureSeen_ = false;
        return false;
    }
    if (!failureSeen_) {
        failureSeen_ = true;
        if (lastVideo_) {
            failedVideos_.insert(lastVideo_);
            if (lastVideo_ == betterButton_) current_.betterReward = false;
            line_("the video for " + lastVideoWhat_ + " failed");
        }
    }
    if (Paced(0.8) &&
        Tap(FindShown(ad->LoadFailed->GetTransform(), "关闭"), "close on the video failure"))
        Did("video failure message", "close the message");
    return true;
}

// A finger's press at `from`, moved to `to` over `frames` frames, and lifted.
void Autopilot::Press(engine::Vector2 from, engine::Vector2 to, int frames) {
    touches_.clear();
    engine::Touch t;
    t.position = from;
    t.phase = engine::TouchPhase::Began;
    touches_.push_back(t);
    for (int i = 1; i <= frames; ++i) {
        engine::Touch m = t;
        m.position = from + (to - from) * (static_cast<float>(i) / static_cast<float>(frames));
        m.deltaPosition = m.position - touches_.back().position;
        m.phase = frames > 1 ? engine::TouchPhase::Moved : engine::TouchPhase::Stationary;
        touches_.push_back(m);
    }
    engine::Touch up = touches_.back();
    up.deltaPosition = {};
    up.phase = engine::TouchPhase::Ended;
    touches_.push_back(up);
    lastTap_ = Now();
    lastAction_ = lastTap_;
}

void Autopilot::PressKey(engine::KeyCode key, const std::string& what) {
    engine::Input::TapKey(key);
    lastTap_ = Now();
    lastAction_ = lastTap_;
    line_("press " + what);
}

void Autopilot::Battle() {
    if (Settlement()) {
        Stick({});
        return;
    }
    if (AddAttribute* a = AddAttribute::_intance.Get(); a && a->is_open_addattribute) {
        Stick({});
        // Its buttons by object name, with what they offer and the action (the tap beside, a
        // last resort, is none of the catalogue's).
        static const struct {
            const char* name;
            const char* what;
            const char* action;
        } kButtons[] = {{"更多奖励", "the bigger bonus on the attribute bonus",
                         "watch a video for the bigger bonus"},
                        {"确认按钮", "confirm on the attribute bonus", "confirm the bonus"},
                        {"mask_plane", "beside the attribute bonus to close it", nullptr}};
        if (Paced(0.8))
            for (const auto& [name, what, action] : kButtons) {
                Transform* t = FindShown(a->GetTransform(), name);
                if (!t || !Usable(t->GetGameObject())) continue;
                // "更多奖励" asks for a video; once it failed here, the bonus is confirmed.
                if (std::string_view(name) == "更多奖励" ? TapVideo(t, what) : Tap(t, what)) {
                    if (action) Did("attribute bonus", action);
                    break;
                }
            }
        return;
    }
    if (options_.handsOff || engine::Time::TimeScale() == 0) {
        Stick({});
        return;
    }
    Steer();
    UseProps();
}

// The result screens of the endless and boss stages and of the challenge: the better reward
// once, then back to the lobby.
bool Autopilot::ModeSettlement() {
    engine::GameObject *better = nullptr, *back = nullptr;
    if (SuperSettlement* s = SuperSettlement::_SuperSettlement.Get(); s && Shown(s->GameOverWin)) {
        better = s->Better_Reward.Get();
        back = s->backhome_button.Get();
    } else if (ChallengeSettlement* c = ChallengeSettlement::_ChallengeSettlement.Get();
               c && Shown(c->GameOver_Plane)) {
        better = c->Better_Reward.Get();
        back = c->BackButton.Get();
    } else {
        return false;
    }
    if (!Paced(0.8)) return true;
    if (!betterTaken_ && Usable(better) && Usable(back)) {
        if (TapVideo(better->GetTransform(), "the better reward")) {
            betterTaken_ = true;
            betterButton_ = better->InstanceId();
            current_.betterReward = true;
            lastTap_ = Now() + 2.0;  // the video and the doubled rolls play first
            Did("result screen", "watch a video for the better reward");
        }
        return true;
    }
    if (Usable(back) && Tap(back->GetTransform(), "back on the result screen"))
        Did("result screen", "go back to the lobby");
    return true;
}

bool Autopilot::Settlement() {
    if (ModeSettlement()) return true;
    SettlementUIControl* s = SettlementUIControl::_SettlementUIControl.Get();
    if (!s || !Shown(s->GameOverWin)) return false;
    if (!Paced(0.8)) return true;
    if (!betterTaken_ && Usable(s->Better_Reward.Get())) {
        if (TapVideo(s->Better_Reward->GetTransform(), "the better reward")) {
            betterTaken_ = true;
            betterButton_ = s->Better_Reward->InstanceId();
            current_.betterReward = true;
            lastTap_ = Now() + 2.0;  // the video and the doubled rolls play first
            Did("result screen", "watch a video for the better reward");
        }
        return true;
    }
    if (Usable(s->Restart_button.Get())) {
        Tap(s->Restart_button->GetTransform(), "restart on the result screen");
        return true;
    }
    if (Usable(s->BackButton.Get()) &&
        Tap(s->BackButton->GetTransform(), "back on the result screen"))
        Did("result screen", "go back to the lobby");
    return true;
}

void Autopilot::Stick(Vector3 worldDirection) {
    float x = 0, y = 0;
    if (worldDirection.SqrMagnitude() > 1e-6f) {
        float added = 0;
        if (SoldierMgr* squad = SoldierMgr::_Instance.Get(); squad && squad->SceneJoystick())
            added = squad->SceneJoystick()->AddedRotation();
        Vector3 local = engine::Quaternion::Euler(0, -added, 0) * Flat(worldDirection).Normalized();
        x = local.x;
        y = local.z;
    }
    if (engine::Input::GetAxis("Horizontal") != x) engine::Input::SetAxis("Horizontal", x);
    if (engine::Input::GetAxis("Vertical") != y) engine::Input::SetAxis("Vertical", y);
}

namespace {
// How near the squad comes to a boss that keeps away from it.
constexpr float kBossReach = 11;
// Game seconds within which the squad must come a metre nearer to what it walks to; a soldier
// or crate it cannot reach (cut off by walls) is left, as a player leaves it and fights on.
constexpr double kGoalPatience = 20;
}  // namespace

// Keeps away from the enemies, nearest and boss first, and goes for stranded soldiers and
// crates when the way is clear; only directions that stay on the walkable ground are taken.
void Autopilot::Steer() {
    SoldierMgr* squad = SoldierMgr::_Instance.Get();
    EnemySpwanManager* spawner = EnemySpwanManager::_instance.Get();
    if (!squad || !squad->_captain || squad->is_game_fail) {
        Stick({});
        return;
    }
    const Vector3 c = Flat(squad->HandleOnGetCaptainPosition());
    Vector3 push;
    float danger = 0;
    auto fleeFrom = [&](Vector3 from, float weight, float reach) {
        Vector3 d = c - Flat(from);
        float dist = d.Magnitude();
        if (dist >= reach || dist < 1e-3f) return;
        float w = (reach - dist) / reach;
        push = push + d * (w * w * weight / dist);
        danger = std::max(danger, w * weight);
    };
    auto flee = [&](const GameObject* e, float weight, float reach) {
        fleeFrom(e->GetTransform()->Position(), weight, reach);
    };
    if (spawner) {
        for (const auto& e : spawner->CurrentSceneEnemy) {
            if (!e || !e->ActiveInHierarchy()) continue;
            if (auto* ec = e->GetComponent<EnemyControll>(); ec && ec->is_death) continue;
            auto* boss = e->GetComponent<BossBaseClass>();
            if (boss && boss->is_death) continue;
            flee(e.Get(), 1.0f, 7.0f);
            // A boss a boss made (a copy) is kept at a distance as the stage's boss is.
            if (boss && e.Get() != spawner->_boss_gameobj.Get()) flee(e.Get(), 3.0f, 10.0f);
            // A boss winding up a telegraphed blow: out of where it will land.
            Vector3 centre;
            float radius = 0;
            if (boss && boss->Telegraph(centre, radius)) fleeFrom(centre, 3.0f, radius + 3.0f);
        }
        if (spawner->_boss_gameobj) flee(spawner->_boss_gameobj.Get(), 3.0f, 10.0f);
        // Lobbed shells in flight: away from where each will burst.
        for (BossBoomWeapon* shell : GameObject::FindObjectsOfType<BossBoomWeapon>())
            fleeFrom(shell->TargetPosition, 3.0f, shell->_weapon_boom + 3.0f);
    }
    // Burning ground a boss left: out of it, as a player steps out of the flames.
    if (Now() - zonesAt_ >= 0.25 || Now() < zonesAt_) {
        zonesAt_ = Now();
        zones_.clear();
        for (TrailDamageCheckCatch* z : GameObject::FindObjectsOfType<TrailDamageCheckCatch>())
            zones_.emplace_back(z->GetGameObject());
    }
    for (const auto& z : zones_)
        if (z)
            if (auto* zone = z->GetComponent<TrailDamageCheckCatch>())
                flee(z.Get(), 2.0f, zone->m_DamageRadius + 2.5f);
    // A goal: the nearest stranded soldier, else the nearest unopened crate.
    Vector3 goal;
    float best = 1e9f;
    bool crate = false;
    uint64_t goalId = 0;
    for (const auto& member : squad->_soldiers) {
        PlayerControll* p = member ? member->GetComponent<PlayerControll>() : nullptr;
        if (!p || p->is_join_team || p->IsLanding || !p->IsLandingOver || !p->_player) continue;
        if (goalsLeft_.count(member->InstanceId())) continue;
        Vector3 at = Flat(p->_player->GetTransform()->Position());
        float d = (at - c).Magnitude();
        if (d < best) best = d, goal = at, goalId = member->InstanceId();
    }
    if (best > 1e8f)
        if (ItemBoxManager* boxes = ItemBoxManager::_instance.Get())
            for (const auto& b : boxes->_item_box_list) {
                if (!b || goalsLeft_.count(b->InstanceId())) continue;
                auto* box = b->GetComponent<ItemBox>();
                if (!box || box->_is_open_item) continue;
                Vector3 at = Flat(b->GetTransform()->Position());
                float d = (at - c).Magnitude();
                if (d < best) best = d, goal = at, crate = true, goalId = b->InstanceId();
            }
    if (goalId != 0) {
        const double now = engine::Time::GameTimeExact();
        if (goalWatch_.id != goalId || best < goalWatch_.nearest - 1.0f)
            goalWatch_ = {goalId, best, now};
        else if (now - goalWatch_.since >= kGoalPatience)
            goalsLeft_.insert(goalId);
    }
    // Nothing to fetch: a boss that keeps its distance is closed in on, to within the squad's
    // reach (the flight from bosses keeps it from coming closer).
    if (best > 1e8f && spawner)
        for (const auto& e : spawner->CurrentSceneEnemy) {
            auto* b = e ? e->GetComponent<BossBaseClass>() : nullptr;
            if (!b || b->is_death || !e->CompareTag("Enemy")) continue;
            Vector3 at = Flat(e->GetTransform()->Position());
            float d = (at - c).Magnitude();
            if (d > kBossReach && d < best) best = d, goal = at;
        }
    Vector3 want = push * 2.0f;
    if (best < 1e8f) {
        const bool there = crate ? best < 1.2f : best < 3.0f;
        if (!there) want = want + (goal - c).Normalized() * (danger > 0.6f ? 0.3f : 1.0f);
    }
    if (want.Magnitude() < 0.1f) {
        Stick({});
        return;
    }
    // Among 24 directions the walkable one closest to the wish (the first of equals); a blocked
    // wish turns aside. The directions are tried closest first, so the ground is sampled only
    // until one is walkable.
    const Vector3 wish = want.Normalized();
    struct Way {
        Vector3 dir;
        float score;
    };
    std::array<Way, 24> ways;
    for (int i = 0; i < 24; ++i) {
        float a = static_cast<float>(i) * 15.0f * 3.14159265f / 180.0f;
        Vector3 dir(std::sin(a), 0, std::cos(a));
        ways[i] = {dir, Vector3::Dot(dir, wish)};
    }
    std::stable_sort(ways.begin(), ways.end(),
                     [](const Way& a, const Way& b) { return a.score > b.score; });
    Vector3 pick;
    for (const Way& w : ways)
        if (Walkable(c + w.dir * 1.5f) && Walkable(c + w.dir * 3.0f)) {
            pick = w.dir;
            break;
        }
    Stick(pick);
}

// The bomb when many enemies close in, the slow-down when the boss does, the air drop when
// the field is quiet.
void Autopilot::UseProps() {
    GamingPropControl* props = GamingPropControl::_imstance.Get();
    SoldierMgr* squad = SoldierMgr::_Instance.Get();
    EnemySpwanManager* spawner = EnemySpwanManager::_instance.Get();
    if (!props || !squad || !squad->_captain || !spawner || !Paced(1.0)) return;
    const Vector3 c = Flat(squad->HandleOnGetCaptainPosition());
    int close = 0;
    for (const auto& e : spawner->CurrentSceneEnemy)
        if (e && e->ActiveInHierarchy() &&
            (Flat(e->GetTransform()->Position()) - c).Magnitude() < 8)
            ++close;
    bool bossClose = spawner->_boss_gameobj &&
                     (Flat(spawner->_boss_gameobj->GetTransform()->Position()) - c).Magnitude() < 9;
    // What the buttons show: the stock label "[ n ]", the cooldown, the greyed icon.
    for (const PropData& p : props->prop_list) {
        if (!Shown(p._obj)) continue;
        const Transform* count = p._obj->GetTransform()->Find("数量");
        const auto* label = count ? count->GetGameObject()->GetComponent<engine::Text>() : nullptr;
        if (!label || FirstNumber(label->GetText()) <= 0) continue;
        bool want = (p._type == 1 && close >= 10) || (p._type == 2 && (bossClose || close >= 16)) ||
                    (p._type == 4 && close == 0);
        if (!want) continue;
        Transform* icon = FindShown(p._obj->GetTransform(), "图标");
        if (Transform* cd = p._obj->GetTransform()->Find("冷却倒计时");
            cd && Shown(cd->GetGameObject()))
            continue;
        static const char* kNames[] = {"", "bomb", "slow-down", "", "signal gun"};
        static const char* kActionsDone[] = {"", "use a bomb", "use a slow-down", "",
                                             "fire the signal gun"};
        if (icon && Usable(icon->GetGameObject()) &&
            Tap(icon, std::string("the ") + kNames[p._type] + " prop")) {
            Did("battle screen", kActionsDone[p._type]);
            return;
        }
    }
}

}  // namespace app

// What the autopilot saw: screens opened, the battle's waves, bosses, kills, rescues and the
// squad's losses, the results with their rewards, a wheel prize paid at launch, and the closing
// summary; with `verbose` also the scene loads and the saves written.
#include <filesystem>
#include <iomanip>
#include <set>
#include <sstream>

#include "app/autopilot.h"
#include "app/screen_looks.h"
#include "app/wording.h"
#include "battle/player_controll.h"
#include "battle/soldier.h"
#include "battle/soldier_mgr.h"
#include "battle/stage_data_manage.h"
#include "battle_ui/add_attribute.h"
#include "battle_ui/gaming_ui_control.h"
#include "battle_ui/settlement_ui_control.h"
#include "battle_ui/super_settlement.h"
#include "data/player_data_manage.h"
#include "economy/get_reward_node.h"
#include "economy/roulette_data_manger.h"
#include "enemies/boss124.h"
#include "enemies/boss_base_class.h"
#include "enemies/boss_controll.h"
#include "enemies/enemy_controll.h"
#include "enemies/enemy_spwan_manager.h"
#include "enemies/item_box.h"
#include "enemies/item_box_manager.h"
#include "engine/engine_all.h"
#include "lobby/challenge_settlement.h"
#include "lobby/challenge_stage_manage.h"
#include "lobby/level_pop_layer.h"
#include "lobby/main_ui_manager.h"
#include "lobby/naval_guide_manager.h"
#include "platform/load_ad_control.h"
#include "scenes/game_registry.h"
#include "services/quit_game.h"
#include "services/ui_data_manger.h"

namespace app {

using engine::GameObject;

namespace {

std::string Signed(int64_t v) {
    return (v >= 0 ? "+" : "") + std::to_string(v);
}

// A signed count with its noun: "+1 diamond", "-30 diamonds".
std::string Signed(int64_t v, std::string_view one) {
    return (v >= 0 ? "+" : "") + Counted(v, one);
}

// Where a battle was fought: a stage, or a challenge's difficulty and level (the stage id the
// battle scene holds is not the challenge's).
std::string Where(const BattleRecord& b) {
    if (b.mode == 3)
        return "challenge difficulty " + std::to_string(b.difficulty) + " level " +
               std::to_string(b.level);
    return "stage " + std::to_string(b.stage);
}

// What the transcript reads of a boss of either controller family.
struct BossLook {
    bool boss = false;
    bool dead = false;
    bool deathState = false;  // in the dying state (a boss that leaves is not)
    int64_t maxHp = 0;
    std::string name;  // its kind as a player knows it
};

BossLook LookAtBoss(GameObject* g) {
    if (!g) return {};
    if (auto* b = g->GetComponent<BossBaseClass>()) {
        // Boss 124's copy is made from another boss's record: its look is still boss 124's.
        const int key = static_cast<int>(b->_boss_type);
        const bool copy = g->GetComponent<Boss124>() && key != 124;
        return {true, b->is_death, b->_boss_state == BossBaseState::DEATH, b->enemy_max_hp,
                BossName(copy ? 124 : key, copy)};
    }
    if (auto* b = g->GetComponent<BossControll>())
        return {true, b->is_death, b->_boss_state == BossState::DEATH, b->enemy_max_hp,
                BossName(static_cast<int>(b->_enemy_key))};
    return {};
}

// One battle of the summary: where and in which mode, the verdict of its result screen, then
// what the mode is judged by (stars, a score against the best, medals) and the common figures.
std::string SummaryRow(const BattleRecord& b) {
    std::ostringstream l;
    l << Where(b);
    if (b.mode != 3)
        l << " ("
          << (b.mode == 1   ? "endless stage"
              : b.mode == 2 ? "boss stage"
                            : (b.guided ? "ordinary, guided" : "ordinary"))
          << ")";
    l << ": ";
    if (!b.resultShown)
        l << "left before its result";
    else
        l << (b.won ? "won" : "lost");
    if (b.resultShown && (b.mode == 1 || b.mode == 2))
        l << ", " << (b.mode == 1 ? Counted(b.score, "kill") : Counted(b.score, "boss", "bosses"))
          << " against the best of " << b.best << (b.newBest ? " (a new best)" : "") << ", "
          << Counted(b.stars, "star");
    else if (b.resultShown && b.mode == 3)
        l << ", " << Counted(b.score, "medal") << ", " << Counted(b.bosses, "boss", "bosses");
    else if (b.resultShown)
        l << ", " << Counted(b.stars, "star");
    if (b.mode != 1) l << ", " << Counted(b.kills, "kill");
    l << ", " << b.rescues << " rescued, " << Signed(b.gold) << " gold";
    return l.str();
}

}  // namespace

void Autopilot::SaveWritten(const std::string& path) {
    ++savesWritten_;
    ++frameSaves_[std::filesystem::path(path).filename().string()];
}

void Autopilot::SceneLoaded(const std::string& scene) {
    if (options_.verbose) line_("scene " + scene);
    // A prize the wheel won but did not pay before the game last closed is paid at launch, once
    // every manager has read its save; the wheel's save is read by now.
    if (RouletteDataManger* wheel = RouletteDataManger::_instance.Get(); wheel && !wheelLooked_) {
        wheelLooked_ = true;
        launchPrize_ = {wheel->_save_data._last_type, wheel->_save_data._last_value};
    }
    if (inBattle_) CloseBattleRecord();  // back in the lobby, or a restart reloads the battle
    scene_ = scene;
    failedVideos_.clear();  // a new screen: its video buttons may be tried again
    lastVideo_ = 0;
    if (scene.rfind(MainUIManager::kFightScenePrefix, 0) != 0) return;
    if (startDue_ >= 0) {  // the fight tap's battle (a restart is none)
        startDue_ = -1;
        startsMissed_ = 0;
        ++started_;
    }
    for (const auto& errand : errands_) errand->BattleBegun();
    BeginBattleRecord();
}

void Autopilot::AfterFrame() {
    ObserveScreens();
    if (inBattle_) ObserveBattle();
    ObserveLaunchPrize();
    if (!options_.verbose) frameSaves_.clear();
    if (!frameSaves_.empty()) {
        std::string text = "saved";
        const char* sep = " ";
        for (const auto& [name, n] : frameSaves_) {
            text += sep + name + (n > 1 ? " x" + std::to_string(n) : "");
            sep = ", ";
        }
        frameSaves_.clear();
        line_(text);
    }
    if (finishAt_ >= 0 && engine::Time::UnscaledTimeExact() >= finishAt_ && !inBattle_)
        finished_ = true;
}

void Autopilot::ObserveScreens() {
    UIDataManger* ui = UIDataManger::_UIDataManger.Get();
    NavalGuideManager* guide = NavalGuideManager::_inctence.Get();
    MainUIManager* menu = MainUIManager::_MainUIManager.Get();
    LevelPopLayer* pop = LevelPopLayer::_instence.Get();
    GetRewardNode* reward = GetRewardNode::_instence.Get();
    GamingUIControl* gaming = GamingUIControl::_GamingUIControl.Get();
    AddAttribute* attr = AddAttribute::_intance.Get();
    SettlementUIControl* result = SettlementUIControl::_SettlementUIControl.Get();
    QuitGame* quit = QuitGame::_QuitGame.Get();
    LoadADControl* ad = LoadADControl::_instance.Get();
    const bool lobby = scene_ == kLobbyScene;
    const struct {
        const char* name;
        bool shown;
    } screens[] = {
        {"loading screen", ui && Shown(ui->LoadPlane)},
        {"guide dialogue", guide && Shown(guide->_thisLayer)},
        {"main menu", lobby && menu && Shown(menu->MainPlane)},
        {"level-up pop-up", pop && Shown(pop->_hideShowLayer)},
        {"reward pop-up", reward && Shown(reward->thisLayer)},
        {"battle screen", inBattle_ && gaming && Shown(gaming->UIRoot)},
        {"pause window", inBattle_ && gaming && Shown(gaming->PausePlane)},
        {"attribute bonus", inBattle_ && attr && attr->is_open_addattribute},
        {"result screen", inBattle_ && result && Shown(result->GameOverWin)},
        {"exit dialog", quit && quit->is_open_quitplane},
        {"video failure", ad && Shown(ad->LoadFailed)},
    };
    static_assert(std::size(screens) == std::tuple_size_v<decltype(shown_)>);
    for (size_t i = 0; i < std::size(screens); ++i) {
        const auto& s = screens[i];
        bool& was = shown_[i];
        if (s.shown && !was) line_(std::string("screen ") + s.name);
        was = s.shown;
    }
    if (inBattle_ && result && Shown(result->GameOverWin) && !resultShown_) {
        resultShown_ = true;
        StageDataManage* stage = StageDataManage::_instance.Get();
        current_.won = result->settlementType == SettlementType::victory;
        if (stage) {
            current_.stars = current_.won ? stage->GetStarNumber() : 0;
            current_.kills = stage->GetKillNumber();
            current_.rescues = stage->GetRescueNumber();
            current_.exp = stage->GetExpNumber();
        }
        std::ostringstream os;
        os << (current_.won ? "victory" : "defeat") << " on " << Where(current_) << ": "
           << Counted(current_.stars, "star") << ", " << Counted(current_.kills, "kill") << ", "
           << current_.rescues << " rescued";
        if (stage) os << ", " << Counted(stage->GetSurvivorsNumber(), "survivor");
        line_(os.str());
    }
    ModeResult();
}

// The result of an endless or boss stage, or of a challenge, once its screen shows.
void Autopilot::ModeResult() {
    if (!inBattle_ || resultShown_) return;
    StageDataManage* stage = StageDataManage::_instance.Get();
    SuperSettlement* super = SuperSettlement::_SuperSettlement.Get();
    ChallengeSettlement* challenge = ChallengeSettlement::_ChallengeSettlement.Get();
    std::ostringstream os;
    if (super && Shown(super->GameOverWin) && stage) {
        const bool boss = stage->_stage_type == 2;
        PlayerDataManage* p = PlayerDataManage::_instance.Get();
        // The screen's banner reads victory whatever the run's length: a special stage is
        // scored, not won or lost.
        current_.won = true;
        current_.stars = stage->GetStarNumber();
        current_.score = boss ? stage->GetKillBOSS() : stage->GetKillNumber();
        current_.best = !p     ? 0
                        : boss ? p->_save_data.specialStage_boss_number
                               : p->_save_data.specialStage_monster_number;
        current_.newBest = stage->is_new_score;
        os << (boss ? "boss stage over: " : "endless stage over: ")
           << (boss ? Counted(current_.score, "boss", "bosses") : Counted(current_.score, "kill"))
           << " against the best of " << current_.best << ", " << Counted(current_.stars, "star");
    } else if (challenge && Shown(challenge->GameOver_Plane) && stage) {
        current_.won = challenge->settlementState == SettlementType::victory;
        current_.score = static_cast<int>(stage->GetMeritNumber());
        os << "challenge " << (current_.won ? "victory" : "defeat") << ": "
           << Counted(current_.score, "medal") << ", "
           << Counted(stage->GetKillBOSS(), "boss", "bosses");
    } else {
        return;
    }
    resultShown_ = true;
    current_.kills = stage->GetKillNumber();
    current_.rescues = stage->GetRescueNumber();
    current_.exp = stage->GetExpNumber();
    current_.bosses = stage->GetKillBOSS();
    line_(os.str());
}

void Autopilot::ObserveBattle() {
    EnemySpwanManager* spawner = EnemySpwanManager::_instance.Get();
    StageDataManage* stage = StageDataManage::_instance.Get();
    if (spawner && spawner->_wave_number != wave_) {
        wave_ = spawner->_wave_number;
        if (wave_ > 0)
            line_("wave " + std::to_string(wave_) + " (kills so far " +
                  std::to_string(stage ? stage->GetKillNumber() : 0) + ")");
    }
    // Every boss in the field, the stage's and those other bosses bring: its arrival, and its
    // death or, for one that splits, its leaving.
    if (spawner)
        for (const auto& e : spawner->CurrentSceneEnemy) {
            const BossLook boss = LookAtBoss(e.Get());
            if (!boss.boss || bossesSeen_.count(e->InstanceId())) continue;
            bossesSeen_[e->InstanceId()] = {e, boss.name, false};
            line_("boss arrives: " + boss.name + " with " + std::to_string(boss.maxHp) + " HP");
        }
    for (auto& [id, seen] : bossesSeen_) {
        const BossLook boss = LookAtBoss(seen.boss.Get());
        if (seen.ended || (boss.boss && !boss.dead)) continue;
        seen.ended = true;
        const bool died = !boss.boss || boss.deathState;
        line_((died ? "boss dies: " : "boss leaves: ") + seen.name);
        bossDeathsTold_ += died;
    }
    if (ItemBoxManager* boxes = ItemBoxManager::_instance.Get())
        for (const auto& b : boxes->_item_box_list) {
            auto* box = b ? b->GetComponent<ItemBox>() : nullptr;
            if (!box) continue;
            const uint64_t id = b->InstanceId();
            if (!cratesSeen_.count(id)) {
                cratesSeen_[id] = false;
                line_("a crate lands");
            }
            if (box->_is_open_item && !cratesSeen_[id]) {
                cratesSeen_[id] = true;
                line_("crate opened");
            }
        }
    if (!stage) return;
    if (stage->GetKillNumber() / 25 != kills_ / 25 && stage->GetKillNumber() > kills_)
        line_("kills " + std::to_string(stage->GetKillNumber()));
    kills_ = stage->GetKillNumber();
    const bool rescued = stage->GetRescueNumber() > rescues_;
    rescues_ = stage->GetRescueNumber();
    // A boss kill the game counts is told by its death's line; one without a death told is told
    // on its own.
    for (int k = bossKills_; k < stage->GetKillBOSS(); ++k) {
        if (bossDeathsTold_ > 0)
            --bossDeathsTold_;
        else
            line_("boss down");
    }
    bossKills_ = stage->GetKillBOSS();
    ObserveSquad(rescued);
}

// The squad's members as they join, fall and merge: a member gone from the squad with no health
// left died; two of a role and star level merge, the one that stays gaining a star. A soldier
// rescued is told first, with the squad it made before any merge of the same frame.
void Autopilot::ObserveSquad(bool rescued) {
    SoldierMgr* squad = SoldierMgr::_Instance.Get();
    const int left = squad ? squad->GetSurvivorsNumber() : 0;
    std::vector<std::string> lines;
    int merges = 0;
    const auto tell = [&] {
        if (rescued) line_("rescued a soldier (squad of " + std::to_string(left + merges) + ")");
        for (const std::string& l : lines) line_(l);
    };
    if (!squad) return tell();
    const std::string after = " (squad of " + std::to_string(left) + ")";
    std::set<uint64_t> present;
    std::set<DataStruct::RoleType> merged;
    for (const auto& s : squad->_soldiers) {
        PlayerControll* pc = s ? s->GetComponent<PlayerControll>() : nullptr;
        if (!pc) continue;
        const uint64_t id = s->GetGameObject()->InstanceId();
        present.insert(id);
        // A soldier still in the air, or stranded where it landed, is not one of the squad yet.
        if (!pc->is_join_team || pc->IsLanding) continue;
        auto [at, fresh] = squadSeen_.try_emplace(id);
        SquadMember& m = at->second;
        if (!fresh && pc->CurrentRoleStartLevel > m.stars) {
            lines.push_back("two " + RoleName(pc->_role_type) + " soldiers merge into one of " +
                            Counted(pc->CurrentRoleStartLevel, "star") + after);
            merged.insert(pc->_role_type);
            ++merges;
        }
        m = {engine::Ref<PlayerControll>(pc), pc->_role_type, s->_isCaptain,
             pc->CurrentRoleStartLevel};
    }
    for (auto it = squadSeen_.begin(); it != squadSeen_.end();) {
        if (present.count(it->first)) {
            ++it;
            continue;
        }
        const SquadMember& m = it->second;
        const PlayerControll* pc = m.member.Get();
        const std::string role = RoleName(m.role);
        if (pc && pc->_hp <= 0) {
            lines.push_back(std::string(m.captain ? "the captain falls: " : "a soldier falls: ") +
                            role + (left > 0 ? after : ", the last of the squad"));
        } else if (!merged.count(m.role)) {  // merged into one not in the squad yet
            lines.push_back("two " + role + " soldiers merge" + after);
            ++merges;
        }
        it = squadSeen_.erase(it);
    }
    tell();
}

// The wheel's prize left unpaid by the last session, once the wheel has paid it.
void Autopilot::ObserveLaunchPrize() {
    if (launchPrize_.second <= 0) return;
    RouletteDataManger* wheel = RouletteDataManger::_instance.Get();
    if (!wheel || wheel->_save_data._last_value > 0) return;
    const auto [type, value] = launchPrize_;
    launchPrize_ = {};
    // A chest prize holds the chest's id.
    line_("the wheel gave " +
          ItemText(type, type == 5 ? 1 : value, type == 5 ? static_cast<int>(value) : 0) +
          " at launch: the prize of a spin the last session left unpaid");
}

void Autopilot::BeginBattleRecord() {
    inBattle_ = true;
    resultShown_ = false;
    betterTaken_ = false;
    betterButton_ = 0;
    wave_ = -1;
    bossesSeen_.clear();
    bossDeathsTold_ = 0;
    squadSeen_.clear();
    cratesSeen_.clear();
    current_ = BattleRecord{};
    // The run's counters still hold the last battle's until the stage starts: only rises count.
    if (StageDataManage* stage = StageDataManage::_instance.Get()) {
        current_.stage = stage->_stage_now_id;
        kills_ = stage->GetKillNumber();
        rescues_ = stage->GetRescueNumber();
        bossKills_ = stage->GetKillBOSS();
    }
    if (PlayerDataManage* p = PlayerDataManage::_instance.Get()) {
        current_.guided = p->GetGuideSetp() == 0;
        goldAtStart_ = p->GetGoldNumber();
        diamondsAtStart_ = p->GetDiamondNumber();
        levelAtStart_ = p->GetPlayerLevel();
    }
    const int type = StageDataManage::_instance ? StageDataManage::_instance->_stage_type : 0;
    current_.mode = type;
    if (ChallengeStageManage* c = ChallengeStageManage::_instance.Get(); c && type == 3) {
        current_.difficulty = c->_save_data._difficulty;
        current_.level = c->_save_data._level;
    }
    const char* modes[] = {"", " (endless stage)", " (boss stage)", ""};
    line_("battle on " + Where(current_) + (current_.guided ? " (the guided first battle)" : "") +
          (type > 0 && type <= 3 ? modes[type] : ""));
}

void Autopilot::CloseBattleRecord() {
    inBattle_ = false;
    if (PlayerDataManage* p = PlayerDataManage::_instance.Get()) {
        current_.gold = p->GetGoldNumber() - goldAtStart_;
        current_.diamonds = p->GetDiamondNumber() - diamondsAtStart_;
        std::ostringstream os;
        os << "rewards: " << Signed(current_.gold) << " gold, "
           << Signed(current_.diamonds, "diamond") << ", " << Signed(current_.exp) << " experience";
        if (current_.betterReward) os << " (better reward taken)";
        if (p->GetPlayerLevel() != levelAtStart_) os << "; level " << p->GetPlayerLevel();
        line_(os.str());
    }
    current_.resultShown = resultShown_;
    if (!resultShown_) line_("the battle on " + Where(current_) + " was left");
    battles_.push_back(current_);
    Stick({});
}

void Autopilot::Did(const std::string& screen, const std::string& action) {
    // An action the catalogue lacks would be missing from the summary's list of unused ones.
    if (!InCatalogue({screen, action}))
        engine::Debug::LogError("autopilot: \"" + screen + ": " + action +
                                "\" is not in the catalogue of actions");
    ++done_[{screen, action}];
}

std::vector<std::string> Autopilot::ActionsSummary() const {
    std::vector<std::string> out{"screens and actions used:"};
    std::string unused;
    std::string screen, row;
    auto closeRow = [&] {
        if (!row.empty()) out.push_back("  " + screen + ": " + row);
        row.clear();
    };
    for (const PlayerAction& a : ActionCatalogue()) {
        if (a.screen != screen) {
            closeRow();
            screen = a.screen;
        }
        auto at = done_.find(a);
        if (at == done_.end()) {
            unused += (unused.empty() ? "" : "; ") + a.screen + ": " + a.action;
            continue;
        }
        row += (row.empty() ? "" : ", ") + a.action + " (" + std::to_string(at->second) + ")";
    }
    closeRow();
    if (out.size() == 1) out.back() += " none";
    out.push_back("not used: " + (unused.empty() ? std::string("none") : unused));
    return out;
}

std::vector<std::string> Autopilot::Summary() const {
    std::vector<std::string> out;
    int won = 0, stars = 0, kills = 0, rescues = 0;
    int64_t gold = 0, diamonds = 0;
    for (const auto& b : battles_) {
        won += b.won;
        stars += b.stars;
        kills += b.kills;
        rescues += b.rescues;
        gold += b.gold;
        diamonds += b.diamonds;
    }
    std::ostringstream os;
    const auto played = static_cast<int64_t>(battles_.size());
    os << "summary: " << Counted(played, "battle") << ", " << won << " won, " << played - won
       << " lost; " << Counted(stars, "star") << ", " << Counted(kills, "kill") << ", " << rescues
       << " rescued; " << Signed(gold) << " gold, " << Signed(diamonds, "diamond") << "; "
       << Counted(savesWritten_, "save") << " written";
    out.push_back(os.str());
    for (const auto& b : battles_) out.push_back("  " + SummaryRow(b));
    if (PlayerDataManage* p = PlayerDataManage::_instance.Get()) {
        std::ostringstream l;
        l << "profile: level " << p->GetPlayerLevel() << ", newest stage " << p->GetNowLevelID()
          << ", " << p->GetGoldNumber() << " gold, " << Counted(p->GetDiamondNumber(), "diamond")
          << ", guide step " << p->GetGuideSetp();
        out.push_back(l.str());
    }
    for (std::string& l : ActionsSummary()) out.push_back(std::move(l));
    return out;
}

}  // namespace app

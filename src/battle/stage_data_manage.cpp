/*
 * Runs a battle stage from set-up to payout and keeps the saved star records of the ordinary
 * stages. InitStage clears the run's figures and sets up the scene by _stage_type: 0 ordinary, 1
 * endless, 2 boss, 3 challenge. Kills and rescues then add to the counters until StageOver picks
 * the ending for that type, which credits the profile; UpReward or SpecialReward can pay once more
 * from the same figures. One persistent object holds all this, so InitStage must run before each
 * stage, or flags and totals of the last run would carry over.
 */
#include "battle/stage_data_manage.h"

#include <algorithm>
#include <cmath>

#include "battle/battle_ui_calls.h"
#include "battle/economy_calls.h"
#include "battle/enemies_calls.h"
#include "battle/lobby_calls.h"
#include "battle/neighbour_calls.h"
#include "battle/player_controll.h"
#include "battle/soldier.h"
#include "battle/soldier_mgr.h"
#include "data/economy_calls.h"
#include "data/instance_field.h"
#include "data/player_data_manage.h"
#include "data/read_challenge_stage_data.h"
#include "data/read_chest_data.h"
#include "data/read_monster_data.h"
#include "data/read_special_stage_data.h"
#include "data/read_stage_data.h"
#include "data/saturating.h"
#include "data/stored_ids.h"
#include "data/stored_values.h"
#include "data/write_read_d_json_data.h"
#include "engine/input/follow_camera.h"
#include "engine/input/joystick.h"
#include "engine/log/debug.h"
#include "engine/time/time.h"

using DataStruct::AchievementType;
using DataStruct::EventStrType;
using DataStruct::TaskType;

engine::Ref<StageDataManage> StageDataManage::_instance;

namespace {

// Null when there is no profile. The callers test for that, so a stage can still be played and
// ended, with nothing credited.
PlayerDataManage* Profile() {
    return PlayerDataManage::_instance.Get();
}

// Truncates toward zero into 64 bits, saturating at the ends of the range.
int64_t TruncateToLong(float v) {
    if (std::isnan(v)) return 0;
    // Casting a float outside the 64-bit range is undefined, so the ends are caught first. As a
    // float this bound is exactly 2 to the power of 63, one more than the largest value that fits.
    if (v >= 9.2233720e18f) return INT64_MAX;
    if (v <= -9.2233720e18f) return INT64_MIN;
    return static_cast<int64_t>(v);
}

}  // namespace

StageDataManage* StageDataManage::CreatePersistent() {
    // Repeated calls return the living instance, so there is one set of stage records; a new
    // object is kept across scene changes.
    if (_instance) return _instance.Get();
    engine::GameObject* go = engine::GameObject::Create(kObjectName);
    engine::DontDestroyOnLoad(go);
    return go->AddComponent<StageDataManage>();
}

void StageDataManage::Awake() {
    // An instance that is not accepted as the shared one stops here, before it clears lists or
    // reads the save.
    if (!InstanceField::Publish(_instance, this)) return;
    _save_data.clear();
    _death_enemy_effect.clear();
    chest_list.clear();
    // Loaded as soon as the save service is there, so nothing can save before the file is read.
    if (WriteReadDJsonData::_instance) LoadData();
}

void StageDataManage::Start() {
    if (!InstanceField::Holds(_instance, this)) return;
    // Second chance to read the save: when the save service was missing in Awake, loaded_ is still
    // false here.
    if (!loaded_) LoadData();
}

void StageDataManage::OnDestroy() {
    InstanceField::Clear(_instance, this);
}

void StageDataManage::Update() {
    // Stops as soon as an ending sets is_stage_over, so time spent on the result screen does not
    // count as survival time.
    if (!is_stage_over) stage_time += engine::Time::DeltaTime();
}

std::string StageDataManage::LevelName() const {
    // Stage 1003 of type 0 becomes "1003_0". StartLevel and OutLevel both get this form, so the
    // start and end of a run carry the same name.
    return std::to_string(_stage_now_id) + "_" + std::to_string(_stage_type);
}

void StageDataManage::InitStage() {
    NeighbourCalls::SetGameStateGaming();
    is_stage_over = false;
    // These flags limit the ending and the extra payouts to once per run. One left set would make
    // the matching call in the next run return without paying.
    over_done_ = false;
    up_reward_done_ = false;
    special_reward_done_ = false;
    up_doubled_ = false;
    guide_raised_ = false;
    stage_time = 0;
    _star_number = 0;
    kill_enemy = 0;
    kill_boss = 0;
    rescue_number = 0;
    survivors_number = 0;
    merit_number = 0;
    _last_star_number = 0;
    gold_number = 0;
    exp_number = 0;
    is_new_score = false;
    _reward_list.clear();
    for (const auto& rec : _save_data)
        if (rec.stage_id == _stage_now_id) _last_star_number = rec.star_number;

    _stage_score = 0;
    switch (_stage_type) {
        case 0:
            InitOrdinaryScenes();
            break;
        case 1:
            // Star records are kept for ordinary stages alone, so the other types start with no
            // earlier stars.
            _last_star_number = 0;
            InitEndlessScenes();
            break;
        case 2:
            _last_star_number = 0;
            InitBossScenes();
            break;
        case 3:
            _last_star_number = 0;
            InitChallengeModeScenes();
            break;
        default:
            break;
    }

    if (BattleToEnemies::HasSpawner()) {
        // Counted after the switch above, which has handed over the stage's enemy data. A boss
        // comes on top of its wave's number: waves of 10 and 15, the second with a boss, make 26.
        _all_enemy_number = 0;
        try {
            for (const auto& wave : BattleToEnemies::SpawnerWaves()) {
                _all_enemy_number += wave._people_number;
                if (wave._is_boss > 0) _all_enemy_number += 1;
            }
        } catch (const std::exception& e) {
            // A failure while reading the waves does not stop the stage: the waves counted so far
            // stand and set-up goes on.
            engine::Debug::Log(std::string("wave count stopped: ") + e.what());
        }
    }

    BattleToBattleUi::OpenGameingUI(_stage_type);
    DataToEconomy::CompleteEvent(EventStrType::ONE_DAY_PLAY_TIME, 1);
    NeighbourCalls::StartLevel(LevelName());
    if (BattleToLobby::IsGuide())
        NeighbourCalls::LogEvent("GuidBegin", {{"GuidBegin", "GuidBegin"}});
}

void StageDataManage::InitOrdinaryScenes() {
    auto R = ReadStageData::_instance->GetStructData(_stage_now_id);
    // Turns the stage id into the level used by GetStageGold: 1001 becomes 0, with a factor of 1,
    // and 1011 becomes 10, with a factor of about 4.05.
    _stage_level = _stage_now_id - 1001;
    SetSceneState(R->Brightness, R->Degrees);
    BattleToEnemies::SetEnemyDataByOrdinary(_stage_now_id);
    BattleToEconomy::ActivationEventByStage(_stage_now_id);
    BattleToBattleUi::CalculationProgress(R->_time_list);
    NeighbourCalls::InitBGMusic(R->BGMIndex);
    if (NeighbourCalls::HasSDK()) NeighbourCalls::LogEvent("Play_Common", {{"Play_Common", "1"}});
    if (auto* p = Profile()) {
        // Raised when the stage begins and saved at once. Saturating addition holds the count at
        // its limit instead of wrapping around.
        p->_save_data._complete_common_number =
            Saturating::Add(p->_save_data._complete_common_number, 1);
        p->SaveData();
        if (NeighbourCalls::HasSDK())
            NeighbourCalls::LogEvent(
                "Complete_Common",
                {{"Complete_Common", std::to_string(p->_save_data._complete_common_number)}});
    }
}

void StageDataManage::InitEndlessScenes() {
    auto R = ReadSpecialStageData::_instance->GetStructData(_stage_now_id);
    // Gold here scales with the player's saved level rather than with the stage id; without a
    // profile it stays at level 0.
    _stage_level = Profile() ? Profile()->_save_data.stage_level : 0;
    SetSceneState(R->Brightness, R->Degrees);
    BattleToEnemies::SetEnemyDataByEndLess(_stage_now_id);
    BattleToBattleUi::InitSuperProgress(R->_Star_List);
    NeighbourCalls::LogEvent("Play_Special", {{"Play_Special", "1"}});
}

void StageDataManage::InitBossScenes() {
    // Both special types share one table and one set-up. What differs comes from _stage_now_id and
    // from _stage_type, which later selects the counter shown and the record kept.
    InitEndlessScenes();
}

void StageDataManage::InitChallengeModeScenes() {
    auto save = BattleToLobby::ChallengeSave();
    std::shared_ptr<DataStruct::ChallengeStageStruct> R;
    if (save && ReadChallengeStageData::_instance)
        R = ReadChallengeStageData::_instance->GetStructByLevel(save->first, save->second);
    _stage_level = Profile() ? Profile()->_save_data.stage_level : 0;
    // The exception leaves InitStage, so no stage opens without its data. Past this line the saved
    // pair is present too, since R can be set just when it is.
    if (!R) throw std::runtime_error("no challenge level for the saved difficulty and level");
    SetSceneState(R->Brightness, R->Degrees);
    BattleToEnemies::SetEnemyDataByChallenge(save->first, save->second);
}

void StageDataManage::SetSceneState(int _dayTime, int _degrees) {
    engine::MaterialRef mat = BattleToEnemies::StageMaterial();
    auto apply = [&](float day, float snow, bool snowFx) {
        // The stage material and the snow effect are each optional, and a missing one does not
        // keep the other from being set.
        if (mat) {
            mat->SetFloat("_DayTime", day);
            mat->SetFloat("_SnowOnOff", snow);
        }
        if (BattleToBattleUi::HasSnowFX()) BattleToBattleUi::SetSnowFX(snowFx);
    };
    // Values 1 and 3 set _DayTime to 1, values 2 and 4 set it to 0, and 3 and 4 add snow. Another
    // value keeps the present look, but the camera below is still turned.
    switch (_dayTime) {
        case 1:
            apply(1, 0, false);
            break;
        case 2:
            apply(0, 0, false);
            break;
        case 3:
            apply(1, 1, true);
            break;
        case 4:
            apply(0, 1, true);
            break;
        default:
            break;
    }
    ChangeCamera(_degrees);
}

void StageDataManage::ChangeCamera(int _degrees) {
    // Looks for the joystick in three steps: the captain's controller, then the one the squad
    // found, then a search of the scene. Set-up can thus turn the camera before there is a
    // captain.
    engine::Joystick* stick = nullptr;
    if (SoldierMgr::_Instance) {
        if (Soldier* cap = SoldierMgr::_Instance->_captain.Get())
            if (auto* pc = cap->GetComponent<PlayerControll>()) stick = pc->joystick.Get();
        if (!stick) stick = SoldierMgr::_Instance->SceneJoystick();
    }
    if (!stick) stick = engine::GameObject::FindObjectOfType<engine::Joystick>();
    if (!stick) return;
    engine::FollowCamera* cam = stick->Camera();
    switch (_degrees) {
        case 0:
        case 90:
        case 180:
        case 270: {
            static const engine::Vector3 offsets[] = {
                {0, 30, -20}, {-20, 30, 0}, {0, 30, 20}, {20, 30, 0}};
            stick->SetAddedRotation(static_cast<float>(_degrees));
            // A quarter turn is one step in the table: 180 / 90 = 2 gives {0, 30, 20}, the side
            // opposite to {0, 30, -20}. The stick gets the same angle, so that its directions keep
            // matching the view.
            if (cam) cam->SetOffset(offsets[_degrees / 90]);
            break;
        }
        default:
            break;
    }
    // Comes last, so the camera is initialised with the new rotation and offset. With another
    // angle it runs on the values already set.
    stick->InitCamera();
}

int64_t StageDataManage::GetStageGold(int64_t _gold_number) const {
    // Growth slows in three bands: 15 percent a level up to 50, 10 percent up to 100, then 5
    // percent. The constants are the factors reached at 50 and 100, so the curve has no jump: at
    // level 51, 10 gold becomes 1.1 * 1083.6564 * 10, or 11920. Changing a rate means recomputing
    // the constants after it.
    const int L = _stage_level;
    float m;
    if (_stage_type == 3) {
        // Challenge stages ignore the level and use the lobby's multiple; without one the gold
        // stays as it is.
        m = BattleToLobby::ChallengeGoldMultiple().value_or(1.0f);
    } else if (L <= 50) {
        m = std::pow(1.15f, static_cast<float>(L));
    } else if (L <= 100) {
        m = std::pow(1.1f, static_cast<float>(L - 50)) * 1083.6564f;
    } else {
        m = std::pow(1.05f, static_cast<float>(L - 100)) * 127211.484f;
    }
    return TruncateToLong(m * static_cast<float>(_gold_number));
}

int StageDataManage::Remaining_Enemy() const {
    // With 40 enemies in the waves, 5 kills and 1 boss kill this gives 40 - 5 - 1 + 30 = 64, so it
    // reads 30 once the whole count is dead.
    return _all_enemy_number - kill_enemy - kill_boss + 30;
}

namespace {
float GoldFactor() {
    return BattleToLobby::BuffNumberByType(1, DataStruct::BuffType::UP_GOLD, 1);
}
}  // namespace

void StageDataManage::Kill_Enemy(int _enemy_id) {
    DataStruct::MonsterStruct M = ReadMonsterData::_instance->GetStaticDataByID(_enemy_id);
    kill_enemy += 1;
    // Fractions are dropped twice, after the level factor and after the buff: 7 gold at level 1 is
    // 8.05, so 8, and a buff factor of 1.5 makes it 12.
    gold_number += TruncateToLong(GoldFactor() * static_cast<float>(GetStageGold(M.Gold)));
    exp_number += static_cast<int>(M.Exp);
    DataToEconomy::CompleteTask(TaskType::KILL_ENEMY, 1);
    DataToEconomy::CompleteAchievement(AchievementType::KILL_ENEMY, 1);
    if (_stage_type >= 0 && _stage_type <= 2) {
        // Ordinary stages count down, endless ones show kills and boss stages show boss kills. The
        // kill was added above, so the figure already includes it; a challenge stage gets no
        // update.
        int v = _stage_type == 0 ? Remaining_Enemy() : _stage_type == 1 ? kill_enemy : kill_boss;
        BattleToBattleUi::UpFrag(v, _stage_type);
    }
}

void StageDataManage::Kill_BOSS(int _id) {
    DataStruct::MonsterStruct M = ReadMonsterData::_instance->GetStaticDataByID(_id);
    kill_boss += 1;
    gold_number += TruncateToLong(GoldFactor() * static_cast<float>(GetStageGold(M.Gold)));
    exp_number += static_cast<int>(M.Exp);
    DataToEconomy::CompleteTask(TaskType::KILL_BOSS, 1);
    // The boss's table row chooses the achievement: its Key is used directly as an
    // AchievementType, so the table and that enum must stay in step.
    DataToEconomy::CompleteAchievement(static_cast<AchievementType>(M.Key), 1);
}

void StageDataManage::RescueNumber() {
    rescue_number += 1;
    if (BattleToLobby::IsGuide() && rescue_number == 2)
        NeighbourCalls::LogEvent("GuidIning", {{"GuidIning", "GuidIning"}});
    DataToEconomy::CompleteTask(TaskType::SAVE_PEOPLE, 1);
    DataToEconomy::CompleteAchievement(AchievementType::SAVE_PEOPLE, 1);
}

void StageDataManage::AddEnemyEffect(engine::GameObject* _obj) {
    if (_death_enemy_effect.size() >= 5) {
        // At most five effects are kept, oldest first, so the sixth pushes out the first. That one
        // may already be gone, in which case just its empty entry is removed.
        if (auto* oldest = _death_enemy_effect.front().Get()) engine::Destroy(oldest);
        _death_enemy_effect.erase(_death_enemy_effect.begin());
    }
    _death_enemy_effect.push_back(engine::Ref<engine::GameObject>(_obj));
}

int StageDataManage::GetBossID(int _stage_id) const {
    // The row is used without a test, so the id must name a stage in the ordinary table.
    return ReadStageData::_instance->GetStructData(_stage_id)->BOSS;
}

// ---- Stage end ------------------------------------------------------------------------------

void StageDataManage::StageOver() {
    // One end per run: a second call (victory racing defeat, leaving then falling) changes
    // nothing, so no reward is granted twice.
    if (over_done_) return;
    // Set before any work, so a call that comes back in while the ending is still running stops as
    // well.
    over_done_ = true;
    // Goes up by one per finished run and rests at 3, where the test no longer holds.
    if (auto* p = Profile())
        if (p->CommentNumber() <= 2) p->CommentNumber(p->CommentNumber() + 1);
    if (_stage_type == 3) {
        StageOverByChallenge();
    } else if (_stage_type == 0) {
        StageOverByNormal();
    } else {
        StageOverBySpecial();
        // The ordinary ending reports its own result, 1 for a defeat and 0 for a win; endless and
        // boss runs end with 0 however they went.
        NeighbourCalls::OutLevel(LevelName(), 0);
    }
}

// Counts the thresholds reached, so their order does not matter: a score of 320 against 100, 300
// and 500 gives 2 stars. An empty list gives 0.
int StageDataManage::GetScoreNumber(int _score, const std::vector<int>& _score_list) {
    int n = 0;
    for (int t : _score_list)
        if (_score >= t) ++n;
    return n;
}

void StageDataManage::StageOverByNormal() {
    auto R = ReadStageData::_instance->GetStructData(_stage_now_id);
    is_stage_over = true;
    // The number of survivors alone decides between win and defeat, and a missing squad counts as
    // a defeat.
    survivors_number = SoldierMgr::_Instance ? SoldierMgr::_Instance->GetSurvivorsNumber() : 0;
    const int seconds = static_cast<int>(stage_time);
    DataToEconomy::CompleteTask(TaskType::SURVIVAL_PEOPLE, survivors_number);
    DataToEconomy::CompleteTask(TaskType::SURVIVAL_NUMBER, survivors_number);
    DataToEconomy::CompleteTask(TaskType::SURVIVAL_TIME, seconds);
    DataToEconomy::CompleteAchievement(AchievementType::SURVIVAL_PEOPLE, survivors_number);
    DataToEconomy::CompleteAchievement(AchievementType::SURVIVAL_TIME, seconds);
    if (survivors_number <= 0) {
        DataToEconomy::CompleteAchievement(AchievementType::FAIL_TIME, 1);
        DataToEconomy::CompleteEvent(EventStrType::FAIL_NUMBER, 1);
        DataToEconomy::CompleteEvent(EventStrType::COMPLETE_NUMBER, 0);
        _star_number = 0;
        _stage_score = 0;
        NeighbourCalls::OutLevel(LevelName(), 1);
        if (BattleToLobby::IsGuide())
            NeighbourCalls::LogEvent("GuidEndFailed", {{"GuidEndFailed", "GuidEndFailed"}});
    } else {
        DataToEconomy::CompleteAchievement(AchievementType::SUCCESSS_TIME, 1);
        DataToEconomy::CompleteTask(TaskType::PASS_CHECKPOINT, 1);
        DataToEconomy::CompleteEvent(EventStrType::COMPLETE_NUMBER, 1);
        DataToEconomy::CompleteEvent(EventStrType::FAIL_NUMBER, 0);
        // For example, 120 kills, 1 boss, 3 survivors and 2 rescues give 120 + 500 + 240 + 400 =
        // 1260.
        _stage_score = kill_enemy + 500 * kill_boss + 80 * survivors_number + 200 * rescue_number;
        _star_number = GetScoreNumber(_stage_score, R->_Star_List);
        NeighbourCalls::OutLevel(LevelName(), 0);
        if (BattleToLobby::IsGuide())
            NeighbourCalls::LogEvent("GuidEndSucc", {{"GuidEndSucc", "GuidEndSucc"}});
    }
    DataToEconomy::SaveTasks();
    DataToEconomy::SaveAchievements();
    DataToEconomy::SaveEvents();
    BattleToEconomy::CloseEventByStage(_stage_now_id);

    // Chests for stars reached for the first time; the loops stop at the shorter of the star
    // count and the reward list, so a short reward list cannot abandon the save below.
    const int rewards = static_cast<int>(R->_Reward_list.size());
    bool found = false;
    for (auto& rec : _save_data) {
        if (rec.stage_id != _stage_now_id) continue;
        found = true;
        if (rec.star_number < _star_number) {
            // The saved star count is the index of the first reward not yet given: going from 1
            // star to 3 grants entries 1 and 2. An equal or lower result grants nothing and leaves
            // the record alone.
            for (int i = std::max(rec.star_number, 0); i < std::min(_star_number, rewards); ++i)
                _reward_list.push_back(R->_Reward_list[i]);
            rec.star_number = _star_number;
        }
    }
    if (!found) {
        // A first defeat is recorded too, with 0 stars, which GetStarNumber tells apart from a
        // stage with no record.
        _save_data.push_back({_stage_now_id, _star_number});
        for (int i = 0; i < std::min(_star_number, rewards); ++i)
            _reward_list.push_back(R->_Reward_list[i]);
    }
    // The new stars are on file before the chests are handed out, so an interruption in between
    // cannot grant the same chests again.
    SaveData();
    ReceiveAwards();

    if (survivors_number > 0 && BattleToLobby::GetGuidStep() == 0) {
        UpReward();
        // Set after UpReward, so that this call still pays. With 100 gold the player has then
        // received 200, while the doubled figure is halved back to 100; a later UpReward just
        // doubles it to 200 again without paying.
        guide_raised_ = true;
        gold_number /= 2;
        exp_number /= 2;
        BattleToLobby::SetGuidSetp(1);
    }
}

void StageDataManage::ReceiveAwards() {
    PlayerDataManage* p = Profile();
    if (p) {
        p->ChangeGoldNumber(gold_number, false);
        p->ChangeExpNumber(exp_number);
    }
    const bool joined = SoldierMgr::_Instance && SoldierMgr::_Instance->GetSurvivorsNumber() > 0;
    // Winning the stage the player currently stands at moves the profile on; replaying an earlier
    // one does not.
    if (p && _stage_type == 0 && joined && _stage_now_id == p->GetNowLevelID()) p->UpStageLevel();
    chest_list.clear();
    // AddChest may return nothing, so chest_list can be shorter than _reward_list and the two must
    // not be matched by index.
    for (int id : _reward_list)
        if (auto chest = BattleToEconomy::AddChest(id)) chest_list.push_back(chest);
    if (p) p->SaveData();
    BattleToEconomy::SaveChests();
}

void StageDataManage::UpReward() {
    if (guide_raised_) {
        // The guide's first battle credited its raise at the end; only the figures double.
        if (up_doubled_) return;
        up_doubled_ = true;
        gold_number *= 2;
        exp_number *= 2;
        return;
    }
    // Paid once per run: a second rewarded video cannot grant the raise again.
    if (up_reward_done_) return;
    up_reward_done_ = true;
    if (PlayerDataManage* p = Profile()) {
        p->ChangeGoldNumber(gold_number, false);
        // These coins are paid on top and are not part of the doubled gold figure.
        p->ChangeGoldNumber(NeighbourCalls::GameingCoin(), false);
        p->ChangeExpNumber(exp_number);
    }
    for (const auto& chest : chest_list) {
        auto C = ReadChestData::_instance->GetStructData(BattleToEconomy::ChestIdOf(chest));
        // A chest without an upgrade stays as it is.
        if (C->UP_ID != 0) BattleToEconomy::RaiseChest(chest, *C);
    }
    if (PlayerDataManage* p = Profile()) p->SaveData();
    BattleToEconomy::SaveChests();
    // The profile has now received the amounts twice, so the figures are doubled to match. This
    // must follow the payments, or the second one would be twice too large.
    gold_number *= 2;
    exp_number *= 2;
    // Applies the same upgrade rule to the listed ids as to the chests themselves; an id whose
    // UP_ID is 0 stays.
    for (int& id : _reward_list) {
        auto C = ReadChestData::_instance->GetStructData(id);
        if (C->UP_ID != 0) id = C->UP_ID;
    }
}

void StageDataManage::StageOverBySpecial() {
    auto S = ReadSpecialStageData::_instance->GetStructData(_stage_now_id);
    is_stage_over = true;
    survivors_number = SoldierMgr::_Instance ? SoldierMgr::_Instance->GetSurvivorsNumber() : 0;
    DataToEconomy::CompleteTask(TaskType::IN_SPECIAL_STAGE, 1);
    PlayerDataManage* p = Profile();
    if (_stage_type == 1) {
        _stage_score = kill_enemy;
        // A record has to be beaten, not equalled: 50 kills against a saved 50 is no new score.
        if (p && p->_save_data.specialStage_monster_number < kill_enemy) {
            is_new_score = true;
            p->_save_data.specialStage_monster_number = kill_enemy;
        }
    } else if (_stage_type == 2) {
        _stage_score = 500 * kill_boss;
        if (p && p->_save_data.specialStage_boss_number < kill_boss) {
            is_new_score = true;
            p->_save_data.specialStage_boss_number = kill_boss;
        }
    }
    _star_number = GetScoreNumber(_stage_score, S->_Star_List);
    // The entries here are diamond amounts, not chest ids. No star record is kept for these
    // stages, so each run pays from the first entry: 2 stars pay entries 0 and 1.
    _reward_list.clear();
    const int rewards = static_cast<int>(S->_Reward_list.size());
    for (int i = 0; i < std::min(_star_number, rewards); ++i)
        _reward_list.push_back(S->_Reward_list[i]);
    BattleToLobby::SpecialStageComplete();
    if (p) {
        p->ChangeGoldNumber(gold_number, false);
        p->ChangeExpNumber(exp_number);
        for (int d : _reward_list) p->ChangeDiamondNumber(d);
        p->SaveData();
    }
}

// Pays the gold, experience and diamonds of the special ending a second time, so it belongs after
// StageOverBySpecial, which fills _reward_list. Unlike UpReward it leaves the figures as they are.
void StageDataManage::SpecialReward() {
    // Paid once per run, like UpReward.
    if (special_reward_done_) return;
    special_reward_done_ = true;
    if (PlayerDataManage* p = Profile()) {
        p->ChangeGoldNumber(gold_number, false);
        p->ChangeExpNumber(exp_number);
        for (int d : _reward_list) p->ChangeDiamondNumber(d);
        p->SaveData();
    }
}

// Gives no stars or chests; it credits merit beside gold and experience, and leaves saving the
// challenge progress to the lobby.
void StageDataManage::StageOverByChallenge() {
    is_stage_over = true;
    if (PlayerDataManage* p = Profile()) {
        p->ChangeGoldNumber(gold_number, false);
        p->ChangeExpNumber(exp_number);
        p->ChangeMeritNumber(merit_number);
        p->SaveData();
    }
    BattleToLobby::SaveChallenge();
}

// ---- Stage save -----------------------------------------------------------------------------

void StageDataManage::SaveData() {
    if (!WriteReadDJsonData::_instance) return;
    if (!loaded_) LoadData();  // never write over a file that was not read
    WriteReadDJsonData::_instance->ForceSaveJson(
        engine::json::Dump(engine::json::ToJson(_save_data)), kSaveFile);
}

namespace {

// Each record names an ordinary stage once, with at most as many stars as the stage has
// thresholds: a record of a stage the table lacks is dropped, a second record of a stage is
// merged into the first (the best stars stand), and stars are kept within their range.
void MendStageRecords(std::vector<StageSaveData>& records) {
    // Without the stage table no id or star count can be judged, so the records stay as read.
    if (!ReadStageData::_instance) return;
    const std::string file = StageDataManage::kSaveFile;
    // Unknown stages go first, because the loop below uses each stage's table row without testing
    // that it was found.
    StoredIds::DropUnknown(
        records, ReadStageData::_instance->StageDataList,
        [](const StageSaveData& r) { return r.stage_id; }, file, "stage");
    std::vector<StageSaveData> out;
    for (StageSaveData r : records) {
        const auto stage = ReadStageData::_instance->StageDataList.Find(r.stage_id);
        // Clamped before merging, so an excessive count cannot win: with 3 thresholds, records of
        // 1 and 9 stars become 1 and 3 and merge into 3.
        StoredValues::Clamp(r.star_number, 0, static_cast<int>(stage->_Star_List.size()), file,
                            "stage " + std::to_string(r.stage_id) + " star_number");
        auto first = std::find_if(out.begin(), out.end(),
                                  [&](const StageSaveData& o) { return o.stage_id == r.stage_id; });
        if (first == out.end()) {
            out.push_back(r);
            continue;
        }
        engine::Debug::LogError(file + ": a second record of stage " + std::to_string(r.stage_id) +
                                "; merged into the first");
        first->star_number = std::max(first->star_number, r.star_number);
    }
    records = std::move(out);
}

}  // namespace

void StageDataManage::LoadData() {
    if (!WriteReadDJsonData::_instance) return;
    // Set before reading, so a missing, empty or damaged file counts as read too, and later saves
    // may go ahead without another attempt.
    loaded_ = true;
    auto text = WriteReadDJsonData::_instance->LoadJsonFromFile(kSaveFile);
    if (!text || WriteReadDJsonData::IsEmptySave(kSaveFile, *text)) return;
    try {
        // Parsed and mended in a local list, which replaces _save_data at the very end; a parse
        // error therefore leaves the present records untouched.
        auto list = engine::json::FromJson<std::vector<StageSaveData>>(engine::json::Parse(*text));
        MendStageRecords(list);
        _save_data = std::move(list);
    } catch (const engine::json::JsonError& e) {
        WriteReadDJsonData::_instance->SetAside(kSaveFile, e.what());
    }
}

std::vector<int> StageDataManage::GetRewardList() const {
    return ReadStageData::_instance->GetStructData(_stage_now_id)->_Reward_list;
}

float StageDataManage::GetScorePro() const {
    // R and S are declared outside the branches to keep the table row alive while stars points
    // into it.
    const std::vector<int>* stars;
    std::shared_ptr<DataStruct::StageStruct> R;
    std::shared_ptr<DataStruct::SpecialStageStruct> S;
    if (_stage_type == 0) {
        R = ReadStageData::_instance->GetStructData(_stage_now_id);
        stars = &R->_Star_List;
    } else {
        S = ReadSpecialStageData::_instance->GetStructData(_stage_now_id);
        stars = &S->_Star_List;
    }
    // Progress is measured against the third threshold: a score of 750 with a third threshold of
    // 1500 gives 0.5, and higher scores stop at 1. A list with fewer than three entries makes
    // at(2) throw.
    float pro = static_cast<float>(_stage_score) / static_cast<float>(stars->at(2));
    return std::clamp(pro, 0.0f, 1.0f);
}

int StageDataManage::GetStarNumber(int _ID) const {
    // Stays -1 when the stage has no record, while 0 means it was played without earning a star.
    int stars = -1;
    for (const auto& rec : _save_data)
        if (rec.stage_id == _ID) stars = rec.star_number;
    return stars;
}

// Now and then pauses a battle, as a person looks away for a moment: in every fifth battle, from
// the second on, once the waves have run a while, it taps the battle screen's pause button,
// waits with the pause window open and game time stopped, and goes on with its continue button.
// An endless or boss stage whose kills have stood still for a long while (a last soldier out of
// reach of a crowd it can no longer hurt) is left from the pause window, as a player ends a
// battle that can no longer go anywhere and keeps the score.
#include "app/errand.h"
#include "app/player_actions.h"
#include "app/screen_looks.h"
#include "battle/soldier_mgr.h"
#include "battle/stage_data_manage.h"
#include "battle_ui/add_attribute.h"
#include "battle_ui/gaming_ui_control.h"
#include "enemies/enemy_spwan_manager.h"
#include "engine/engine_all.h"

namespace app {

namespace {

// Battles begun between two paused ones, the battle (counted from 1) of the first, seconds of
// game time the waves run before the pause, and real seconds the window stays open.
constexpr int kEvery = 5, kFirst = 2;
constexpr double kIntoWaves = 8, kPausedFor = 1.5;
// Game seconds without a kill after which an endless or boss stage is left.
constexpr double kStandstill = 180;

class PauseBattle final : public Errand {
  public:
    bool Anywhere() const override { return true; }
    bool Step(ErrandHost& host) override {
        GamingUIControl* ui = GamingUIControl::_GamingUIControl.Get();
        if (host.InLobby() || !ui) return false;
        engine::GameObject* window = Window(*ui);
        if (Shown(window)) {
            // Game time stops when the window has opened.
            if (engine::Time::TimeScale() != 0 && !paused_) return false;
            if (!paused_) {
                paused_ = true;
                host.Say("the battle is paused");
            }
            if (continued_ || !host.Paced(kPausedFor)) return true;
            if (leaving_) {
                engine::Transform* leave = FindShown(window->GetTransform(), "BackMain");
                if (leave && Usable(leave->GetGameObject()) &&
                    host.Tap(leave, "leave on the pause window")) {
                    continued_ = true;
                    host.Did("pause window", "leave the battle");
                }
                return true;
            }
            engine::Transform* go = FindShown(window->GetTransform(), "PausePlane_Back");
            if (go && Usable(go->GetGameObject()) && host.Tap(go, "continue on the pause window")) {
                continued_ = true;
                host.Did("pause window", "go on with the battle");
            }
            return true;
        }
        if (paused_) {
            paused_ = continued_ = false;
            if (!leaving_) host.Say("the battle goes on");
        }
        if (leaving_ || !UnderWay(*ui)) return false;
        const double now = engine::Time::GameTimeExact();
        if (Standing(now)) {
            leaving_ = true;
            host.Say("no kill for " + std::to_string(static_cast<int>(kStandstill)) +
                     " s: the battle cannot go on, and is left from the pause window");
            if (host.Tap(ui->PauseButton->GetTransform(), "pause on the battle screen"))
                host.Did("battle screen", "pause the battle");
            return true;
        }
        if (!due_) return false;
        if (wavesSince_ < 0) wavesSince_ = now;
        if (now - wavesSince_ < kIntoWaves || !host.Paced(0.5)) return false;
        due_ = false;
        if (host.Tap(ui->PauseButton->GetTransform(), "pause on the battle screen"))
            host.Did("battle screen", "pause the battle");
        return true;
    }
    void BattleBegun() override {
        ++battles_;
        due_ = battles_ % kEvery == kFirst % kEvery;
        wavesSince_ = -1;
        paused_ = continued_ = leaving_ = false;
        kills_ = -1;
    }

  private:
    // The pause window of the stage's kind: the challenge has its own.
    static engine::GameObject* Window(GamingUIControl& ui) {
        const bool challenge =
            StageDataManage::_instance && StageDataManage::_instance->_stage_type == 3;
        return (challenge ? ui.PausePlane_ChallengeModel : ui.PausePlane).Get();
    }
    // The waves run with game time going, the squad fighting and the pause button offered; no
    // pop-up holds the battle and the stage is not over.
    static bool UnderWay(GamingUIControl& ui) {
        EnemySpwanManager* waves = EnemySpwanManager::_instance.Get();
        SoldierMgr* squad = SoldierMgr::_Instance.Get();
        StageDataManage* stage = StageDataManage::_instance.Get();
        AddAttribute* bonus = AddAttribute::_intance.Get();
        return waves && waves->_wave_number > 0 && !waves->CurrentSceneEnemy.empty() && squad &&
               squad->_captain && !squad->is_game_fail && stage && !stage->is_stage_over &&
               !(bonus && bonus->is_open_addattribute) && !ui.IsCounting() &&
               engine::Time::TimeScale() == 1 && Usable(ui.PauseButton.Get());
    }

    // True when an endless or boss stage has had no kill for the standstill's length.
    bool Standing(double now) {
        StageDataManage* stage = StageDataManage::_instance.Get();
        if (!stage || (stage->_stage_type != 1 && stage->_stage_type != 2)) return false;
        if (stage->GetKillNumber() != kills_) {
            kills_ = stage->GetKillNumber();
            killAt_ = now;
        }
        return now - killAt_ >= kStandstill;
    }

    int battles_ = 0;
    bool due_ = false;        // this battle is one to pause, and it was not paused yet
    double wavesSince_ = -1;  // game time the waves were first seen under way
    bool paused_ = false;     // the window is open and game time stopped
    bool continued_ = false;  // continue (or leave) was tapped; the window closes
    bool leaving_ = false;    // the battle stands still and is being left
    int kills_ = -1;          // the stage's kills when last seen, and the game time they rose
    double killAt_ = 0;
};

[[maybe_unused]] const bool kRegistered = RegisterErrand(
    {350, "pause the battle now and then", [] { return std::make_unique<PauseBattle>(); }});
[[maybe_unused]] const bool kActions = RegisterActions({{"battle screen", "pause the battle"},
                                                        {"pause window", "go on with the battle"},
                                                        {"pause window", "leave the battle"}});

}  // namespace

}  // namespace app

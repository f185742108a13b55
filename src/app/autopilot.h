// The player of `squad play`: looks at what the screens show and answers as a person would,
// with taps through the UI hit test and the joystick's axes only. In the lobby it follows the
// novice guide, closes pop-ups and starts the chosen stage; in battle it steers the squad away
// from crowds toward rescues and crates and uses props when crowded; on the result screen it
// takes the better reward and goes back. It also writes the run's transcript.
#pragma once

#include <array>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/math/vector.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace app {

struct AutopilotOptions {
    int battles = 3;        // battles to play after the guide
    int stage = 0;          // 0: the stage map's newest stage
    bool handsOff = false;  // taps the screens but gives the squad no input in battle
};

// One battle as the result screen showed it.
struct BattleRecord {
    int stage = 0;
    bool won = false;
    bool guided = false;
    int stars = 0;
    int kills = 0;
    int rescues = 0;
    int64_t gold = 0;  // profile gold gained from the start of the battle to the lobby
    int64_t diamonds = 0;
    int exp = 0;
    bool betterReward = false;
};

class Autopilot {
  public:
    using Line = std::function<void(const std::string&)>;

    Autopilot(AutopilotOptions options, Line line);

    // Looks at the screens and injects this frame's input; call before each engine step.
    void BeforeFrame();
    // Notes what changed during the frame in the transcript; call after each engine step.
    void AfterFrame();
    // Every asked battle was played and the lobby stands again.
    bool Finished() const { return finished_; }

    const std::vector<BattleRecord>& Battles() const { return battles_; }
    int SavesWritten() const { return savesWritten_; }
    // Called by the runner for every scene load.
    void SceneLoaded(const std::string& scene);
    // Called by the runner for every save file written.
    void SaveWritten(const std::string& path);
    // The closing summary lines.
    std::vector<std::string> Summary() const;

  private:
    void Lobby();
    void Battle();
    bool Settlement();
    bool Modal();
    void Steer();
    void UseProps();
    bool Tap(engine::Transform* widget, const std::string& what);
    bool Paced(double seconds) const;
    void ObserveScreens();
    void ObserveBattle();
    void BeginBattleRecord();
    void CloseBattleRecord();
    void Stick(engine::Vector3 worldDirection);
    bool ChooseStage();
    void Press(engine::Vector2 from, engine::Vector2 to, int frames);

    AutopilotOptions options_;
    Line line_;
    double lastTap_ = -1e9;
    bool finished_ = false;
    double finishAt_ = -1;
    int started_ = 0;  // battles started by the fight button (the guided one not counted)
    bool inBattle_ = false;
    bool betterTaken_ = false;
    bool resultShown_ = false;
    bool stageGivenUp_ = false;
    int stageDrags_ = 0;
    std::deque<engine::Touch> touches_;  // the frames of a gesture under way
    std::string scene_;                  // the active scene, kept by SceneLoaded
    std::array<bool, 10> shown_{};       // each watched screen: shown last frame
    std::vector<BattleRecord> battles_;
    BattleRecord current_;
    int64_t goldAtStart_ = 0, diamondsAtStart_ = 0;
    int levelAtStart_ = 0;
    int wave_ = -1, kills_ = 0, rescues_ = 0, bossKills_ = 0;
    uint64_t bossSerial_ = 0;
    int savesWritten_ = 0;
    std::map<std::string, int> frameSaves_;
    std::map<uint64_t, bool> cratesSeen_;  // crate object -> opened
};

}  // namespace app

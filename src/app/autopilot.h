// The player of `squad play`: looks at what the screens show and answers as a person would,
// with taps through the UI hit test and the joystick's axes only. Between battles it runs its
// errands (app/errand.h): it follows the novice guide, closes pop-ups, chooses the stage and
// taps fight; in battle it steers the squad away from crowds toward rescues and crates and
// uses props when crowded; on the result screen it takes the better reward and goes back. A
// video that fails has its message closed and is not asked for again on that screen. When
// fight starts no battle it gives up and says why. It also writes the run's transcript.
#pragma once

#include <array>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/errand.h"
#include "app/player_actions.h"
#include "data/role_type.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/input/input.h"
#include "engine/math/vector.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
class PlayerControll;

namespace app {

struct AutopilotOptions {
    int battles = 3;        // battles to play after the guide
    int stage = 0;          // 0: the stage map's newest stage
    bool handsOff = false;  // taps the screens but gives the squad no input in battle
    bool verbose = false;   // the transcript also lists the scene loads and the saves written
};

// One battle as the result screen showed it.
struct BattleRecord {
    int stage = 0;
    int mode = 0;              // the stage type: 0 ordinary, 1 endless, 2 boss, 3 challenge
    bool resultShown = false;  // false: left before its result screen
    bool won = false;          // the screen's verdict (the endless and boss screens' is victory)
    int score = 0;             // endless: kills, boss: bosses killed, challenge: medals
    int best = 0;              // endless and boss: the profile's best after the battle
    bool newBest = false;
    int bosses = 0;                 // bosses killed
    int difficulty = 0, level = 0;  // challenge: where the battle began
    bool guided = false;
    int stars = 0;
    int kills = 0;
    int rescues = 0;
    int64_t gold = 0;  // profile gold gained from the start of the battle to the lobby
    int64_t diamonds = 0;
    int exp = 0;
    bool betterReward = false;
};

class Autopilot final : public ErrandHost {
  public:
    using Line = std::function<void(const std::string&)>;

    Autopilot(AutopilotOptions options, Line line);

    // Looks at the screens and injects this frame's input; call before each engine step.
    void BeforeFrame();
    // Notes what changed during the frame in the transcript; call after each engine step.
    void AfterFrame();
    // Every asked battle was played and the lobby stands again, or the autopilot gave up.
    bool Finished() const { return finished_; }
    // Why the autopilot gave up before every battle was played; empty when it did not.
    const std::string& GaveUp() const { return gaveUp_; }
    // The end of a run the autopilot gave up, in a few words ("no battle could start").
    const std::string& GaveUpEnd() const { return gaveUpEnd_; }
    // Battles that a fight tap started (the guided first battle not counted).
    int BattlesStarted() const { return started_; }

    const std::vector<BattleRecord>& Battles() const { return battles_; }
    int SavesWritten() const { return savesWritten_; }
    // Called by the runner for every scene load.
    void SceneLoaded(const std::string& scene);
    // Called by the runner for every save file written.
    void SaveWritten(const std::string& path);
    // The closing summary lines; they end with the screens and actions used, by screen, with
    // their counts, and the catalogue's actions the run never did.
    std::vector<std::string> Summary() const;

    // What the errands use (ErrandHost).
    bool Tap(engine::Transform* widget, const std::string& what) override;
    bool TapVideo(engine::Transform* button, const std::string& what) override;
    void Press(engine::Vector2 from, engine::Vector2 to, int frames) override;
    bool Paced(double seconds) const override;
    void Say(const std::string& line) override { line_(line); }
    void Did(const std::string& screen, const std::string& action) override;
    // How often the run did each action of the catalogue it did.
    const std::map<PlayerAction, int>& ActionsDone() const { return done_; }
    const AutopilotOptions& Options() const override { return options_; }
    bool InLobby() const override;
    bool LobbySettled() const override;
    bool ReadyForBattle() const override;
    int BattlesLeft() const override;
    void FightTapped() override;
    void AllBattlesPlayed() override;

  private:
    // Runs the errands that work here, in order, until one acts or waits.
    bool Errands(bool lobby);
    // What a tap can change, in one number: the scene, the saves written, the widgets shown,
    // the words they show and which of them take taps.
    uint64_t Look() const;
    // A tap was taken on `widget` while the screens and saves looked as `look`: the same tap
    // again and again with nothing changed between them is given up.
    void NoteTap(const engine::Transform* widget, const std::string& what, uint64_t look);
    void GiveUp(const std::string& end, const std::string& why);
    void WatchStart();
    bool VideoFailure();
    void Battle();
    bool Settlement();
    bool ModeSettlement();
    void ModeResult();
    std::vector<std::string> ActionsSummary() const;
    void Steer();
    void UseProps();
    void ObserveScreens();
    void ObserveBattle();
    void ObserveSquad(bool rescued);
    void ObserveLaunchPrize();
    void BeginBattleRecord();
    void CloseBattleRecord();
    void Stick(engine::Vector3 worldDirection);

    AutopilotOptions options_;
    Line line_;
    std::vector<std::unique_ptr<Errand>> errands_;
    double lastTap_ = -1e9;
    double lastAction_ = 0;  // real time of the last tap or gesture that was taken
    bool finished_ = false;
    std::string gaveUp_, gaveUpEnd_;
    // The last tap taken: its widget, the look before it and how many taps on it in a row
    // found that look unchanged.
    struct LastTap {
        uint64_t widget = 0;
        uint64_t look = 0;
        int unchanged = 0;
    } lastTapTaken_;
    double finishAt_ = -1;
    int started_ = 0;       // battles started by the fight button (the guided one not counted)
    double startDue_ = -1;  // a fight tap waits for its battle until then; -1: none waits
    int startsMissed_ = 0;  // fight taps in a row that started no battle
    bool inBattle_ = false;
    bool betterTaken_ = false;
    uint64_t betterButton_ = 0;
    bool resultShown_ = false;
    // Rewarded videos: the button of the last one asked for, and the buttons on this screen
    // whose video failed.
    uint64_t lastVideo_ = 0;
    std::string lastVideoWhat_;
    bool failureSeen_ = false;
    std::set<uint64_t> failedVideos_;
    std::deque<engine::Touch> touches_;  // the frames of a gesture under way
    std::string scene_;                  // the active scene, kept by SceneLoaded
    std::array<bool, 11> shown_{};       // each watched screen: shown last frame
    std::vector<BattleRecord> battles_;
    BattleRecord current_;
    int64_t goldAtStart_ = 0, diamondsAtStart_ = 0;
    int levelAtStart_ = 0;
    int wave_ = -1, kills_ = 0, rescues_ = 0, bossKills_ = 0;
    struct SeenBoss {
        engine::Ref<engine::GameObject> boss;
        std::string name;
        bool ended = false;  // its death, or its leaving, is in the transcript
    };
    std::map<uint64_t, SeenBoss> bossesSeen_;  // by boss object
    int bossDeathsTold_ = 0;  // boss deaths told whose kill the game has not counted yet
    struct SquadMember {
        engine::Ref<PlayerControll> member;
        DataStruct::RoleType role{};
        bool captain = false;
        int stars = 1;
    };
    std::map<uint64_t, SquadMember> squadSeen_;  // the members who joined, by soldier object
    bool wheelLooked_ = false;
    std::pair<int, int64_t> launchPrize_;  // the wheel's unpaid prize at launch: type, amount
    // The burning ground the squad keeps out of, looked up a few times a second.
    std::vector<engine::Ref<engine::GameObject>> zones_;
    double zonesAt_ = -1;
    std::map<PlayerAction, int> done_;  // the catalogue's actions done, with their counts
    int savesWritten_ = 0;
    std::map<std::string, int> frameSaves_;
    std::map<uint64_t, bool> cratesSeen_;  // crate object -> opened
};

}  // namespace app

// The autopilot's business between battles, as a list of errands that it runs in order before
// it taps fight: each looks at the screens and, when its work is there, does one step of it
// per frame. A lobby screen's errand is a file of its own that registers itself with one line:
//
//   [[maybe_unused]] const bool kRegistered = app::RegisterErrand({450, "open the chests",
//       [] { return std::make_unique<OpenChests>(); }});
//
// Ranks order the list: pop-ups first (100s), the lobby's screens (400 to 799), then the
// stage choice (800) and the fight button (900), which ends the run when no battle is left.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/vector.h"

namespace engine {
class Transform;
}  // namespace engine

namespace app {

struct AutopilotOptions;

// The hands and the memory the autopilot lends its errands.
class ErrandHost {
  public:
    // A tap through the UI hit test, written to the transcript as "tap <what>"; false when the
    // widget would not take it.
    virtual bool Tap(engine::Transform* widget, const std::string& what) = 0;
    // A tap on a button that asks for a rewarded video; refused (false) when a video from that
    // button failed on this screen, so a failing video is not asked for again and again.
    virtual bool TapVideo(engine::Transform* button, const std::string& what) = 0;
    // A finger pressed at `from`, moved to `to` over `frames` frames and lifted.
    virtual void Press(engine::Vector2 from, engine::Vector2 to, int frames) = 0;
    // At least that many seconds of real time since the last tap.
    virtual bool Paced(double seconds) const = 0;
    // A line of the transcript.
    virtual void Say(const std::string& line) = 0;
    // The player did `action` on `screen` (an action of the catalogue, app/player_actions.h):
    // counted for the run's summary.
    virtual void Did(const std::string& screen, const std::string& action) = 0;
    virtual const AutopilotOptions& Options() const = 0;
    virtual bool InLobby() const = 0;
    // In the lobby with its main menu, no start under way and paced: a lobby errand begins
    // with `if (!host.LobbySettled()) return false;`.
    virtual bool LobbySettled() const = 0;
    // Settled, a battle left to play and the guide past its first battle: a stage may be
    // chosen and fight tapped.
    virtual bool ReadyForBattle() const = 0;
    // Battles asked for that no fight tap has started yet.
    virtual int BattlesLeft() const = 0;
    // Fight was tapped: the autopilot waits for the battle to load (and gives up when none does).
    virtual void FightTapped() = 0;
    // No battle is left: the run ends once the lobby has settled.
    virtual void AllBattlesPlayed() = 0;

  protected:
    ~ErrandHost() = default;
};

class Errand {
  public:
    virtual ~Errand() = default;
    // True for a pop-up that may lie over any screen, the battle's too; false for the lobby.
    virtual bool Anywhere() const { return false; }
    // One look at the screens this frame: true when it acted or waits on its screen, and the
    // errands after it wait too; false when it has nothing to do now.
    virtual bool Step(ErrandHost& host) = 0;
    // True while a window of its own covers the lobby: until it closes it, only it and the
    // pop-ups that may lie over any screen take a step (the others could not reach their
    // buttons under it, and would hold every errand after them).
    virtual bool HoldsScreen() const { return false; }
    // A battle began: what was done in the lobby before it is done with.
    virtual void BattleBegun() {}
};

struct ErrandEntry {
    int rank = 0;
    std::string name;
    std::function<std::unique_ptr<Errand>()> make;
};

// Adds an errand to the list every autopilot runs; answers true (for a static initialiser).
bool RegisterErrand(ErrandEntry entry);
// One of each registered errand, by rank.
std::vector<std::unique_ptr<Errand>> MakeErrands();
// The registered errands' names, by rank.
std::vector<std::string> ErrandNames();

}  // namespace app

// What the autopilot's role plans tell its other errands.
#pragma once

namespace app {

// True while a role is held a level short of the top of its first stage until its fragments
// pay the advance too: the shop then spends diamonds on chests, which bring fragments, and not
// on props.
bool ARoleWaitsForItsAdvance();

}  // namespace app

// The reward pop-up's template and the lobby's two reward displays: the pop-up and the
// fly-to-counter group.
#pragma once

namespace engine {
class Transform;
}

// Registers the reward pop-up's template; safe to call more than once.
void RegisterRewardPopContent();
// Places the reward pop-up and the fly-to-counter group under the lobby's canvas, over what is
// there already; the main screen (with its top bar) must be built first.
void BuildRewardPopUps(engine::Transform* canvas);

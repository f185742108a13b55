/*
 * Registers the pop-up's template on the first call only, using a static flag, and builds the
 * pop-up before the fly-to-counter group.
 */
#include "economy/reward_pop_content.h"

#include "economy/get_reward_group.h"
#include "economy/get_reward_node.h"
#include "engine/resources/resources.h"

void RegisterRewardPopContent() {
    static bool done = false;
    if (done) return;
    done = true;
    engine::Resources::RegisterPrefab(GetRewardNode::kTemplate, GetRewardNode::Build);
}

void BuildRewardPopUps(engine::Transform* canvas) {
    GetRewardNode::Build(canvas);
    GetRewardGroup::Build(canvas);
}

// Registers the reward pop-up's template; safe to call more than once.
#pragma once

void RegisterRewardPopContent();

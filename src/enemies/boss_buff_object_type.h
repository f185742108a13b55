// Kinds of effect object attached to a boss, at most one of each.
#pragma once

enum class BossBuffObjectType {
    None = 0,
    PropSlow = 1,
};

// Kinds of effect object attached to a common enemy, at most one of each.
#pragma once

enum class MonsterBuffObjectType {
    None = 0,
    PropSlow = 1,
    Surplus = 2,
};

// The slot rules of the squad formation; FormatrionCount counts them and places like Line.
#pragma once

enum class FormationType {
    Will = 0,
    Line = 1,
    Square = 2,
    Rank = 3,
    Surround = 4,
    FormatrionCount = 5,
};

// Device languages by the engine's numbering; the localisation table has a column for each
// that the game serves.
#pragma once

enum class DeviceLanguage {
    Chinese = 6,
    English = 10,
    French = 14,
    German = 15,
    Italian = 21,
    Japanese = 22,
    Korean = 23,
    Portuguese = 28,
    Spanish = 34,
    ChineseSimplified = 40,
    ChineseTraditional = 41,
    Unknown = 42,
};

// The outcome a settlement screen shows.
#pragma once

enum class SettlementType { victory = 0, defeat = 1, none = 2 };

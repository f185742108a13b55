// What the publisher SDK says about an ad in its "AdCallback" and "AdStatusChanged" messages,
// read from their JSON text. The text comes from outside the game, so reading is strict.
#pragma once

#include <optional>
#include <string>
#include <string_view>

struct AdResult {
    int code = 0;              // AdCallback: 0 shown through, else the failure reason;
                               // AdStatusChanged: 7 sound off, 9 sound back
    std::string type;          // kind of ad shown; "video" is a rewarded video
    std::string agent;         // not used by the game
    std::string positionName;  // placement the message is about

    // Reads a message: a JSON object with an integer `code` that fits 32 bits; `type`,
    // `agent` and `positionName` are texts when present (absent or null read as empty), other
    // keys are ignored; no object of the text names a key twice. Anything else answers none
    // and, when asked, says why in `why`.
    static std::optional<AdResult> Parse(std::string_view text, std::string* why = nullptr);
};

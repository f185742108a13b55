// How the substitute publisher SDK answers: which placements hold an ad, how a shown ad ends,
// whether the SDK offers its own exit dialog, and where analytics go.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>

namespace host {

struct SubstituteSdkSettings {
    // "IsAdReady": the placement's entry, else `adsReady`. The empty placement name is never
    // ready unless listed: no ad is configured under it.
    bool adsReady = true;
    std::map<std::string, bool> adReady;

    // "AdCallback" after "ClickAd": 0 the ad was shown through, any other value the failure
    // reason the SDK reports.
    int adCallbackCode = 0;
    // The share of rewarded videos (placements that are not interstitials) that fail all the
    // same, from 0 (none) to 1 (every one), spread evenly: 0.5 fails every second video, 0.25
    // every fourth. A video failed so is answered with `videoFailCode`.
    double videoFailShare = 0;
    // Where in the spread the failures fall, from 0 up to 1 (whole numbers are taken off): with
    // 0 the last video of each stretch fails (the fourth of every four at 0.25), with 0.75 the
    // first of each.
    double videoFailPhase = 0;
    int videoFailCode = 3;
    // Frames (counted whatever the time scale) from the frame of "ClickAd" to the frame at
    // whose start the game receives "AdCallback"; at least 1.
    int answerFrames = 30;
    // "AdStatusChanged" 7 in the frame after "ClickAd", and 9 right after "AdCallback".
    bool statusChanges = true;
    // `type` of the answer: interstitials for the placements game flow asks for, rewarded
    // videos for every other.
    std::set<std::string> interstitialPlacements{"level_win", "level_fail", "exit_game", "pause"};

    // "IsExitGame": whether the SDK shows its own exit dialog.
    bool exitGame = false;

    // Every analytics event and level report is appended as one JSON line to this file in
    // the persistent-data folder.
    std::string analyticsFile = "analytics.log";
    // Also handed each line as written (the runner's transcript).
    std::function<void(const std::string& line)> onAnalytics;
};

}  // namespace host

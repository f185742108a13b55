// The one way a screen asks for a rewarded video: the ad overlay waits while the video service
// asks for the video; a success for the type asked closes the overlay and grants, any other
// ending shows the overlay's failure and grants nothing. One request waits at a time in the
// whole game (the SDK bridge holds only one): a second is refused until the first has ended.
//
//   RewardedVideoRequest::Request("BetterReward", [self] { if (self) self->Grant(); },
//                                 [self] { if (self) self->is_LookAD = false; });
#pragma once

#include <functional>
#include <string>

class RewardedVideoRequest {
  public:
    using Granted = std::function<void()>;
    // The request ended without a grant: a failure answer (codes 2, 3 or any other but 1), a
    // placement that was not ready, a success for another type, a newer ad that took the
    // bridge, the overlay giving up its wait, or no video service at all.
    using Failed = std::function<void()>;

    // Asks for the video of a placement type of the video service's table. While another
    // request waits, nothing is asked, nothing is called and the answer is false. The answer
    // may come before this returns (a placement that is not ready answers at once).
    static bool Request(const std::string& type, Granted onGranted, Failed onFailed = {});

    // Whether a request waits for its answer, and its type (empty when none waits).
    static bool IsPending();
    static std::string PendingType();

    // The answered type is the requested one, letters compared without regard to case.
    static bool SameType(const std::string& answered, const std::string& requested);
};

/*
 * Runs one rewarded video request at a time from asking to its single ending. Request stores a
 * shared ticket in an engine system, opens the overlay and hands the video service a callback
 * holding that same ticket. Whatever answers goes through End, which frees the slot, updates the
 * overlay and calls one of the requester's two handlers.
 */
#include "platform/rewarded_video_request.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <utility>

#include "engine/engine.h"
#include "engine/log/debug.h"
#include "platform/cads_manager.h"
#include "platform/load_ad_control.h"

using engine::Concat;
using engine::Debug;

namespace {

// Shared by the waiting slot and the answer callback, so it outlives the slot's release; ended
// makes a second answer harmless.
struct Ticket {
    std::string type;
    RewardedVideoRequest::Granted onGranted;
    RewardedVideoRequest::Failed onFailed;
    bool ended = false;
};

// The request that waits, kept with the running engine.
class PendingVideo : public engine::System {
  public:
    std::shared_ptr<Ticket> ticket;
};

// Null when no engine runs, so an answer arriving that late skips the slot.
PendingVideo* Pending() {
    engine::Engine* e = engine::Engine::TryCurrent();
    return e ? e->FindSystem<PendingVideo>() : nullptr;
}

LoadADControl* Overlay() {
    return LoadADControl::_instance.Get();
}

// Every ending comes here once: the guard is released before the requester hears, so its
// handler may ask again.
void End(const std::shared_ptr<Ticket>& ticket, int code, const std::string& answered) {
    if (ticket->ended) return;
    ticket->ended = true;
    // Only this ticket's own slot is freed, so an answer cannot release another request.
    if (PendingVideo* p = Pending(); p && p->ticket == ticket) p->ticket.reset();
    // Code 1 is a success, yet it grants only if the type matches too; otherwise it falls through
    // to onFailed.
    if (code == 1) {
        if (LoadADControl* o = Overlay()) o->CloseLoading();
        if (RewardedVideoRequest::SameType(answered, ticket->type)) {
            if (ticket->onGranted) ticket->onGranted();
            return;
        }
        Debug::Log(Concat("RewardedVideoRequest: a success for \"", answered, "\" while \"",
                          ticket->type, "\" was asked; nothing granted"));
    } else if (LoadADControl* o = Overlay()) {
        o->OpenLoadFailed(0);
    }
    if (ticket->onFailed) ticket->onFailed();
}

}  // namespace

bool RewardedVideoRequest::SameType(const std::string& answered, const std::string& requested) {
    // Both ranges have an end, so texts of different length are unequal. The bytes are unsigned
    // because toupper is undefined for negative values other than EOF.
    return std::equal(
        answered.begin(), answered.end(), requested.begin(), requested.end(),
        [](unsigned char a, unsigned char b) { return std::toupper(a) == std::toupper(b); });
}

bool RewardedVideoRequest::IsPending() {
    PendingVideo* p = Pending();
    return p && p->ticket;
}

std::string RewardedVideoRequest::PendingType() {
    return IsPending() ? Pending()->ticket->type : std::string();
}

bool RewardedVideoRequest::Request(const std::string& type, Granted onGranted, Failed onFailed) {
    PendingVideo& pending = engine::Engine::Current().GetSystem<PendingVideo>();
    if (pending.ticket) {
        Debug::Log(Concat("RewardedVideoRequest: \"", type, "\" refused while \"",
                          pending.ticket->type, "\" waits for its answer"));
        return false;
    }
    auto ticket = std::make_shared<Ticket>(Ticket{type, std::move(onGranted), std::move(onFailed)});
    pending.ticket = ticket;
    // Slot and overlay are set before asking, because the answer may come inside the call: with no
    // service, End runs at once, frees the slot, shows the failure and calls onFailed.
    if (LoadADControl* o = Overlay()) o->OpenLoading(0);
    auto answer = [ticket](int code, const std::string& answered) { End(ticket, code, answered); };
    if (CAdsManager::instance)
        CAdsManager::instance->ClickVideoAds(type, answer, 0);
    else
        answer(2, "AdNotReady");  // without the video service no placement is ready
    // True means the request was accepted, not that a video was shown or granted.
    return true;
}

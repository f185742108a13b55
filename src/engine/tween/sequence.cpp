/*
 * Forwards timeline building to the TweenSystem and returns the same handle for chaining. The
 * final flag of Append and AppendCallback there is false for the end of the timeline and true for
 * a join. Without a system, calls change nothing and callbacks are dropped.
 */
#include "engine/tween/sequence.h"

#include "engine/tween/tween_system.h"

namespace engine {

Sequence& Sequence::Append(Tween tween) {
    if (TweenSystem* s = TweenSystem::Get()) s->Append(*this, tween, false);
    return *this;
}
Sequence& Sequence::Join(Tween tween) {
    if (TweenSystem* s = TweenSystem::Get()) s->Append(*this, tween, true);
    return *this;
}
Sequence& Sequence::AppendInterval(float seconds) {
    if (TweenSystem* s = TweenSystem::Get()) s->AppendInterval(*this, seconds);
    return *this;
}
Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (TweenSystem* s = TweenSystem::Get()) s->AppendCallback(*this, std::move(callback), false);
    return *this;
}
Sequence& Sequence::JoinCallback(std::function<void()> callback) {
    if (TweenSystem* s = TweenSystem::Get()) s->AppendCallback(*this, std::move(callback), true);
    return *this;
}

}  // namespace engine

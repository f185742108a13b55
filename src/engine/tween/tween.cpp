/*
 * Passes each handle operation to the current TweenSystem, which is looked up anew on every call.
 * The handle carries just an index and a generation, so options go to the system instead of being
 * stored here. Setters return the same handle for chaining, and without a system they do nothing.
 */
#include "engine/tween/tween.h"

#include "engine/tween/tween_system.h"

namespace engine {

bool Tween::IsActive() const {
    TweenSystem* s = TweenSystem::Get();
    // The null test comes first, so with no system a handle reads as inactive.
    return s && s->IsActive(*this);
}

Tween& Tween::SetEase(Ease ease) {
    if (TweenSystem* s = TweenSystem::Get()) s->SetEase(*this, ease);
    return *this;
}
Tween& Tween::SetDelay(float seconds) {
    if (TweenSystem* s = TweenSystem::Get()) s->SetDelay(*this, seconds);
    return *this;
}
Tween& Tween::SetUnscaledTime(bool unscaled) {
    if (TweenSystem* s = TweenSystem::Get()) s->SetUnscaled(*this, unscaled);
    return *this;
}
Tween& Tween::SetRelative(bool relative) {
    if (TweenSystem* s = TweenSystem::Get()) s->SetRelative(*this, relative);
    return *this;
}
Tween& Tween::SetSnapping(bool snapping) {
    if (TweenSystem* s = TweenSystem::Get()) s->SetSnapping(*this, snapping);
    return *this;
}
Tween& Tween::SetTarget(Object* target) {
    if (TweenSystem* s = TweenSystem::Get()) s->SetTarget(*this, target);
    return *this;
}
Tween& Tween::OnComplete(std::function<void()> callback) {
    if (TweenSystem* s = TweenSystem::Get()) s->SetOnComplete(*this, std::move(callback));
    return *this;
}
Tween& Tween::OnUpdate(std::function<void()> callback) {
    if (TweenSystem* s = TweenSystem::Get()) s->SetOnUpdate(*this, std::move(callback));
    return *this;
}
void Tween::Kill(bool complete) {
    if (TweenSystem* s = TweenSystem::Get()) s->Kill(*this, complete);
}
float Tween::Duration() const {
    TweenSystem* s = TweenSystem::Get();
    // 0 also stands for having no system, so it does not prove that the tween is empty.
    return s ? s->Duration(*this) : 0.0f;
}

}  // namespace engine

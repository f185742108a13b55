/*
 * Schedules the object's removal once, at start, so life must be set before then.
 */
#include "enemies/effect_lifetime.h"

#include "engine/core/game_object.h"

void EffectLifetime::Start() {
    if (life > 0) engine::Destroy(GetGameObject(), life);
}

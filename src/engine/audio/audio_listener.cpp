/*
 * Joins the audio system's listeners on enable and leaves on disable, so the active count follows
 * these two callbacks.
 */
#include "engine/audio/audio_listener.h"

#include "engine/audio/audio_system.h"

namespace engine {

int AudioListener::ActiveCount() {
    return AudioSystem::Get().ListenerCount();
}

void AudioListener::OnEnable() {
    AudioSystem::Get().AddListener(this);
}
void AudioListener::OnDisable() {
    AudioSystem::Get().RemoveListener(this);
}

}  // namespace engine

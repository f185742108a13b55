/*
 * Resolves a clip path through the audio system's own lookup.
 */
#include "engine/audio/audio_clip.h"

#include "engine/audio/audio_system.h"

namespace engine {

AudioClipRef AudioClip::Load(std::string_view path) {
    return AudioSystem::Get().FindClip(path);
}

}  // namespace engine

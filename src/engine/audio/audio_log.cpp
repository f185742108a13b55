/*
 * Reads and clears the record that the audio system holds.
 */
#include "engine/audio/audio_log.h"

#include "engine/audio/audio_system.h"

namespace engine {

const BoundedRecord<AudioPlay>& AudioLog::Entries() {
    return AudioSystem::Get().Log();
}

std::vector<AudioPlay> AudioLog::Of(const std::string& clip) {
    std::vector<AudioPlay> out;
    for (const AudioPlay& p : Entries()) {
        // Without a slash the search gives npos, and adding 1 wraps to 0, which keeps the whole
        // path.
        std::string name = p.clip.substr(p.clip.find_last_of('/') + 1);
        if (p.clip == clip || name == clip) out.push_back(p);
    }
    return out;
}

void AudioLog::Clear() {
    AudioSystem::Get().Log().clear();
}

}  // namespace engine

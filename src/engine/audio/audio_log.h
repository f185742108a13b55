// The record of the sounds played in this engine: what, when and on which source, the most
// recent up to the engine's record limit. Tests read it; nothing is heard.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/log/bounded_record.h"

namespace engine {

struct AudioPlay {
    std::string clip;    // resource path of the clip
    std::string source;  // path of the source's object ("Root/AudioManager")
    uint64_t sourceId = 0;
    int frame = 0;
    float time = 0;        // real seconds since the engine started
    float gameTime = 0;    // game seconds since the engine started
    bool oneShot = false;  // an extra sound over the source's own clip
    bool loop = false;
    bool muted = false;
    float volume = 1;
    bool heard = false;  // not muted, volume above 0, and an enabled listener in the scene
};

class AudioLog {
  public:
    static const BoundedRecord<AudioPlay>& Entries();
    // The plays of one clip, by resource path or by name.
    static std::vector<AudioPlay> Of(const std::string& clip);
    static void Clear();
};

}  // namespace engine

// A sound clip: its resource path and its length. Clips are named, with their lengths, in the
// clip manifest "Audio/Clips" (assets/Resources/Audio/Clips.json):
//
//   { "Audio/Effect/SmallButton": { "length": 0.25 }, "Audio/Music/BGM1": { "length": 96.0 } }
//
// Keys are the resource paths that `Load` takes; a length is in seconds and above 0. An entry
// with a bad length is logged and treated as absent.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {

class AudioClip;
using AudioClipRef = std::shared_ptr<const AudioClip>;

class AudioClip {
  public:
    AudioClip(std::string path, float length) : path_(std::move(path)), length_(length) {}

    // The clip of that resource path in the manifest; none for a path it does not name.
    static AudioClipRef Load(std::string_view path);

    const std::string& Path() const { return path_; }
    // The last part of the path ("SmallButton").
    std::string Name() const { return path_.substr(path_.find_last_of('/') + 1); }
    float Length() const { return length_; }

  private:
    std::string path_;
    float length_;
};

}  // namespace engine

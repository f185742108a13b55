// The audio phase of the frame: the clip manifest, the sources that play, the enabled
// listeners and the play log. Settles ended sounds in `OnLateFrame`.
#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_log.h"
#include "engine/core/object.h"
#include "engine/engine.h"
#include "engine/log/bounded_record.h"

namespace engine {

class AudioListener;
class AudioSource;

class AudioSystem : public System {
  public:
    static AudioSystem& Get();

    AudioClipRef FindClip(std::string_view path);
    void Track(AudioSource* source);
    void AddListener(AudioListener* listener);
    void RemoveListener(AudioListener* listener);
    int ListenerCount();

    BoundedRecord<AudioPlay>& Log() { return log_; }

    void OnLateFrame() override;

  private:
    void LoadManifest();
    bool manifestLoaded_ = false;
    std::unordered_map<std::string, AudioClipRef> clips_;
    std::vector<Ref<AudioSource>> playing_;
    std::vector<Ref<AudioListener>> listeners_;
    BoundedRecord<AudioPlay> log_{Engine::Current().Config().recordLimit};
};

}  // namespace engine

// A player of clips on an object: its own clip (play, loop, stop) plus one-shot sounds laid
// over it.
//
// Semantics:
// - Sound plays on real time, as on a device: the time scale neither slows nor stops it.
// - `Play` starts the source's clip from its beginning (again, when it plays already).
//   `PlayOneShot` plays a clip once over whatever plays, without changing the source's clip;
//   several may overlap. `Stop` ends both.
// - `IsPlaying` holds while the source's clip plays (a clip without loop ends when its length
//   has passed) or a one-shot is still sounding.
// - Mute and volume apply at once to what plays; a one-shot's volume is the source's volume
//   times its scale.
// - A source that is disabled, or whose object is inactive, does not play: `Play` is refused
//   with a warning and disabling a playing source stops it.
// - Every play is written to `AudioLog`; the ends are settled in the frame's late phase.
#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/behaviour.h"

namespace engine {

class AudioSource : public Behaviour {
  public:
    AudioClipRef Clip() const { return clip_; }
    void SetClip(AudioClipRef clip) { clip_ = std::move(clip); }
    bool Loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    bool Mute() const { return mute_; }
    void SetMute(bool mute) { mute_ = mute; }
    float Volume() const { return volume_; }
    void SetVolume(float volume);

    void Play();
    void PlayOneShot(const AudioClipRef& clip, float volumeScale = 1);
    void Stop();
    bool IsPlaying() const;
    // Seconds into the source's own clip; 0 when it is not playing.
    float Time() const;

  protected:
    void OnDisable() override;
    void OnDestroy() override;

  private:
    friend class AudioSystem;
    // The late phase: drops what has ended; answers whether anything still plays.
    bool Settle();
    bool MainPlaying(double now) const;
    static bool Sounding(double startedAt, const AudioClip& clip, double now);
    void Record(const AudioClipRef& clip, bool oneShot, float volume);
    AudioClipRef clip_;
    bool loop_ = false;
    bool mute_ = false;
    float volume_ = 1;
    bool playing_ = false;
    double startedAt_ = 0;
    struct Shot {
        AudioClipRef clip;
        double startedAt;
    };
    std::vector<Shot> shots_;
    bool tracked_ = false;
};

}  // namespace engine

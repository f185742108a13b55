/*
 * Derives what sounds from start times on the unscaled clock, with no running position to advance.
 * Starting a clip or a one-shot stamps the time, logs the play and has the audio system track the
 * source. The settle step later drops what has ended and updates the tracked flag, so a play after
 * that can register again. Stopping clears the sounds but leaves the flag to that step.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_system.h"
#include "engine/core/game_object.h"
#include "engine/log/debug.h"
#include "engine/math/mathf.h"
#include "engine/time/time.h"

namespace engine {

void AudioSource::SetVolume(float volume) {
    volume_ = Mathf::Clamp01(volume);
}

// A hair of tolerance so a clip of 0.1 s is over after 0.05 s + 0.05 s.
bool AudioSource::Sounding(double startedAt, const AudioClip& clip, double now) {
    return now - startedAt + 1e-7 < clip.Length();
}

bool AudioSource::MainPlaying(double now) const {
    if (!playing_ || !clip_) return false;
    // The start time does not move as loops pass, so switching loop off after the first pass ends
    // the clip at once.
    return loop_ || Sounding(startedAt_, *clip_, now);
}

bool AudioSource::IsPlaying() const {
    double now = engine::Time::UnscaledTimeExact();
    if (MainPlaying(now)) return true;
    for (const Shot& s : shots_)
        if (Sounding(s.startedAt, *s.clip, now)) return true;
    return false;
}

float AudioSource::Time() const {
    double now = engine::Time::UnscaledTimeExact();
    if (!MainPlaying(now)) return 0;
    double t = now - startedAt_;
    // The remainder gives the place within the current pass: 5 s into a looping 2 s clip reads 1.
    return static_cast<float>(loop_ ? std::fmod(t, static_cast<double>(clip_->Length())) : t);
}

void AudioSource::Record(const AudioClipRef& clip, bool oneShot, float volume) {
    AudioPlay p;
    p.clip = clip->Path();
    p.source = GetTransform()->Path();
    p.sourceId = InstanceId();
    p.frame = engine::Time::FrameCount();
    p.time = engine::Time::UnscaledTime();
    p.gameTime = engine::Time::GameTime();
    p.oneShot = oneShot;
    p.loop = oneShot ? false : loop_;
    p.muted = mute_;
    p.volume = volume;
    // Judged once, as the play starts; a later mute or volume change does not alter the entry.
    p.heard = !mute_ && volume > 0 && AudioListener::ActiveCount() > 0;
    AudioSystem::Get().Log().push_back(std::move(p));
}

void AudioSource::Play() {
    if (!clip_) {
        Debug::LogWarning(Concat("audio source ", GetTransform()->Path(), ": no clip to play"));
        return;
    }
    if (!IsActiveAndEnabled()) {
        Debug::LogWarning(
            Concat("audio source ", GetTransform()->Path(), ": cannot play while disabled"));
        return;
    }
    playing_ = true;
    startedAt_ = engine::Time::UnscaledTimeExact();
    Record(clip_, false, volume_);
    // Guards against registering twice when the source plays again before it has settled.
    if (!tracked_) {
        tracked_ = true;
        AudioSystem::Get().Track(this);
    }
}

void AudioSource::PlayOneShot(const AudioClipRef& clip, float volumeScale) {
    if (!clip) {
        Debug::LogWarning(Concat("audio source ", GetTransform()->Path(), ": no clip to play"));
        return;
    }
    if (!IsActiveAndEnabled()) {
        Debug::LogWarning(
            Concat("audio source ", GetTransform()->Path(), ": cannot play while disabled"));
        return;
    }
    shots_.push_back({clip, engine::Time::UnscaledTimeExact()});
    // A negative scale counts as 0, so the play is logged but not heard. Nothing caps the product:
    // volume 0.5 at scale 3 records 1.5.
    Record(clip, true, volume_ * std::max(0.0f, volumeScale));
    if (!tracked_) {
        tracked_ = true;
        AudioSystem::Get().Track(this);
    }
}

void AudioSource::Stop() {
    playing_ = false;
    shots_.clear();
}

bool AudioSource::Settle() {
    double now = engine::Time::UnscaledTimeExact();
    if (playing_ && !MainPlaying(now)) playing_ = false;
    std::erase_if(shots_, [now](const Shot& s) { return !Sounding(s.startedAt, *s.clip, now); });
    // The flag and the answer must agree, or a later play would skip registering or do it twice.
    tracked_ = playing_ || !shots_.empty();
    return tracked_;
}

void AudioSource::OnDisable() {
    Stop();
}
void AudioSource::OnDestroy() {
    Stop();
}

}  // namespace engine

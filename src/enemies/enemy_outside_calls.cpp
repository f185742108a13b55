/*
 * Passes the enemy side's sound requests to AudioManager and its blood setting query to
 * InitDeviceSetting, and notes the sound calls in a trace. Each sound function writes its note
 * first and only then looks for the manager, so the trace shows the request even when no audio is
 * present. The trace belongs to the current engine; without one, notes are dropped and reads give
 * an empty record.
 */
#include "enemies/enemy_outside_calls.h"

#include <algorithm>

#include "engine/time/time.h"
#include "services/audio_manager.h"
#include "services/init_device_setting.h"

namespace {
EnemyCallTrace* Trace() {
    engine::Engine* e = engine::Engine::TryCurrent();
    return e ? &e->GetSystem<EnemyCallTrace>() : nullptr;
}
// Entries returns a reference, so it needs an object that outlives the call when there is no
// engine.
const engine::BoundedRecord<EnemyCallTrace::Entry> kNone;
}  // namespace

void EnemyCallTrace::Note(std::string call, std::string detail) {
    EnemyCallTrace* t = Trace();
    if (!t) return;
    t->entries_.push_back({std::move(call), std::move(detail), engine::Time::GameTime()});
}

const engine::BoundedRecord<EnemyCallTrace::Entry>& EnemyCallTrace::Entries() {
    EnemyCallTrace* t = Trace();
    return t ? t->entries_ : kNone;
}

// Compares whole names, so "PlayEffecctSound" does not count the "PlayEffecctSoundLoop" entries;
// entries no longer held in the bounded record are not counted.
int EnemyCallTrace::Count(std::string_view call) {
    const auto& e = Entries();
    return static_cast<int>(
        std::count_if(e.begin(), e.end(), [&](const Entry& x) { return x.call == call; }));
}

void EnemyCallTrace::Clear() {
    if (EnemyCallTrace* t = Trace()) t->entries_.clear();
}

namespace EnemyOutsideCalls {

void InitBGMusic(BackGroundMusicType music) {
    EnemyCallTrace::Note("InitBGMusic", std::to_string(static_cast<int>(music)));
    if (AudioManager* a = AudioManager::_instance.Get()) a->InitBGMusic(music);
}

void PlayEffectSound(EffectSoundType effect) {
    EnemyCallTrace::Note("PlayEffecctSound", std::string(EffectSoundTypeName(effect)));
    if (AudioManager* a = AudioManager::_instance.Get()) a->PlayEffecctSound(effect, false);
}

void PlayLoopEffectSound(EffectSoundType effect) {
    EnemyCallTrace::Note("PlayEffecctSoundLoop", std::string(EffectSoundTypeName(effect)));
    if (AudioManager* a = AudioManager::_instance.Get()) a->PlayEffecctSound(effect, true);
}

void StopLoopSound(EffectSoundType effect) {
    EnemyCallTrace::Note("StopLoopAudioSound", std::string(EffectSoundTypeName(effect)));
    if (AudioManager* a = AudioManager::_instance.Get()) a->StopLoopAudioSound(effect);
}

void PlayEffectSoundOn(EffectSoundType effect, engine::AudioSource* source) {
    EnemyCallTrace::Note("PlayEffecctSoundOn", std::string(EffectSoundTypeName(effect)));
    // A null source is noted in the trace but plays nothing.
    if (AudioManager* a = AudioManager::_instance.Get(); a && source)
        a->PlayEffecctSound(effect, source);
}

bool OpenBlood() {
    InitDeviceSetting* d = InitDeviceSetting::_instance.Get();
    // Blood stays on when there is no settings object.
    return d ? d->bOpenBlood : true;
}

}  // namespace EnemyOutsideCalls

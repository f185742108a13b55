/*
 * Keeps what playback needs to look up: clips by path, the sources being played and the listeners.
 * The first clip lookup parses the manifest into the map that later lookups read. A tracked source
 * stays listed until its `Settle` answers false in the late frame. Handles that no longer lead to
 * an object are swept out when their list is next filtered.
 */
#include "engine/audio/audio_system.h"

#include <algorithm>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/json/json.h"
#include "engine/log/debug.h"
#include "engine/resources/resources.h"

namespace engine {

AudioSystem& AudioSystem::Get() {
    return Engine::Current().GetSystem<AudioSystem>();
}

void AudioSystem::LoadManifest() {
    // Set before the read, so a missing or broken manifest is reported once and not parsed again;
    // `FindClip` then answers null for every path.
    manifestLoaded_ = true;
    auto text = Resources::LoadText("Audio/Clips");
    if (!text) {
        Debug::LogWarning("audio: no clip manifest \"Audio/Clips\"");
        return;
    }
    json::Json m;
    try {
        m = json::Parse(*text);
    } catch (const std::exception& e) {
        Debug::LogError(Concat("audio: clip manifest \"Audio/Clips\": ", e.what()));
        return;
    }
    if (!m.is_object()) {
        Debug::LogError("audio: clip manifest \"Audio/Clips\" is not an object of clips");
        return;
    }
    for (auto it = m.begin(); it != m.end(); ++it) {
        const json::Json& entry = *it;
        auto len = entry.is_object() ? entry.find("length") : entry.end();
        // A bad entry costs only itself: with "a" of length 1.5 and "b" of length 0, "a" is
        // registered, "b" is logged and the loop goes on.
        if (!entry.is_object() || len == entry.end() || !len->is_number() ||
            !(len->get<double>() > 0)) {
            Debug::LogError(Concat("audio: clip \"", it.key(), "\" needs a length above 0"));
            continue;
        }
        clips_[it.key()] = std::make_shared<AudioClip>(it.key(), len->get<float>());
    }
}

AudioClipRef AudioSystem::FindClip(std::string_view path) {
    if (!manifestLoaded_) LoadManifest();
    auto it = clips_.find(std::string(path));
    return it == clips_.end() ? nullptr : it->second;
}

void AudioSystem::Track(AudioSource* source) {
    playing_.push_back(Ref<AudioSource>(source));
}

void AudioSystem::AddListener(AudioListener* listener) {
    listeners_.push_back(Ref<AudioListener>(listener));
}

void AudioSystem::RemoveListener(AudioListener* listener) {
    std::erase_if(listeners_,
                  [listener](const Ref<AudioListener>& r) { return !r || r.Get() == listener; });
}

int AudioSystem::ListenerCount() {
    std::erase_if(listeners_,
                  [](const Ref<AudioListener>& r) { return !r || r.Get()->IsDestroying(); });
    return static_cast<int>(listeners_.size());
}

void AudioSystem::OnLateFrame() {
    std::erase_if(playing_, [](const Ref<AudioSource>& r) {
        AudioSource* s = r.Get();
        return !s || !s->Settle();
    });
}

}  // namespace engine

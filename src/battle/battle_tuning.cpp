/*
 * Looks up tuning numbers in two JSON assets, each held by a function-local static and parsed on
 * first use. The lookups go through In, which finds a key inside a section, and fall back to the
 * caller's value when the entry is absent or of the wrong kind. A missing or malformed asset acts
 * as an empty object, so its lookups give fallbacks.
 */
#include "battle/battle_tuning.h"

#include <string>

#include "engine/log/debug.h"
#include "engine/platform/application.h"
#include "engine/resources/resources.h"

namespace BattleTuning {

namespace {
// One asset, read again when the assets folder changes.
struct TuningDoc {
    const char* path;
    std::string loadedFrom;
    engine::json::Json doc = engine::json::Json::object();

    // Compares the current assets folder with the one last read from, so a call in an unchanged
    // folder costs only a string comparison.
    const engine::json::Json& Get() {
        const std::string& where = engine::Application::DataPath();
        if (loadedFrom != where) {
            // The folder is noted before the read, so a missing or malformed asset is not tried,
            // or logged, again on each call.
            loadedFrom = where;
            // Emptied first so that values from the previous folder cannot survive a failed read.
            doc = engine::json::Json::object();
            if (auto text = engine::Resources::LoadText(path)) {
                try {
                    doc = engine::json::Parse(*text);
                } catch (const std::exception& e) {
                    engine::Debug::LogError(std::string(path) + ": " + e.what());
                }
            }
        }
        return doc;
    }
};

// The pointer leads into the cached document, so use it at once: a reload after a folder change
// replaces what it points to.
const engine::json::Json* In(const engine::json::Json& d, std::string_view section,
                             std::string_view key) {
    auto s = d.find(std::string(section));
    if (s == d.end() || !s->is_object()) return nullptr;
    auto k = s->find(std::string(key));
    return k == s->end() ? nullptr : &*k;
}
}  // namespace

const engine::json::Json& Soldier() {
    static TuningDoc doc{"Tuning/Soldier", {}};
    return doc.Get();
}

const engine::json::Json& Weapons() {
    static TuningDoc doc{"Tuning/Weapons", {}};
    return doc.Get();
}

float Weapon(std::string_view section, std::string_view key, float fallback) {
    const auto* v = In(Weapons(), section, key);
    return v && v->is_number() ? v->get<float>() : fallback;
}

namespace {
const engine::json::Json* At(std::string_view section, std::string_view key) {
    return In(Soldier(), section, key);
}
}  // namespace

float Number(std::string_view section, std::string_view key, float fallback) {
    const auto* v = At(section, key);
    return v && v->is_number() ? v->get<float>() : fallback;
}

// The fallback replaces the vector as a whole; a list of any length but three is not used in part.
engine::Vector3 Vector(std::string_view section, std::string_view key, engine::Vector3 fallback) {
    const auto* v = At(section, key);
    if (!v || !v->is_array() || v->size() != 3) return fallback;
    return {(*v)[0].get<float>(), (*v)[1].get<float>(), (*v)[2].get<float>()};
}

// Bullet numbers lie one level deeper than the others: kind "ARweapon" with key "speed" reads
// bullets.ARweapon.speed.
float Bullet(std::string_view kind, std::string_view key, float fallback) {
    const auto* b = At("bullets", kind);
    if (!b || !b->is_object()) return fallback;
    auto k = b->find(std::string(key));
    return k != b->end() && k->is_number() ? k->get<float>() : fallback;
}

}  // namespace BattleTuning

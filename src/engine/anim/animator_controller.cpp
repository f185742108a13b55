/*
 * Builds a controller from JSON and stops at the first mistake by throwing an error that carries
 * the path to the bad value. Parameters are read first, then clips, then layers, because names are
 * turned into indexes on the way: states look up clips, and conditions look up parameters. Inside
 * a layer the states are read before any transition for the same reason. The animator later uses
 * these indexes without checking them, so the checks here are what keep it in range.
 */
#include "engine/anim/animator_controller.h"

#include <algorithm>
#include <initializer_list>

namespace engine {

namespace {

using json::Json;
using json::JsonError;

// Being noreturn, it lets ParameterType and ConditionMode end without a return value, and code
// after a failed check can rely on the check.
[[noreturn]] void Fail(const std::string& path, const std::string& what) {
    throw JsonError(path, what);
}

// An empty parent adds no dot. Chained with the index form, the calls build paths such as
// "layers[0].states[2].clip".
std::string At(const std::string& path, const std::string& key) {
    return path.empty() ? key : path + "." + key;
}
std::string At(const std::string& path, size_t index) {
    return path + "[" + std::to_string(index) + "]";
}

// A typing slip in an asset ("transition" for "transitions") must not pass silently.
void CheckKeys(const Json& j, const std::string& path, std::initializer_list<const char*> allowed) {
    // The asset's objects with fixed keys pass through here before their values are read, so the
    // readers below can count on an object.
    if (!j.is_object()) Fail(path, "expected an object");
    for (auto it = j.begin(); it != j.end(); ++it) {
        bool known = std::any_of(allowed.begin(), allowed.end(),
                                 [&](const char* k) { return it.key() == k; });
        if (!known) Fail(At(path, it.key()), "unknown key");
    }
}

// Null means the key is absent. An explicit JSON null is present, and so fails the type checks of
// the readers below. The pointer is into j and lives no longer than it.
const Json* Find(const Json& j, const char* key) {
    auto it = j.find(key);
    return it == j.end() ? nullptr : &*it;
}

// An optional text gives an empty string both when absent and when written as "", so callers treat
// the two alike. A required one fails in both cases.
std::string Text(const Json& j, const char* key, const std::string& path, bool required) {
    const Json* v = Find(j, key);
    if (!v) {
        if (required) Fail(At(path, key), "missing");
        return {};
    }
    if (!v->is_string()) Fail(At(path, key), "expected a text");
    std::string s = v->get<std::string>();
    if (required && s.empty()) Fail(At(path, key), "empty");
    return s;
}

// The fallback covers only an absent key; a value of the wrong type still fails. Callers that need
// the key test for it with Find first, since a fallback would hide that it is missing.
float Number(const Json& j, const char* key, const std::string& path, float fallback) {
    const Json* v = Find(j, key);
    if (!v) return fallback;
    if (!v->is_number()) Fail(At(path, key), "expected a number");
    return v->get<float>();
}

bool Flag(const Json& j, const char* key, const std::string& path, bool fallback) {
    const Json* v = Find(j, key);
    if (!v) return fallback;
    if (!v->is_boolean()) Fail(At(path, key), "expected true or false");
    return v->get<bool>();
}

const Json& List(const Json& j, const char* key, const std::string& path) {
    // Static, because the function returns a reference and a local list would be gone by the time
    // the caller reads it.
    static const Json empty = Json::array();
    const Json* v = Find(j, key);
    if (!v) return empty;
    if (!v->is_array()) Fail(At(path, key), "expected a list");
    return *v;
}

AnimatorParameterType ParameterType(const std::string& s, const std::string& path) {
    if (s == "Float") return AnimatorParameterType::Float;
    if (s == "Int") return AnimatorParameterType::Int;
    if (s == "Bool") return AnimatorParameterType::Bool;
    if (s == "Trigger") return AnimatorParameterType::Trigger;
    Fail(path, "unknown type \"" + s + "\" (Float, Int, Bool or Trigger)");
}

AnimatorConditionMode ConditionMode(const std::string& s, const std::string& path) {
    if (s == "If") return AnimatorConditionMode::If;
    if (s == "IfNot") return AnimatorConditionMode::IfNot;
    if (s == "Greater") return AnimatorConditionMode::Greater;
    if (s == "Less") return AnimatorConditionMode::Less;
    if (s == "Equals") return AnimatorConditionMode::Equals;
    if (s == "NotEqual") return AnimatorConditionMode::NotEqual;
    Fail(path, "unknown mode \"" + s + "\"");
}

// Matches each mode to the value field Animator::Holds reads for it. A trigger can only be tested
// for being set, and Float has no equality test, so "Equals" on a Float parameter fails at load.
bool ModeFits(AnimatorConditionMode m, AnimatorParameterType t) {
    using M = AnimatorConditionMode;
    using T = AnimatorParameterType;
    switch (m) {
        case M::If:
            return t == T::Bool || t == T::Trigger;
        case M::IfNot:
            return t == T::Bool;
        case M::Greater:
        case M::Less:
            return t == T::Int || t == T::Float;
        case M::Equals:
        case M::NotEqual:
            return t == T::Int;
    }
    return false;
}

}  // namespace

std::shared_ptr<const AnimatorController> AnimatorController::Parse(std::string_view text,
                                                                    std::string name) {
    return FromJson(json::Parse(text), std::move(name));
}

std::shared_ptr<const AnimatorController> AnimatorController::FromJson(const Json& j,
                                                                       std::string name) {
    // Writable only while it is filled here; callers get it as const, so many animators can share
    // one controller.
    auto c = std::make_shared<AnimatorController>();
    c->name_ = std::move(name);
    CheckKeys(j, "", {"parameters", "clips", "layers"});

    const Json& params = List(j, "parameters", "");
    for (size_t i = 0; i < params.size(); ++i) {
        std::string path = At("parameters", i);
        const Json& p = params[i];
        CheckKeys(p, path, {"name", "type", "default"});
        AnimatorParameter param;
        param.name = Text(p, "name", path, true);
        param.type = ParameterType(Text(p, "type", path, true), At(path, "type"));
        // Without a default the parameter keeps the initial value from AnimatorParameter.
        if (const Json* d = Find(p, "default")) {
            std::string dp = At(path, "default");
            switch (param.type) {
                case AnimatorParameterType::Bool:
                    if (!d->is_boolean()) Fail(dp, "expected true or false");
                    param.defaultBool = d->get<bool>();
                    break;
                case AnimatorParameterType::Int:
                    // Strict about the written form: 3 is accepted but 3.0 is not. A Float default
                    // takes either.
                    if (!d->is_number_integer()) Fail(dp, "expected an integer");
                    param.defaultInt = d->get<int>();
                    break;
                case AnimatorParameterType::Float:
                    if (!d->is_number()) Fail(dp, "expected a number");
                    param.defaultFloat = d->get<float>();
                    break;
                case AnimatorParameterType::Trigger:
                    Fail(dp, "a trigger has no default");
            }
        }
        // Checked by hand because emplace would quietly keep the first entry and leave the second
        // parameter unreachable by name.
        if (c->parameterIndex_.count(param.name)) Fail(At(path, "name"), "repeated parameter");
        // The size before the push is the index the parameter is about to get; clips and states
        // are numbered the same way.
        c->parameterIndex_.emplace(param.name, static_cast<int>(c->parameters_.size()));
        c->parameters_.push_back(std::move(param));
    }

    if (const Json* clips = Find(j, "clips")) {
        if (!clips->is_object()) Fail("clips", "expected an object of clip name to clip");
        for (auto it = clips->begin(); it != clips->end(); ++it) {
            std::string path = At("clips", it.key());
            const Json& cj = it.value();
            CheckKeys(cj, path, {"length", "loop", "events"});
            AnimationClip clip;
            clip.name = it.key();
            // Tested apart, because Number would otherwise fill in 1 for a missing length.
            if (!Find(cj, "length")) Fail(At(path, "length"), "missing");
            clip.length = Number(cj, "length", path, 1);
            // Zero must be refused because the animator divides by the clip length when it counts
            // loops.
            if (!(clip.length > 0)) Fail(At(path, "length"), "must be above 0");
            clip.loop = Flag(cj, "loop", path, false);
            const Json& events = List(cj, "events", path);
            for (size_t i = 0; i < events.size(); ++i) {
                std::string ep = At(At(path, "events"), i);
                const Json& e = events[i];
                CheckKeys(e, ep, {"time", "function", "int", "float", "string"});
                ClipEvent ev;
                if (!Find(e, "time")) Fail(At(ep, "time"), "missing");
                ev.time = Number(e, "time", ep, 0);
                // Both ends are allowed: in a 2 s clip, 0 and 2 pass and 2.1 fails.
                if (ev.time < 0 || ev.time > clip.length)
                    Fail(At(ep, "time"), "outside the clip (0 to its length)");
                ev.function = Text(e, "function", ep, true);
                // The three argument keys all write ev.arg, so a second one would overwrite the
                // first; the count turns that into an error. With no key, ev.arg keeps its initial
                // value.
                int args = 0;
                if (const Json* v = Find(e, "int")) {
                    if (!v->is_number_integer()) Fail(At(ep, "int"), "expected an integer");
                    ev.arg = v->get<int>();
                    ++args;
                }
                if (const Json* v = Find(e, "float")) {
                    if (!v->is_number()) Fail(At(ep, "float"), "expected a number");
                    ev.arg = v->get<float>();
                    ++args;
                }
                if (const Json* v = Find(e, "string")) {
                    if (!v->is_string()) Fail(At(ep, "string"), "expected a text");
                    ev.arg = v->get<std::string>();
                    ++args;
                }
                if (args > 1) Fail(ep, "an event takes at most one argument");
                clip.events.push_back(std::move(ev));
            }
            // The animator queues events in list order, so they must be sorted by time. A stable
            // sort keeps the asset's order for equal times: a at 0.5, b at 0.2, c at 0.5 becomes
            // b, a, c.
            std::stable_sort(
                clip.events.begin(), clip.events.end(),
                [](const ClipEvent& a, const ClipEvent& b) { return a.time < b.time; });
            c->clipIndex_.emplace(clip.name, static_cast<int>(c->clips_.size()));
            c->clips_.push_back(std::move(clip));
        }
    }

    const Json& layers = List(j, "layers", "");
    for (size_t li = 0; li < layers.size(); ++li) {
        std::string lpath = At("layers", li);
        const Json& lj = layers[li];
        CheckKeys(lj, lpath, {"name", "default", "states", "anyState"});
        AnimatorLayer layer;
        layer.name = Text(lj, "name", lpath, false);
        // Unnamed layers are named by position: the first is "Base Layer", the third is "Layer 2".
        if (layer.name.empty()) layer.name = li == 0 ? "Base Layer" : "Layer " + std::to_string(li);

        // States first, so transitions may name states written after them.
        const Json& states = List(lj, "states", lpath);
        for (size_t si = 0; si < states.size(); ++si) {
            std::string spath = At(At(lpath, "states"), si);
            const Json& sj = states[si];
            CheckKeys(sj, spath, {"name", "clip", "speed", "hooks", "transitions"});
            AnimatorState st;
            st.name = Text(sj, "name", spath, true);
            // Animator::Play tests for this name before it looks up states, so a state called that
            // could never be played by name.
            if (st.name == "None") Fail(At(spath, "name"), "\"None\" is kept for a cleared layer");
            if (layer.stateIndex.count(st.name)) Fail(At(spath, "name"), "repeated state");
            std::string clip = Text(sj, "clip", spath, false);
            // The clip is optional, but a name that is given must exist; clips were read above, so
            // the index is final.
            if (!clip.empty()) {
                auto it = c->clipIndex_.find(clip);
                if (it == c->clipIndex_.end()) Fail(At(spath, "clip"), "no clip \"" + clip + "\"");
                st.clip = it->second;
            }
            st.speed = Number(sj, "speed", spath, 1);
            // Speed 0 is allowed and makes a state that holds its time.
            if (!(st.speed >= 0)) Fail(At(spath, "speed"), "must not be negative");
            const Json& hooks = List(sj, "hooks", spath);
            for (size_t hi = 0; hi < hooks.size(); ++hi) {
                // Only the form is checked here. Whether such a class exists comes out in
                // Animator::SetController, which logs an unknown one and goes on.
                if (!hooks[hi].is_string() || hooks[hi].get<std::string>().empty())
                    Fail(At(At(spath, "hooks"), hi), "expected a hook class name");
                st.hooks.push_back(hooks[hi].get<std::string>());
            }
            layer.stateIndex.emplace(st.name, static_cast<int>(layer.states.size()));
            layer.states.push_back(std::move(st));
        }

        // Reads one transition for either list. It looks up target names in layer, so it must not
        // be called until all of the layer's states are in.
        auto readTransition = [&](const Json& tj, const std::string& tpath, bool anyState) {
            CheckKeys(tj, tpath, {"to", "conditions", "exitTime"});
            AnimatorTransition tr;
            std::string to = Text(tj, "to", tpath, true);
            tr.to = layer.FindState(to);
            if (tr.to < 0)
                Fail(At(tpath, "to"), "no state \"" + to + "\" in layer \"" + layer.name + "\"");
            if (Find(tj, "exitTime")) {
                // InstantTransition looks only at the conditions of any-state transitions, so an
                // exit time there would have no effect.
                if (anyState)
                    Fail(At(tpath, "exitTime"), "any-state transitions take conditions only");
                // The flag, not the number, tells whether there is an exit time, so a written 0
                // differs from an absent key.
                tr.hasExitTime = true;
                tr.exitTime = Number(tj, "exitTime", tpath, 0);
                // There is no upper limit, since exit times count in state lengths: 1.5 in a 2 s
                // state means 3 s, halfway through the second loop.
                if (!(tr.exitTime >= 0)) Fail(At(tpath, "exitTime"), "must not be negative");
            }
            const Json& conds = List(tj, "conditions", tpath);
            for (size_t ci = 0; ci < conds.size(); ++ci) {
                std::string cpath = At(At(tpath, "conditions"), ci);
                const Json& cj = conds[ci];
                CheckKeys(cj, cpath, {"param", "mode", "value"});
                AnimatorCondition cond;
                std::string param = Text(cj, "param", cpath, true);
                // Stored as an index because conditions are tested on every step; Animator::Holds
                // and Take use it directly.
                cond.parameter = c->FindParameter(param);
                if (cond.parameter < 0) Fail(At(cpath, "param"), "no parameter \"" + param + "\"");
                std::string mode = Text(cj, "mode", cpath, false);
                // A condition without a mode means If, so it suits Bool and Trigger parameters; on
                // an Int or Float one it fails the check below.
                cond.mode = mode.empty() ? AnimatorConditionMode::If
                                         : ConditionMode(mode, At(cpath, "mode"));
                if (!ModeFits(cond.mode, c->parameters_[cond.parameter].type))
                    Fail(At(cpath, "mode"), "does not fit the parameter's type");
                bool compares = cond.mode != AnimatorConditionMode::If &&
                                cond.mode != AnimatorConditionMode::IfNot;
                // The value is required by the comparing modes and refused by the other two, so a
                // forgotten mode next to a value is reported instead of ignored.
                if (compares && !Find(cj, "value")) Fail(At(cpath, "value"), "missing");
                if (!compares && Find(cj, "value"))
                    Fail(At(cpath, "value"), "not used by this mode");
                cond.threshold = Number(cj, "value", cpath, 0);
                tr.conditions.push_back(cond);
            }
            // With neither, the transition would hold at once and on every step, and the state
            // could never stay.
            if (!tr.hasExitTime && tr.conditions.empty())
                Fail(tpath, "a transition needs conditions, an exit time or both");
            return tr;
        };

        // Second pass over the same list. The first pass added one state per entry, so index si
        // means the same state in both.
        for (size_t si = 0; si < states.size(); ++si) {
            std::string spath = At(At(lpath, "states"), si);
            const Json& trs = List(states[si], "transitions", spath);
            for (size_t ti = 0; ti < trs.size(); ++ti)
                layer.states[si].transitions.push_back(
                    readTransition(trs[ti], At(At(spath, "transitions"), ti), false));
        }
        const Json& any = List(lj, "anyState", lpath);
        for (size_t ti = 0; ti < any.size(); ++ti)
            layer.anyState.push_back(readTransition(any[ti], At(At(lpath, "anyState"), ti), true));

        std::string def = Text(lj, "default", lpath, false);
        // Without a default the layer starts in its first state, or cleared if it has no states.
        if (def.empty()) {
            layer.defaultState = layer.states.empty() ? -1 : 0;
        } else if (def != "None") {
            // Resolved last, when the layer's states are all known, so the default may name any of
            // them.
            layer.defaultState = layer.FindState(def);
            if (layer.defaultState < 0) Fail(At(lpath, "default"), "no state \"" + def + "\"");
        }
        c->layers_.push_back(std::move(layer));
    }
    return c;
}

}  // namespace engine

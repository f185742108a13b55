// A parsed controller asset: parameters, clips with their events, and layers of states with
// transitions. Immutable once made and shared by every animator that plays it. The asset
// format is written down in animation.h.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/method_table.h"
#include "engine/json/json.h"

namespace engine {

namespace detail {
struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};
using NameIndex = std::unordered_map<std::string, int, NameHash, std::equal_to<>>;
}  // namespace detail

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Bool;
    float defaultFloat = 0;
    int defaultInt = 0;
    bool defaultBool = false;
};

// A method called by name at a marked time of a clip.
struct ClipEvent {
    float time = 0;  // seconds from the clip's start
    std::string function;
    MethodArg arg;
};

struct AnimationClip {
    std::string name;
    float length = 1;  // seconds, > 0
    bool loop = false;
    std::vector<ClipEvent> events;  // by time, then as written
};

enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    int parameter = -1;
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0;
};

struct AnimatorTransition {
    int to = -1;  // state of the same layer
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 0;  // normalised time of the state being left
};

struct AnimatorState {
    std::string name;
    int clip = -1;  // none: a still of one second
    float speed = 1;
    std::vector<std::string> hooks;  // state hook class names
    std::vector<AnimatorTransition> transitions;
};

struct AnimatorLayer {
    std::string name;
    int defaultState = -1;  // -1: the layer starts cleared
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> anyState;
    detail::NameIndex stateIndex;
    int FindState(std::string_view stateName) const {
        auto it = stateIndex.find(stateName);
        return it == stateIndex.end() ? -1 : it->second;
    }
};

class AnimatorController {
  public:
    // Both throw json::JsonError naming the field that broke; `name` is the asset's path.
    static std::shared_ptr<const AnimatorController> Parse(std::string_view text,
                                                           std::string name = {});
    static std::shared_ptr<const AnimatorController> FromJson(const json::Json& j,
                                                              std::string name = {});

    const std::string& Name() const { return name_; }
    const std::vector<AnimatorParameter>& Parameters() const { return parameters_; }
    int FindParameter(std::string_view paramName) const {
        auto it = parameterIndex_.find(paramName);
        return it == parameterIndex_.end() ? -1 : it->second;
    }
    const std::vector<AnimationClip>& Clips() const { return clips_; }
    const AnimationClip* FindClip(std::string_view clipName) const {
        auto it = clipIndex_.find(clipName);
        return it == clipIndex_.end() ? nullptr : &clips_[it->second];
    }
    const std::vector<AnimatorLayer>& Layers() const { return layers_; }

    // Seconds the state's normalised time is measured against.
    float StateLength(const AnimatorState& s) const {
        return s.clip >= 0 ? clips_[s.clip].length : 1;
    }

  private:
    std::string name_;
    std::vector<AnimatorParameter> parameters_;
    detail::NameIndex parameterIndex_;
    std::vector<AnimationClip> clips_;
    detail::NameIndex clipIndex_;
    std::vector<AnimatorLayer> layers_;
};

}  // namespace engine

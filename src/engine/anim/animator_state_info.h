// What an animator answers about the state a layer plays: its name, how far it has played
// and how long its clip is. A cleared layer answers the state "None".
#pragma once

#include <string>
#include <string_view>

namespace engine {

struct AnimatorStateInfo {
    std::string name = "None";
    std::string layerName;
    // State time over clip length; not wrapped: the whole part counts the loops played, and a
    // clip that does not loop goes on past 1 while it holds its last frame.
    float normalizedTime = 0;
    float length = 0;  // seconds of the state's clip (1 for a state without a clip)
    float speed = 1;   // the state's own speed
    bool loop = false;

    // True for the state's name or its full name "Layer.State".
    bool IsName(std::string_view stateName) const {
        if (stateName == name) return true;
        return stateName.size() == layerName.size() + 1 + name.size() &&
               stateName.substr(0, layerName.size()) == layerName &&
               stateName[layerName.size()] == '.' && stateName.substr(layerName.size() + 1) == name;
    }
};

}  // namespace engine

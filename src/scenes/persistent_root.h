// The one root object kept across scene loads: the data services, the screen toolkit with its
// loading panel, audio, device settings and the quit panel, the stage run, the novice guide and
// the SDK object's components.
#pragma once

namespace engine {
class GameObject;
}

// Makes the root, or answers the living one.
engine::GameObject* CreatePersistentRoot();

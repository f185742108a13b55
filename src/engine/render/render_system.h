// Per-engine state of the render module: the screen settings, the cameras in creation order
// and the cache of assets loaded from manifests (so one path answers one shared asset).
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/engine.h"

namespace engine {

class Camera;
class Material;
class Sprite;

class RenderSystem : public System {
  public:
    static RenderSystem& Get() { return Engine::Current().GetSystem<RenderSystem>(); }

    int screenWidth = 1080;
    int screenHeight = 1920;
    float screenDpi = 440;
    bool fullScreen = true;

    std::vector<Camera*> cameras;  // creation order
    std::unordered_map<std::string, std::shared_ptr<Material>> materials;
    std::unordered_map<std::string, std::shared_ptr<const Sprite>> sprites;

    void OnObjectFreed(Object* obj) override;
};

}  // namespace engine

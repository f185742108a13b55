#include "engine/render/render_system.h"

#include <algorithm>

#include "engine/render/camera.h"

namespace engine {

void RenderSystem::OnObjectFreed(Object* obj) {
    if (auto* cam = dynamic_cast<Camera*>(obj)) std::erase(cameras, cam);
}

}  // namespace engine

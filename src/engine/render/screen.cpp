#include "engine/render/screen.h"

#include "engine/log/debug.h"
#include "engine/render/render_system.h"

namespace engine {

int Screen::Width() {
    return RenderSystem::Get().screenWidth;
}
int Screen::Height() {
    return RenderSystem::Get().screenHeight;
}
float Screen::Dpi() {
    return RenderSystem::Get().screenDpi;
}
bool Screen::FullScreen() {
    return RenderSystem::Get().fullScreen;
}

void Screen::SetResolution(int width, int height, bool fullScreen) {
    if (width < 1 || height < 1) {
        Debug::LogError(Concat("Screen.SetResolution refused ", width, " x ", height));
        return;
    }
    auto& s = RenderSystem::Get();
    s.screenWidth = width;
    s.screenHeight = height;
    s.fullScreen = fullScreen;
}

void Screen::SetDpi(float dpi) {
    RenderSystem::Get().screenDpi = dpi > 0 ? dpi : 0;
}

}  // namespace engine

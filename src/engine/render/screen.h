// The screen of the running engine: its size in pixels, density and full-screen flag. Nothing
// is drawn; these are settings that cameras and canvases read. A new engine starts with a
// portrait phone screen of 1080 x 1920 pixels at 440 dpi. SetResolution takes effect at once.
#pragma once

namespace engine {

class Screen {
  public:
    static int Width();
    static int Height();
    static float Dpi();
    static bool FullScreen();
    // Sizes below one pixel are refused (logged) and leave the screen as it was.
    static void SetResolution(int width, int height, bool fullScreen = true);
    static void SetDpi(float dpi);
};

}  // namespace engine

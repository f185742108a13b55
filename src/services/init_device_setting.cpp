/*
 * Rates the device by processor speed and memory when it starts, reports the level, and lowers the
 * screen resolution on weaker devices. It then sets a frame rate target where the platform calls
 * for one.
 */
#include "services/init_device_setting.h"

#include <string>

#include "data/instance_field.h"
#include "data/platform_calls.h"
#include "engine/input/input.h"
#include "engine/log/debug.h"
#include "engine/render/screen.h"

engine::Ref<InitDeviceSetting> InitDeviceSetting::_instance;

// Level 3 needs both values, level 2 just one of them: 2600 MHz with 2900 MB gives 2, while
// exactly 2200 MHz with 2000 MB gives 1.
int InitDeviceSetting::DeviceLevel(int processorMHz, int memoryMB) {
    if (processorMHz >= 2500 && memoryMB >= 3000) return 3;
    if (processorMHz > 2200 || memoryMB > 2000) return 2;
    return 1;
}

float InitDeviceSetting::ResolutionScale(int level) {
    switch (level) {
        case 2:
            return 0.85f;
        case 1:
            return 0.7f;
        // Level 3 lands here and keeps the full resolution.
        default:
            return 1.0f;
    }
}

int InitDeviceSetting::TargetFrameRate(engine::RuntimePlatform platform) {
    // 0 means no target: Start then leaves the frame rate setting alone.
    return platform == engine::RuntimePlatform::IPhonePlayer ? 0 : 60;
}

void InitDeviceSetting::Start() {
    // An object that is not published stops here, so it neither logs the level nor scales the
    // screen. This matters because the scale applies to the current size: a second 0.7 pass would
    // turn 756 into 529.
    if (!InstanceField::Publish(_instance, this)) return;
    int level = DeviceLevel(engine::SystemInfo::ProcessorFrequency(),
                            engine::SystemInfo::SystemMemorySize());
    DataToPlatform::LogEvent("DeviceLevel", {{"DeviceLevel", std::to_string(level)}});
    float scale = ResolutionScale(level);
    if (scale != 1.0f) {
        // Products in single precision, cut to whole pixels: 1080 x 0.7 gives 756.
        int width = static_cast<int>(static_cast<float>(engine::Screen::Width()) * scale);
        int height = static_cast<int>(static_cast<float>(engine::Screen::Height()) * scale);
        engine::Screen::SetResolution(width, height, true);
    }
    engine::RuntimePlatform platform = engine::Application::Platform();
    if (int fps = TargetFrameRate(platform); fps > 0) {
        engine::Debug::Log(platform == engine::RuntimePlatform::Android ? "android 60FPS"
                                                                        : "PC 60FPS");
        engine::Application::SetTargetFrameRate(fps);
    }
}

void InitDeviceSetting::Update() {
    // A desktop test key.
    if (engine::Input::GetKeyDown(engine::KeyCode::N)) ChangeOpenBlood();
}

void InitDeviceSetting::OnDestroy() {
    InstanceField::Clear(_instance, this);
}

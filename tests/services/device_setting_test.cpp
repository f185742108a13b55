// Device rating on the devices players have: the level from processor and memory, the screen
// it leaves, and the frame rate by platform, each through a device-settings object's start.
#include <gtest/gtest.h>

#include <memory>

#include "engine/engine_all.h"
#include "engine/render/screen.h"
#include "services/init_device_setting.h"
#include "support/engine_fixture.h"

using engine::RuntimePlatform;

namespace {

struct Device {
    int mhz;
    int mb;
    int level;
};

class DeviceRating : public ::testing::TestWithParam<Device> {};

TEST_P(DeviceRating, ProcessorAndMemoryGiveTheLevel) {
    const Device& d = GetParam();
    EXPECT_EQ(InitDeviceSetting::DeviceLevel(d.mhz, d.mb), d.level)
        << d.mhz << " MHz, " << d.mb << " MB";
}

// The rows sit on the limits. Level 3 needs both 2500 MHz and 3000 MB, so 2499 or 2999 drops to 2.
// Level 2 needs just one of more than 2200 MHz or more than 2000 MB; exactly 2200 and 2000 give 1.
INSTANTIATE_TEST_SUITE_P(Devices, DeviceRating,
                         ::testing::Values(Device{2500, 3000, 3}, Device{3200, 8192, 3},
                                           Device{2500, 2999, 2}, Device{2499, 3000, 2},
                                           Device{2201, 1024, 2}, Device{1800, 2001, 2},
                                           Device{2200, 2000, 1}, Device{1400, 1024, 1}));

struct StartCase {
    int mhz;
    int mb;
    RuntimePlatform platform;
    int width, height;  // the screen after the start
    int frameRate;      // the target after the start; -1: left alone
    const char* log;    // the frame-rate line, empty for none
};

class DeviceStart : public ::testing::TestWithParam<StartCase> {};

// A 1080 x 2340 phone whose settings object starts on the first frame.
TEST_P(DeviceStart, SetsTheScreenAndTheFrameRate) {
    const StartCase& r = GetParam();
    engine::EngineConfig cfg = testing_support::QuietConfig();
    cfg.processorMHz = r.mhz;
    cfg.memoryMB = r.mb;
    cfg.platform = r.platform;
    engine::Engine e(cfg);
    // Set before the component starts, because the expected sizes are fractions of this
    // resolution.
    engine::Screen::SetResolution(1080, 2340);
    // Read before the start, so a row with -1 can prove that the rate was left alone.
    int defaultRate = engine::Application::TargetFrameRate();
    engine::GameObject::Create("Device")->AddComponent<InitDeviceSetting>();
    e.Step();
    ASSERT_TRUE(InitDeviceSetting::_instance);
    EXPECT_EQ(engine::Screen::Width(), r.width);
    EXPECT_EQ(engine::Screen::Height(), r.height);
    EXPECT_TRUE(engine::Screen::FullScreen());
    EXPECT_EQ(engine::Application::TargetFrameRate(), r.frameRate < 0 ? defaultRate : r.frameRate);
    if (*r.log) {
        EXPECT_TRUE(engine::Debug::Contains(r.log));
    } else {
        // Looks for the ending shared by the frame-rate lines, so neither the Android nor the PC
        // line may appear.
        EXPECT_FALSE(engine::Debug::Contains("60FPS"));
    }
}

// The first three rows have levels 1, 2 and 3. Level 1 scales the screen by 0.7 (1080 to 756, 2340
// to 1638), level 2 by 0.85 (918 and 1989), and level 3 keeps it. The Windows editor counts as PC.
INSTANTIATE_TEST_SUITE_P(
    Devices, DeviceStart,
    ::testing::Values(
        StartCase{1800, 1024, RuntimePlatform::Android, 756, 1638, 60, "android 60FPS"},
        StartCase{2400, 1024, RuntimePlatform::Android, 918, 1989, 60, "android 60FPS"},
        StartCase{2600, 4096, RuntimePlatform::Android, 1080, 2340, 60, "android 60FPS"},
        StartCase{2600, 4096, RuntimePlatform::LinuxPlayer, 1080, 2340, 60, "PC 60FPS"},
        StartCase{2600, 4096, RuntimePlatform::WindowsEditor, 1080, 2340, 60, "PC 60FPS"},
        StartCase{2600, 4096, RuntimePlatform::IPhonePlayer, 1080, 2340, -1, ""}));

class BloodOption : public testing_support::EngineTest {};

TEST_F(BloodOption, StartsOnAndTheNKeyTogglesIt) {
    auto* device = engine::GameObject::Create("Device")->AddComponent<InitDeviceSetting>();
    Step();
    EXPECT_TRUE(device->bOpenBlood);
    engine::Input::TapKey(engine::KeyCode::N);
    Step();
    EXPECT_FALSE(device->bOpenBlood);
    engine::Input::TapKey(engine::KeyCode::N);
    // The second frame shows that one tap toggles once: a key still seen as pressed there would
    // switch the option back off.
    Step(2);
    EXPECT_TRUE(device->bOpenBlood);
    // The direct call toggles at once, without waiting for a step.
    device->ChangeOpenBlood();
    EXPECT_FALSE(device->bOpenBlood);
}

}  // namespace

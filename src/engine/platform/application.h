// What the device and the application say about themselves: folders, platform kind, device
// figures, frame rate, quitting, URLs and network reachability. All are settings of the
// running engine.
#pragma once

#include <string>
#include <vector>

namespace engine {

enum class RuntimePlatform { Android, IPhonePlayer, LinuxPlayer, WindowsPlayer, WindowsEditor };
enum class NetworkReachability {
    NotReachable,
    ReachableViaCarrierDataNetwork,
    ReachableViaLocalAreaNetwork
};

class Application {
  public:
    static const std::string& PersistentDataPath();
    static const std::string& StreamingAssetsPath();
    static const std::string& DataPath();  // the assets folder
    static RuntimePlatform Platform();
    static bool IsMobilePlatform();
    static int TargetFrameRate();
    static void SetTargetFrameRate(int fps);
    static void Quit();
    static bool QuitRequested();
    static void OpenURL(const std::string& url);
    static const std::vector<std::string>& OpenedUrls();
    static NetworkReachability InternetReachability();
};

class SystemInfo {
  public:
    static int ProcessorFrequency();  // MHz
    static int SystemMemorySize();    // MB
    static int ProcessorCount();
    static const std::string& DeviceModel();
};

}  // namespace engine

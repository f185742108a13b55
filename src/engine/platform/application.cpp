/*
 * Forwards each question to the running engine and holds no state of its own. Folders, frame rate,
 * the quit flag and the URL list live in the engine's internals, where the setters here write;
 * platform, reachability and device figures are read from its configuration.
 */
#include "engine/platform/application.h"

#include "engine/core/internals.h"

namespace engine {

namespace {
Engine::Internals& In() {
    return EngineInternals::In();
}
const EngineConfig& Cfg() {
    return Engine::Current().Config();
}
}  // namespace

const std::string& Application::PersistentDataPath() {
    return In().persistentDataPath;
}
const std::string& Application::StreamingAssetsPath() {
    return In().streamingAssetsPath;
}
const std::string& Application::DataPath() {
    return In().dataPath;
}
RuntimePlatform Application::Platform() {
    return Cfg().platform;
}
bool Application::IsMobilePlatform() {
    return Platform() == RuntimePlatform::Android || Platform() == RuntimePlatform::IPhonePlayer;
}
int Application::TargetFrameRate() {
    return In().targetFrameRate;
}
// Kept as given, zero and negative values included.
void Application::SetTargetFrameRate(int fps) {
    In().targetFrameRate = fps;
}
// Only raises a flag, so the caller's code runs on after it.
void Application::Quit() {
    In().quitRequested = true;
}
bool Application::QuitRequested() {
    return In().quitRequested;
}
// Appends to the list that OpenedUrls answers; repeated URLs are kept, in call order.
void Application::OpenURL(const std::string& url) {
    In().openedUrls.push_back(url);
}
const std::vector<std::string>& Application::OpenedUrls() {
    return In().openedUrls;
}
NetworkReachability Application::InternetReachability() {
    return Cfg().reachability;
}

int SystemInfo::ProcessorFrequency() {
    return Cfg().processorMHz;
}
int SystemInfo::SystemMemorySize() {
    return Cfg().memoryMB;
}
int SystemInfo::ProcessorCount() {
    return Cfg().processorCount;
}
const std::string& SystemInfo::DeviceModel() {
    return Cfg().deviceModel;
}

}  // namespace engine

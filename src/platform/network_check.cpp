/*
 * Answers whether the device is connected by reading the engine's reachability state; despite the
 * method's name, no address is contacted here.
 */
#include "platform/network_check.h"

#include "engine/log/debug.h"
#include "engine/platform/application.h"

engine::Ref<NetworkCheck> NetworkCheck::_instance;

void NetworkCheck::Awake() {
    _instance = this;
}

void NetworkCheck::OnDestroy() {
    if (_instance == this) _instance.Reset();
}

// Local network and carrier data both count as connected; they differ only in the logged line.
bool NetworkCheck::PingNetAddress() {
    switch (engine::Application::InternetReachability()) {
        case engine::NetworkReachability::NotReachable:
            engine::Debug::Log("无网络——环境");
            return false;
        case engine::NetworkReachability::ReachableViaLocalAreaNetwork:
            engine::Debug::Log("wifi/网线——环境");
            return true;
        case engine::NetworkReachability::ReachableViaCarrierDataNetwork:
            engine::Debug::Log("运营商数据网络——环境");
            return true;
    }
    // A value outside the three cases counts as not connected.
    return false;
}

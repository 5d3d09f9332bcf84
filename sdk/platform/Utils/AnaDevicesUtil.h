#pragma once

#include <cstdint>
#include <map>
#include <string>

// The network kind, the carrier and the device facts the SDK reports, from the device settings
// stand-in and the system. Hardware addresses are not collected: the address reads answer none.
class AnaDevicesUtil {
public:
    static bool networkAvaliable();
    static bool activeWWAN();
    static bool activeWLAN();
    static bool is2G();
    // The IPv4 address of the Wi-Fi interface ("en0", or the setting VEYGAME_WIFI_INTERFACE), or
    // empty.
    static std::string localWiFiIPAddress();
    // "WiFi"; or the carrier ("unkown" without one), percent-escaped, ";" and "2G" or "3G"; or
    // "unknown".
    static std::string getAPN();
    // "CHANNEL_Tovra" of the Info.plist, or empty.
    static std::string getChannelId();
    static std::string getUserDefineId() { return std::string(); }
    // Not collected: 0.
    static uint64_t getWifiMacAddress() { return 0; }
    // Not collected: empty.
    static std::string localWiFiMac() { return std::string(); }
    static std::string model();
    // Physical memory in MiB.
    static int64_t getRamSize();
    // Bytes of the file system holding Documents; -1 when unreadable.
    static float getTotalSpace();
    // That size in whole GiB.
    static int64_t getRomSize();
    // Processor type and subtype; empty where the system does not say.
    static std::string getCpuTypeStr() { return std::string(); }
    // "width*height" of the screen in pixels.
    static std::string getRosultion();
    // The app-launch parameters for openId; empty values are left out.
    static std::map<std::string, std::string> createAppLaunchEventParam(const std::string& openId);
};

// Status-bar geometry.
class DeviceUtils {
public:
    static float getStatusBarHeight();
};

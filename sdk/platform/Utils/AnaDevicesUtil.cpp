/*
 * Answers questions about the network, the hardware and the screen by asking DeviceSettings or the
 * system at the time of the call, then gathers the answers into the app-launch parameters. The
 * network tests build on one another: reachability decides Wi-Fi or mobile, and the mobile test
 * decides 2G, which getAPN turns into text. No state is kept here, so two calls in a row may
 * differ when the connection changes. Failed reads come back as an empty text, 0 or -1 depending
 * on the method.
 */
#include "AnaDevicesUtil.h"

#include <cstdlib>

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include "AppConfiguration.h"
#include "DeviceSettings.h"
#include "UrlCoding.h"
#include "ubxFile.h"

bool AnaDevicesUtil::networkAvaliable() {
    return DeviceSettings::Get()->reachability() != DeviceSettings::kNotReachable;
}

bool AnaDevicesUtil::activeWWAN() {
    return networkAvaliable() && DeviceSettings::Get()->reachability() == DeviceSettings::kReachableViaWWAN;
}

bool AnaDevicesUtil::activeWLAN() {
    return networkAvaliable() && DeviceSettings::Get()->reachability() == DeviceSettings::kReachableViaWiFi;
}

bool AnaDevicesUtil::is2G() { return activeWWAN() && DeviceSettings::Get()->isTransientWWAN(); }

std::string AnaDevicesUtil::localWiFiIPAddress() {
    const char* setting = std::getenv("VEYGAME_WIFI_INTERFACE");
    // A variable that is set but empty counts as unset, so "en0" is used then too.
    const std::string wanted = setting && *setting ? setting : "en0";
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return std::string();
    std::string address;
    for (ifaddrs* entry = list; entry; entry = entry->ifa_next) {
        // getifaddrs may list an interface without an address, so ifa_addr is tested before its
        // family is read. Loopback is skipped even when it is the wanted name.
        if (!entry->ifa_addr || entry->ifa_addr->sa_family != AF_INET || (entry->ifa_flags & IFF_LOOPBACK)) continue;
        if (wanted != entry->ifa_name) continue;
        char text[INET_ADDRSTRLEN];
        const auto* in = reinterpret_cast<const sockaddr_in*>(entry->ifa_addr);
        // The loop goes on after a match, so with several IPv4 addresses on the interface the last
        // one listed is returned.
        if (inet_ntop(AF_INET, &in->sin_addr, text, sizeof text)) address = text;
    }
    freeifaddrs(list);
    return address;
}

std::string AnaDevicesUtil::getAPN() {
    if (activeWLAN()) return "WiFi";
    if (activeWWAN()) {
        std::string carrier = DeviceSettings::Get()->carrierName();
        if (carrier.empty()) carrier = "unkown";
        size_t length = 0;
        // The returned buffer is owned here and released below with std::free, which accepts null.
        // If escaping yields null, the plain carrier name is used.
        char* escaped = php_url_encode(carrier.data(), carrier.size(), &length);
        const std::string name = escaped ? std::string(escaped, length) : carrier;
        std::free(escaped);
        // A mobile link that is not transient reads "3G", whatever its real speed; without a
        // carrier name the result is then "unkown;3G".
        return name + ";" + (is2G() ? "2G" : "3G");
    }
    return "unknown";
}

std::string AnaDevicesUtil::getChannelId() { return AppConfiguration::Get()->stringForKey("CHANNEL_Tovra"); }

std::string AnaDevicesUtil::model() { return DeviceSettings::Get()->machine(); }

int64_t AnaDevicesUtil::getRamSize() {
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGE_SIZE);
    if (pages <= 0 || pageSize <= 0) return 0;
    // Widened before multiplying because long can be 32 bits: 262144 pages of 4096 bytes are
    // 1073741824 bytes, which gives 1024.
    return int64_t(pages) * int64_t(pageSize) / (1024 * 1024);
}

float AnaDevicesUtil::getTotalSpace() {
    char documents[1024];
    if (ubxGetAppDirectory("/Documents", nullptr, documents, sizeof documents) != 0) return -1.0f;
    struct statvfs info;
    if (statvfs(documents, &info) != 0) return -1.0f;
    // f_blocks is counted in units of f_frsize, not f_bsize. The product is formed in double, but
    // the float result keeps only about seven significant digits.
    return float(double(info.f_blocks) * double(info.f_frsize));
}

int64_t AnaDevicesUtil::getRomSize() {
    const float bytes = getTotalSpace();
    // The fraction is cut off: 64000000000 bytes are about 59.6 GiB and give 59. A result of 0
    // means either an unreadable size or less than 1 GiB.
    return bytes < 0.0f ? 0 : int64_t(double(bytes) / (1024.0 * 1024.0 * 1024.0));
}

std::string AnaDevicesUtil::getRosultion() {
    DeviceSettings* device = DeviceSettings::Get();
    return std::to_string(device->screenWidthPixels()) + "*" + std::to_string(device->screenHeightPixels());
}

std::map<std::string, std::string> AnaDevicesUtil::createAppLaunchEventParam(const std::string& openId) {
    std::map<std::string, std::string> params;
    // Leaves out the key when the value is empty. Numbers turned into text are not empty, so "A14"
    // and "A15" are sent as "0" when the size cannot be read.
    auto put = [&params](const char* key, const std::string& value) {
        if (!value.empty()) params[key] = value;
    };
    // Hardware addresses ("A6", "A20") identify the device and its network: not collected.
    put("A8", openId);
    put("A9", DeviceSettings::Get()->deviceMaker());
    put("A10", model());
    put("A14", std::to_string(getRomSize()));
    put("A15", std::to_string(getRamSize()));
    // getCpuTypeStr returns an empty text, so this key is left out at present.
    put("A16", getCpuTypeStr());
    put("A17", getRosultion());
    put("A19", getAPN());
    put("A23", getChannelId());
    put("A24", AppConfiguration::Get()->stringForKey("CFBundleVersion"));
    return params;
}

float DeviceUtils::getStatusBarHeight() { return DeviceSettings::Get()->statusBarHeight(); }

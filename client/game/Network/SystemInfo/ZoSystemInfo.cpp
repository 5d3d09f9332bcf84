/*
 * Serves device and application facts as C strings or numbers. Four texts live in one static
 * record that setters fill and getters read, so a getter called before its setter gives an empty
 * text. The other values are asked of the device, sysconf or the keychain on each call, and texts
 * are cut to the caller's buffer by CopyText.
 */
#include "ZoSystemInfo.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <vector>

#include <unistd.h>

#include "AppConfiguration.h"
#include "DeviceSettings.h"
#include "Keychain.h"
#include "RandomBytes.h"
#include "ScreenSize.h"
#include "ubxDebug.h"

namespace {

struct Info {
    std::string renderer;
    std::string glVersion;
    std::string appVersion;
    std::string deviceToken;
};

// A function-local static is built on first use, so a setter may be called at any point of
// start-up.
Info& Stored() {
    static Info info;
    return info;
}

// Copies text cut to len - 1 characters and terminates it, so a long text never leaves the caller
// with an unterminated buffer.
void CopyText(char* buf, int len, const std::string& text) {
    // Must precede the arithmetic below: with len 0, len - 1 would turn into a huge size_t.
    if (buf == nullptr || len < 1) return;
    // For "WIFI" and len 4, n is 3 and buf receives "WIF" and the terminator.
    const std::size_t n = text.size() < std::size_t(len - 1) ? text.size() : std::size_t(len - 1);
    std::memcpy(buf, text.data(), n);
    buf[n] = '\0';
}

// A random (version 4) UUID in its usual upper-case text form.
std::string NewUUID() {
    unsigned char bytes[16] = {};
    // GetUUID treats an empty text as no identifier, so a later call tries again.
    if (!SystemRandom::Fill(bytes, sizeof bytes)) return std::string();
    // The high four bits of byte 6 hold the version and the top two bits of byte 8 the variant:
    // 0xAB becomes 0x4B, and 0xFF becomes 0xBF.
    bytes[6] = std::uint8_t((bytes[6] & 0x0F) | 0x40);
    bytes[8] = std::uint8_t((bytes[8] & 0x3F) | 0x80);
    // 32 hex digits, 4 hyphens and the terminator.
    char text[37];
    std::snprintf(text, sizeof text, "%02X%02X%02X%02X-%02X%02X-%02X%02X-%02X%02X-%02X%02X%02X%02X%02X%02X", bytes[0],
                  bytes[1], bytes[2], bytes[3], bytes[4], bytes[5], bytes[6], bytes[7], bytes[8], bytes[9], bytes[10],
                  bytes[11], bytes[12], bytes[13], bytes[14], bytes[15]);
    return text;
}

}  // namespace

void ZoSystemInfo::GetSystemInfo(const std::string& render, const std::string& version) {
    Stored().renderer = render;
    Stored().glVersion = version;
}

void ZoSystemInfo::GetGLRender(char* buf, int len) { CopyText(buf, len, Stored().renderer); }

void ZoSystemInfo::GetGLVersion(char* buf, int len) { CopyText(buf, len, Stored().glVersion); }

void ZoSystemInfo::SetDeviceTokenPn(const std::string& token) { Stored().deviceToken = token; }

const char* ZoSystemInfo::GetDeviceTokenPn() { return Stored().deviceToken.c_str(); }

void ZoSystemInfo::GetTermSoftVer(char* buf, int len) {
    const std::string version = DeviceSettings::Get()->systemVersion();
    if (!version.empty()) CopyText(buf, len, version);
}

void ZoSystemInfo::GetTermHardVer(char* buf, int len) { CopyText(buf, len, DeviceSettings::Get()->machine()); }

void ZoSystemInfo::GetAppVersion(char* buf, int len) { CopyText(buf, len, Stored().appVersion); }

void ZoSystemInfo::SetAppVersion(const std::string& version) { Stored().appVersion = version; }

void ZoSystemInfo::GetTelecomOper(char* buf, int len) {
    const std::string carrier = DeviceSettings::Get()->carrierName();
    if (!carrier.empty()) CopyText(buf, len, carrier);
}

void ZoSystemInfo::GetNetworkType(char* buf, int len) {
    if (buf == nullptr || len < 1) return;
    DeviceSettings* device = DeviceSettings::Get();
    switch (device->reachability()) {
        case DeviceSettings::kNotReachable:
            // Clears the whole buffer, whereas the other cases write only the text and its
            // terminator.
            std::memset(buf, 0, std::size_t(len));
            break;
        case DeviceSettings::kReachableViaWiFi:
            CopyText(buf, len, "WIFI");
            break;
        case DeviceSettings::kReachableViaWWAN:
            CopyText(buf, len, device->isTransientWWAN() ? "2G" : "3G");
            break;
    }
}

void ZoSystemInfo::GetCpuHardware(char* buf, int len) {
    long processors = sysconf(_SC_NPROCESSORS_CONF);
    // sysconf returns -1 on failure; at least one processor is reported.
    if (processors < 1) processors = 1;
    CopyText(buf, len, "null,0," + std::to_string(processors));
}

unsigned ZoSystemInfo::GetMemory() {
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGE_SIZE);
    if (pages < 1 || pageSize < 1) return 0;
    // Widened before multiplying, since the byte count can exceed 32 bits: 1048576 pages of 4096
    // bytes are 4294967296 bytes, which the shift turns into 4096 MB.
    return unsigned((std::uint64_t(pages) * std::uint64_t(pageSize)) >> 20);
}

unsigned ZoSystemInfo::GetScreenWidth() {
    float size[2];
    // Both elements are written for a non-null array, so size needs no initial value.
    GetScreenSize(size);
    return unsigned(size[0]);
}

unsigned ZoSystemInfo::GetScreenHeight() {
    float size[2];
    GetScreenSize(size);
    return unsigned(size[1]);
}

void ZoSystemInfo::GetUUID(char* buf, int len) {
    // The item is addressed by the bundle identifier as both its user and its service name.
    const std::string bundle = AppConfiguration::Get()->stringForKey("CFBundleIdentifier");
    Keychain* keychain = Keychain::Get();
    std::vector<std::uint8_t> data;
    std::string uuid;
    // A stored value is returned as it stands, without a check of its form.
    if (keychain->item(bundle, nullptr, &data)) uuid.assign(data.begin(), data.end());
    if (uuid.empty()) {
        uuid = NewUUID();
        const Keychain::Attributes attributes = {{"account", bundle}, {"service", bundle}};
        // When saving fails the new identifier is still returned, but the next call finds nothing
        // stored and makes a different one.
        if (!keychain->setItem(bundle, attributes, std::vector<std::uint8_t>(uuid.begin(), uuid.end()))) {
            ubxLog("save uuid error: %s", bundle.empty() ? "no bundle identifier" : "keychain not writable");
        }
    }
    CopyText(buf, len, uuid);
}

void ZoSystemInfo::GetMacAddress(char* buf, int len) {
    if (buf != nullptr && len > 0) std::memset(buf, 0, std::size_t(len));
}

const std::string& ZoSystemInfo::GetRenderer() { return Stored().renderer; }

const std::string& ZoSystemInfo::GetGLVersion() { return Stored().glVersion; }

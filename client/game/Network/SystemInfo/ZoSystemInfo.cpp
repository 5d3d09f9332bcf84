#include "ZoSystemInfo.h"

#include <cstring>

namespace {

struct Info {
    std::string renderer;
    std::string glVersion;
    std::string appVersion;
};

Info& Stored() {
    static Info info;
    return info;
}

}  // namespace

void ZoSystemInfo::GetSystemInfo(const std::string& renderer, const std::string& version) {
    Stored().renderer = renderer;
    Stored().glVersion = version;
}

void ZoSystemInfo::GetAppVersion(char* buffer, int size) {
    if (!buffer || size < 1) return;
    const std::string& version = Stored().appVersion;
    const std::size_t n = version.size() < std::size_t(size - 1) ? version.size() : std::size_t(size - 1);
    std::memcpy(buffer, version.data(), n);
    buffer[n] = '\0';
}

void ZoSystemInfo::SetAppVersion(const std::string& version) { Stored().appVersion = version; }

const std::string& ZoSystemInfo::GetRenderer() { return Stored().renderer; }

const std::string& ZoSystemInfo::GetGLVersion() { return Stored().glVersion; }

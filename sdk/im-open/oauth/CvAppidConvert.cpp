#include "CvAppidConvert.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <mutex>
#include <sstream>

#include "AppConfiguration.h"
#include "CwSettings.h"
#include "ubxDebug.h"

namespace {

std::mutex gTableLock;
bool gTableLoaded = false;
std::vector<std::pair<uint32_t, uint32_t>> gTable;

CCvAppidConvert& Shared() {
    static CCvAppidConvert record;
    return record;
}

}  // namespace

const std::vector<std::pair<uint32_t, uint32_t>>& CCvAppidConvert::Table() {
    std::lock_guard<std::mutex> lock(gTableLock);
    if (gTableLoaded) return gTable;
    gTableLoaded = true;
    gTable.clear();
    std::string path = CwSettings::AppIdTablePath();
    if (path.empty()) path = AppConfiguration::Get()->pathForResource("CwAppIdTable", "txt");
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        line = line.substr(0, line.find('#'));
        std::istringstream fields(line);
        unsigned long rvo = 0;
        unsigned long decimal = 0;
        if (!(fields >> rvo >> decimal)) continue;
        if (rvo > 0xFFFFFFFFul || decimal > 0xFFFFFFFFul || (rvo == 0 && decimal == 0)) {
            ubxLog("KoConnect: app-id table line skipped: %s", line.c_str());
            continue;
        }
        gTable.emplace_back(static_cast<uint32_t>(rvo), static_cast<uint32_t>(decimal));
    }
    return gTable;
}

void CCvAppidConvert::ReloadTableForTests() {
    std::lock_guard<std::mutex> lock(gTableLock);
    gTableLoaded = false;
}

bool CCvAppidConvert::IsConnectionAppId(const char* text) {
    if (!text) return false;
    const size_t length = std::strlen(text);
    if (length > 10) return false;
    for (size_t i = 0; i < length; ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
    }
    return true;
}

bool CCvAppidConvert::IsRvoAppId(const char* text) {
    if (!text || std::strlen(text) != 10 || text[0] != 'K' || text[1] != 'o') return false;
    for (int i = 2; i < 10; ++i) {
        const char c = text[i];
        if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'))) return false;
    }
    return true;
}

int CCvAppidConvert::InitWithAppId(const char* text) {
    std::memset(connectionAppId, 0, sizeof connectionAppId);
    std::memset(rvoAppId, 0, sizeof rvoAppId);
    uint32_t decimal = 0;
    uint32_t rvo = 0;
    if (IsConnectionAppId(text)) {
        // Ten digits may exceed 32 bits: such a number is no app id.
        const unsigned long long value = std::strtoull(text, nullptr, 10);
        if (value > 0xFFFFFFFFull) return 0;
        decimal = static_cast<uint32_t>(value);
        rvo = decimal;
        for (const auto& pair : Table()) {
            if (pair.second == decimal) {
                rvo = pair.first;
                break;
            }
        }
    } else if (IsRvoAppId(text)) {
        rvo = static_cast<uint32_t>(std::strtoul(text + 2, nullptr, 16));
        decimal = rvo;
        for (const auto& pair : Table()) {
            if (pair.first == rvo) {
                decimal = pair.second;
                break;
            }
        }
    } else {
        return 0;
    }
    std::snprintf(connectionAppId, sizeof connectionAppId, "%u", decimal);
    std::snprintf(rvoAppId, sizeof rvoAppId, "Ko%08X", rvo);
    return 1;
}

bool CvAppidConvert::InitWithAppId(const std::string& appId) { return Shared().InitWithAppId(appId.c_str()) == 1; }

std::string CvAppidConvert::GetConnectionAppId() const {
    return Shared().connectionAppId[0] ? Shared().connectionAppId : std::string();
}

std::string CvAppidConvert::GetRvoAppId() const {
    return Shared().connectionAppId[0] ? Shared().rvoAppId : std::string();
}

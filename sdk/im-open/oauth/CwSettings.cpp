/*
 * Reads each setting from the environment and brings host settings into one form, so that callers
 * can append a path directly.
 */
#include "CwSettings.h"

#include <cstdlib>

namespace {

std::string Setting(const char* variable) {
    const char* value = std::getenv(variable);
    return value ? value : "";
}

}  // namespace

namespace CwSettings {

std::string Host(const char* variable) {
    // "host:8080//" loses both slashes and gains the https scheme. A value that is empty, or only
    // slashes, is returned empty before a scheme could be put in front of nothing.
    std::string host = Setting(variable);
    while (!host.empty() && host.back() == '/') host.pop_back();
    if (host.empty()) return host;
    return host.find("://") == std::string::npos ? "https://" + host : host;
}

std::string OpenApiHost() { return Host("VEYGAME_KO_OPENAPI_HOST"); }
std::string PolicyHost() { return Host("VEYGAME_KO_POLICY_HOST"); }
std::string ReportHost() { return Host("VEYGAME_KO_REPORT_HOST"); }
std::string ShareHost() { return Host("VEYGAME_KO_SHARE_HOST"); }
std::string UploadHost() { return Host("VEYGAME_KO_UPLOAD_HOST"); }
std::string AuthHost() { return Host("VEYGAME_KO_AUTH_HOST"); }

std::string AuthHostName() {
    std::string host = AuthHost();
    const std::string::size_type start = host.find("://");
    if (start != std::string::npos) host = host.substr(start + 3);
    // Cuts at the first ":" or "/", so "host:8443/x" gives "host". The scheme has to go first, as
    // its own colon would end the name.
    return host.substr(0, host.find_first_of(":/"));
}

std::string StoreURL() { return Setting("VEYGAME_KO_STORE_URL"); }

std::string StatisticsKeyPrefix() {
    const std::string prefix = Setting("VEYGAME_KO_STAT_PREFIX");
    return prefix.empty() ? "Kos" : prefix;
}

std::string AppIdTablePath() { return Setting("VEYGAME_KO_APPID_TABLE"); }

}  // namespace CwSettings

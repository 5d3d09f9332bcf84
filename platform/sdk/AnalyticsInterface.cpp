#include "AnalyticsInterface.h"

namespace {
std::string& BundleVersion() {
    static std::string version;
    return version;
}
}  // namespace

void AnalyticsInterface::setBundleVersion(const std::string& version) { BundleVersion() = version; }

const std::string& AnalyticsInterface::getBundleVersion() { return BundleVersion(); }

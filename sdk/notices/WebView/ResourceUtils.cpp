/*
 * Builds the folder paths of the web, announcement and advertisement resources on one root, which
 * the first call settles for the rest of the process.
 */
#include "ResourceUtils.h"

#include <mutex>

#include "AppConfiguration.h"

std::string ResourceUtils::resourceBundle() {
    static std::once_flag once;
    static std::string bundle;
    std::call_once(once, []() {
        bundle = AppConfiguration::Get()->pathForResource("JqPlatformResources", "bundle");
        if (bundle.empty()) {
            bundle = AppConfiguration::Get()->bundlePath();
            // Drops one trailing slash, so that "/a/app/" gives "/a/app/WebViewResources" without
            // a doubled separator.
            if (bundle.size() > 1 && bundle.back() == '/') bundle.pop_back();
        }
    });
    return bundle;
}

std::string ResourceUtils::webResourcePath() { return resourceBundle() + "/WebViewResources"; }

std::string ResourceUtils::AnnouncementResourcePath() { return resourceBundle() + "/AnnouncementResources"; }

std::string ResourceUtils::AdvertisementResourcePath() { return resourceBundle() + "/AdvertisementResources"; }

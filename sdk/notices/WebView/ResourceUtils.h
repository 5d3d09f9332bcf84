#pragma once

#include <string>

// The platform SDK's resource bundle "JqPlatformResources.bundle" inside the application's main
// bundle, found once on first use; when it is missing the main bundle serves. Paths end without "/".
class ResourceUtils {
public:
    static std::string resourceBundle();
    static std::string webResourcePath();
    static std::string AnnouncementResourcePath();
    static std::string AdvertisementResourcePath();
};

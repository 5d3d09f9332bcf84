#include <sys/stat.h>

#include <string>

#include <gtest/gtest.h>

#include "AppConfiguration.h"
#include "ResourceUtils.h"

TEST(ResourceUtils, FindsTheSdkBundleAndItsFolders) {
    ASSERT_TRUE(AppConfiguration::Get()->setBundlePath(VEYGAME_RESOURCES_DIR));
    const std::string bundle = std::string(VEYGAME_RESOURCES_DIR) + "/JqPlatformResources.bundle";
    EXPECT_EQ(bundle, ResourceUtils::resourceBundle());
    for (const std::string& folder : {ResourceUtils::webResourcePath(), ResourceUtils::AnnouncementResourcePath(),
                                      ResourceUtils::AdvertisementResourcePath()}) {
        struct stat info;
        EXPECT_EQ(0, stat(folder.c_str(), &info)) << folder;
        EXPECT_TRUE(S_ISDIR(info.st_mode)) << folder;
    }
    EXPECT_EQ(bundle + "/WebViewResources", ResourceUtils::webResourcePath());
}

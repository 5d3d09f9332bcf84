#include <string>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "AppConfiguration.h"
#include "NoticeTestSupport.h"
#include "ResourceUtils.h"

TEST(ResourceUtils, FindsTheSdkBundleAndItsFolders) {
    // The tests' copy of the shipped bundle serves as the application's bundle.
    const std::string root = UseNoticeTestBundle();
    ASSERT_FALSE(root.empty());
    const std::string bundle = root + "/JqPlatformResources.bundle";
    EXPECT_EQ(bundle, ResourceUtils::resourceBundle());
    for (const std::string& folder : {ResourceUtils::webResourcePath(), ResourceUtils::AnnouncementResourcePath(),
                                      ResourceUtils::AdvertisementResourcePath()}) {
        struct stat info;
        EXPECT_EQ(0, stat(folder.c_str(), &info)) << folder;
        EXPECT_TRUE(S_ISDIR(info.st_mode)) << folder;
    }
    EXPECT_EQ(bundle + "/WebViewResources", ResourceUtils::webResourcePath());
}

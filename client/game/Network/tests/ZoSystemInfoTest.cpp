#include <cstdlib>
#include <cstring>
#include <string>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "AppConfiguration.h"
#include "DeviceSettings.h"
#include "Keychain.h"
#include "Md5HashBuffer.h"
#include "TempDataRoot.h"
#include "ZoIOSLoginService.h"
#include "ZoSystemInfo.h"

namespace {

class ZoSystemInfoTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(mRoot.Made());
        AppConfiguration::Get()->setValue("CFBundleIdentifier", "org.veygame.test");
        DeviceSettings::Get()->reset();
    }
    void TearDown() override {
        DeviceSettings::Get()->reset();
        AppConfiguration::Get()->setValue("CFBundleIdentifier", Json::Value());
    }
    TempDataRoot mRoot;
};

TEST_F(ZoSystemInfoTest, DeviceTextsAreCutToLenMinusOneAndAlwaysTerminated) {
    const std::string sixtyFour(64, 'm');
    DeviceSettings* device = DeviceSettings::Get();
    device->setMachine(sixtyFour);
    device->setSystemVersion(sixtyFour);
    device->setCarrierName(sixtyFour);
    ZoSystemInfo::GetSystemInfo(sixtyFour, sixtyFour);
    ZoSystemInfo::SetAppVersion(sixtyFour);
    using Getter = void (*)(char*, int);
    const Getter getters[] = {ZoSystemInfo::GetTermHardVer, ZoSystemInfo::GetTermSoftVer, ZoSystemInfo::GetTelecomOper,
                              ZoSystemInfo::GetGLRender,    ZoSystemInfo::GetGLVersion,   ZoSystemInfo::GetAppVersion};
    for (Getter get : getters) {
        char buffer[65];
        std::memset(buffer, 'x', sizeof buffer);
        get(buffer, 64);
        EXPECT_EQ(std::string(63, 'm'), std::string(buffer)) << "cut to 63 and terminated";
        EXPECT_EQ('x', buffer[64]) << "nothing past len";
        get(buffer, 65);
        EXPECT_EQ(sixtyFour, std::string(buffer));
        get(buffer, 1);
        EXPECT_EQ('\0', buffer[0]);
        get(nullptr, 10);
    }
    ZoSystemInfo::SetAppVersion("");
    ZoSystemInfo::GetSystemInfo("", "");
}

TEST_F(ZoSystemInfoTest, NetworkTypeFollowsReachabilityAndCarrierIsLeftAloneWithoutOne) {
    struct Row {
        DeviceSettings::Reachability reach;
        bool transient;
        const char* expected;
    };
    const Row rows[] = {{DeviceSettings::kReachableViaWiFi, false, "WIFI"},
                        {DeviceSettings::kReachableViaWWAN, true, "2G"},
                        {DeviceSettings::kReachableViaWWAN, false, "3G"}};
    for (const Row& row : rows) {
        DeviceSettings::Get()->setReachability(row.reach);
        DeviceSettings::Get()->setTransientWWAN(row.transient);
        char buffer[16] = "garbage";
        ZoSystemInfo::GetNetworkType(buffer, sizeof buffer);
        EXPECT_STREQ(row.expected, buffer);
    }
    DeviceSettings::Get()->setReachability(DeviceSettings::kNotReachable);
    char none[8];
    std::memset(none, 'x', sizeof none);
    ZoSystemInfo::GetNetworkType(none, sizeof none);
    EXPECT_EQ(std::string(8, '\0'), std::string(none, 8));

    DeviceSettings::Get()->setCarrierName("");
    char carrier[8] = "unset";
    ZoSystemInfo::GetTelecomOper(carrier, sizeof carrier);
    EXPECT_STREQ("unset", carrier);
    char mac[6];
    std::memset(mac, 'x', sizeof mac);
    ZoSystemInfo::GetMacAddress(mac, sizeof mac);
    EXPECT_EQ(std::string(6, '\0'), std::string(mac, 6));
}

TEST_F(ZoSystemInfoTest, FixedFactsAndTheDeviceToken) {
    EXPECT_STREQ("", ZoSystemInfo::GetDeviceTokenPn());
    ZoSystemInfo::SetDeviceTokenPn("a1b2c3");
    EXPECT_STREQ("a1b2c3", ZoSystemInfo::GetDeviceTokenPn());
    ZoSystemInfo::SetDeviceTokenPn("");

    char cpu[32];
    ZoSystemInfo::GetCpuHardware(cpu, sizeof cpu);
    EXPECT_EQ(0, std::strncmp(cpu, "null,0,", 7));
    EXPECT_GE(std::atoi(cpu + 7), 1);
    EXPECT_GT(ZoSystemInfo::GetMemory(), 0u);
    EXPECT_EQ(0, ZoSystemInfo::GetDensity());
    DeviceSettings::Get()->setScreen(1136, 640, 2.0f);
    EXPECT_EQ(1136u, ZoSystemInfo::GetScreenWidth());
    EXPECT_EQ(640u, ZoSystemInfo::GetScreenHeight());

    // The platform log-in service is pumped and asked, and does nothing.
    ZoIOSLoginService* service = ZoIOSLoginService::GetInstance();
    EXPECT_EQ(service, ZoIOSLoginService::GetInstance());
    service->Update(0.5f);
    service->LoginWithPassword("a", "b");
    service->Logout();
}

TEST_F(ZoSystemInfoTest, TheUUIDIsMadeOnceAndKeptInAnOwnerOnlyKeychainItem) {
    char first[64] = {};
    char second[64] = {};
    ZoSystemInfo::GetUUID(first, sizeof first);
    ZoSystemInfo::GetUUID(second, sizeof second);
    EXPECT_EQ(36u, std::strlen(first));
    EXPECT_STREQ(first, second);

    Keychain::Attributes attributes;
    std::vector<std::uint8_t> data;
    ASSERT_TRUE(Keychain::Get()->item("org.veygame.test", &attributes, &data));
    EXPECT_EQ(std::string(first), std::string(data.begin(), data.end()));
    EXPECT_EQ("org.veygame.test", attributes["account"]);
    EXPECT_EQ("org.veygame.test", attributes["service"]);
    ASSERT_TRUE(Keychain::Get()->flush());
    struct stat info;
    ASSERT_EQ(0, stat(Keychain::Path().c_str(), &info));
    EXPECT_EQ(0600u, info.st_mode & 0777);

    // An emptied item is made again.
    ASSERT_TRUE(Keychain::Get()->setItem("org.veygame.test", attributes, {}));
    char third[64] = {};
    ZoSystemInfo::GetUUID(third, sizeof third);
    EXPECT_EQ(36u, std::strlen(third));
    EXPECT_STRNE(first, third);
}

TEST(Md5HashBuffer, KnownDigests) {
    struct Row {
        std::string input;
        const char* hex;
    };
    const Row rows[] = {{"", "d41d8cd98f00b204e9800998ecf8427e"},
                        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
                        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"}};
    for (const Row& row : rows) {
        unsigned char digest[16];
        ASSERT_TRUE(Md5HashBuffer(digest, row.input.data(), unsigned(row.input.size())));
        char hex[33];
        for (int i = 0; i < 16; ++i) std::snprintf(hex + 2 * i, 3, "%02x", digest[i]);
        EXPECT_STREQ(row.hex, hex) << row.input;
    }
}

}  // namespace

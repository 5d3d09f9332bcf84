/*
 * Pins the device facts sent with launch events and the regular-expression helpers by fixed
 * expectations. The device tests set values on the shared DeviceSettings, read them back through
 * AnaDevicesUtil, and reset them at the end.
 */
#include <string>

#include <gtest/gtest.h>

#include "AnaDevicesUtil.h"
#include "AppConfiguration.h"
#include "DeviceSettings.h"
#include "StringRegex.h"

TEST(AnaDevicesUtil, NetworkTextTable) {
    DeviceSettings* device = DeviceSettings::Get();
    const struct {
        DeviceSettings::Reachability reach;
        bool transient;
        std::string carrier;
        std::string apn;
    } rows[] = {
        {DeviceSettings::kReachableViaWiFi, false, "", "WiFi"},
        {DeviceSettings::kReachableViaWWAN, false, "", "unkown;3G"},
        {DeviceSettings::kReachableViaWWAN, true, "China Net", "China+Net;2G"},
        {DeviceSettings::kNotReachable, false, "x", "unknown"},
    };
    // On WWAN the transient flag turns 3G into 2G, an empty carrier gives a placeholder, and the
    // space in "China Net" becomes "+". Without a connection the carrier "x" does not appear.
    for (const auto& row : rows) {
        device->setReachability(row.reach);
        device->setTransientWWAN(row.transient);
        device->setCarrierName(row.carrier);
        EXPECT_EQ(row.apn, AnaDevicesUtil::getAPN());
    }
    device->reset();
}

TEST(AnaDevicesUtil, LaunchParametersLeaveOutHardwareAddressesAndEmptyValues) {
    ASSERT_TRUE(AppConfiguration::Get()->setBundlePath(VEYGAME_RESOURCES_DIR));
    DeviceSettings::Get()->setMachine("iPhone5,2");
    DeviceSettings::Get()->setScreen(640, 1136, 2.0f);
    const auto params = AnaDevicesUtil::createAppLaunchEventParam("open1");
    EXPECT_EQ(0u, params.count("A6"));
    EXPECT_EQ(0u, params.count("A20"));
    EXPECT_EQ(0u, params.count("A16"));  // no processor facts on this system
    EXPECT_EQ("open1", params.at("A8"));
    EXPECT_EQ("iPhone5,2", params.at("A10"));
    EXPECT_EQ("640*1136", params.at("A17"));
    // Reachability is not set in this test, so this holds only if no earlier test left another
    // value behind.
    EXPECT_EQ("WiFi", params.at("A19"));
    EXPECT_EQ("VeyGameAppstore", params.at("A23"));
    EXPECT_EQ("1.0.0.0", params.at("A24"));
    // An empty open id leaves the key out instead of sending an empty value.
    EXPECT_EQ(0u, AnaDevicesUtil::createAppLaunchEventParam("").count("A8"));
    EXPECT_GT(AnaDevicesUtil::getRamSize(), 0);
    EXPECT_EQ(0u, AnaDevicesUtil::getWifiMacAddress());
    EXPECT_EQ("", AnaDevicesUtil::localWiFiMac());
    EXPECT_EQ(20.0f, DeviceUtils::getStatusBarHeight());
    DeviceSettings::Get()->reset();
}

TEST(StringRegex, MatchesIgnoreCaseAndInvalidPatternsMatchNothing) {
    EXPECT_TRUE(StringRegex::isMatchedByRegex("Hello World", "world"));
    // The single form gives the first match, the list form each match in order.
    EXPECT_EQ("123", StringRegex::stringByRegex("ab123cd45", "[0-9]+"));
    EXPECT_EQ((std::vector<std::string>{"123", "45"}), StringRegex::stringListByRegex("ab123cd45", "[0-9]+"));
    EXPECT_EQ("ab#cd#", StringRegex::stringByReplacingOccurrencesOfRegex("ab123cd45", "[0-9]+", "#"));
    EXPECT_EQ("k=v", StringRegex::stringByReplacingOccurrencesOfRegex("v=k", "(\\w)=(\\w)", "$2=$1"));
    // "([" does not compile: matching finds nothing and replacing returns the text unchanged.
    EXPECT_FALSE(StringRegex::isMatchedByRegex("abc", "(["));
    EXPECT_EQ("", StringRegex::stringByRegex("abc", "(["));
    EXPECT_EQ("abc", StringRegex::stringByReplacingOccurrencesOfRegex("abc", "([", "x"));
    EXPECT_TRUE(StringRegex::stringListByRegex("abc", "([").empty());
}

#include "StatisticsFixture.h"

#include <cstdlib>
#include <ctime>
#include <sstream>

#include <json/reader.h>

#include "AppConfiguration.h"
#include "DeviceSettings.h"
#include "MainQueue.h"
#include "Pasteboard.h"
#include "UserDefaults.h"
#include "Ybs.h"
#include "YbsClock.h"
#include "YbsConfig.h"
#include "YbsStore.h"

std::atomic<int64_t> StatisticsFixture::sNow{StatisticsFixture::kStart};

void StatisticsFixture::SetUp() {
    ASSERT_TRUE(mRoot.Made());
    setenv("TZ", "UTC", 1);
    tzset();
    sNow = kStart;
    YbsClock::SetForTests([]() { return sNow.load(); });
    UserDefaults::ResetStandardUserDefaults();
    Pasteboard::ResetForTests();
    DeviceSettings::Get()->reset();
    DeviceSettings::Get()->setReachability(DeviceSettings::kReachableViaWiFi);
    AppConfiguration::Get()->setValue("CFBundleShortVersionString", "2.1.0");
    Ybs::ResetForTests();
}

void StatisticsFixture::TearDown() {
    Ybs::ResetForTests();
    YbsClock::SetForTests(nullptr);
    AppConfiguration::Get()->setValue("CFBundleShortVersionString", Json::Value());
    UserDefaults::ResetStandardUserDefaults();
    Pasteboard::ResetForTests();
}

void StatisticsFixture::Settle() { Ybs::WaitUntilIdleForTests(); }

Json::Value StatisticsFixture::Parse(const std::string& text) {
    Json::Value value;
    std::string errors;
    std::istringstream in(text);
    Json::parseFromStream(Json::CharReaderBuilder(), in, &value, &errors);
    return value;
}

std::vector<Json::Value> StatisticsFixture::StoredEvents() {
    YbsStore::Rows rows;
    YbsStore::getInstance()->execute("select content, status, send_count from events order by event_id", {}, &rows);
    std::vector<Json::Value> events;
    for (const auto& row : rows) {
        Json::Value event = Parse(row[0]);
        event["_status"] = std::atoi(row[1].c_str());
        event["_sendCount"] = std::atoi(row[2].c_str());
        events.push_back(event);
    }
    return events;
}

std::vector<int> StatisticsFixture::Types(const Json::Value& events) {
    std::vector<int> types;
    for (const Json::Value& event : events) types.push_back(event["et"].asInt());
    return types;
}

std::vector<int> StatisticsFixture::Types(const std::vector<Json::Value>& events) {
    std::vector<int> types;
    for (const Json::Value& event : events) types.push_back(event["et"].asInt());
    return types;
}

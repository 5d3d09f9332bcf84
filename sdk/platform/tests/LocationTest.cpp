#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "JsonTestSupport.h"
#include "LocationManager.h"
#include "LoginPeerTest.h"

namespace {

// The device's location service answers from VEYGAME_LOCATION ("LONGITUDE,LATITUDE" or "off").
class LocationTest : public LoginPeerTest {
protected:
    void SetUp() override {
        LoginPeerTest::SetUp();
        SetPosition("12.5,30.25");
    }
    void TearDown() override {
        unsetenv("VEYGAME_LOCATION");
        LoginPeerTest::TearDown();
    }
    static void SetPosition(const char* setting) { setenv("VEYGAME_LOCATION", setting, 1); }
    bool PumpUntilLocations(size_t count) {
        return PumpUntil([this, count] { return mObserver.locations.size() >= count; });
    }
};

TEST_F(LocationTest, ANearbyQueryThenAPositionReport) {
    JqPlatform* jq = JqPlatform::GetInstance();
    Store(ePlatform_KoApp, "KO1", {eToken_KoAccess});
    jq->JqGetNearbyPersonInfo();
    EXPECT_TRUE(LocationManager::sharedInstance()->isNearBy());
    ASSERT_TRUE(PumpUntilLocations(1));
    EXPECT_FALSE(LocationManager::sharedInstance()->isNearBy()) << "back to report mode";
    EXPECT_EQ(LocationManager::sharedInstance()->locator(), nullptr) << "the locator goes with its fix";
    EXPECT_TRUE(mObserver.positions.empty());

    EXPECT_TRUE(jq->JqGetLocationInfo());
    ASSERT_TRUE(PumpUntil([this] { return mObserver.positions.size() == 1; }));
    PumpUntilQuiet();
    EXPECT_EQ(mObserver.positions[0].flag, 0);
    EXPECT_DOUBLE_EQ(mObserver.positions[0].longitude, 12.5);
    EXPECT_DOUBLE_EQ(mObserver.positions[0].latitude, 30.25);
    EXPECT_EQ(mObserver.locations.size(), 1u) << "a successful report adds nothing";

    const std::vector<Json::Value> nearby = Bodies("/relation/nearby/");
    ASSERT_EQ(nearby.size(), 1u) << "the report is no second nearby query";
    EXPECT_EQ(nearby[0]["platform"], "2");
    EXPECT_EQ(nearby[0]["openid"], "KO1");
    EXPECT_EQ(nearby[0]["accessToken"], "tok1");
    EXPECT_EQ(nearby[0]["appid"], "1007");
    EXPECT_EQ(nearby[0]["pf"], "tessaport_ios");
    const Json::Value text = ParseJsonText(nearby[0]["location"].asString());
    EXPECT_EQ(text["version"], "0.1.0");
    EXPECT_EQ(text["address"].asInt(), 1);
    EXPECT_EQ(text["source"].asInt(), 12345);
    EXPECT_EQ(text["access_token"], "tok1");
    EXPECT_DOUBLE_EQ(text["location"]["latitude"].asDouble(), 30.25);
    const Json::Value set = Bodies("/relation/set_location/").at(0);
    EXPECT_EQ(set["appid"], "1007");
    EXPECT_DOUBLE_EQ(ParseJsonText(set["locInfo"].asString())["location"]["longitude"].asDouble(), 12.5);

    ASSERT_TRUE(mPeer.Script("/relation/set_location/", "json", 500, Json::Value()));
    EXPECT_TRUE(jq->JqGetLocationInfo());
    ASSERT_TRUE(PumpUntilLocations(2));
    EXPECT_EQ(mObserver.locations[1].flag, -5);
    EXPECT_EQ(mObserver.locations[1].desc, "定位接口调用失败");
}

TEST_F(LocationTest, NearbyRepliesAndTheGuestsText) {
    Store(ePlatform_GuestUser, "G1", {eToken_GuestAccess});
    Json::Value empty(Json::objectValue);
    empty["ret"] = 0;
    empty["lists"] = Json::Value(Json::arrayValue);
    ASSERT_TRUE(mPeer.Script("/relation/nearby/", "json", 200, empty));
    JqPlatform::GetInstance()->JqGetNearbyPersonInfo();
    ASSERT_TRUE(PumpUntilLocations(1));
    EXPECT_EQ(mObserver.locations[0].flag, 0);
    EXPECT_TRUE(mObserver.locations[0].persons.empty());
    const Json::Value guest = Bodies("/relation/nearby/").at(0);
    EXPECT_EQ(guest["platform"], "3");
    EXPECT_FALSE(ParseJsonText(guest["location"].asString()).isMember("access_token")) << "a guest has no such token";

    Json::Value one(Json::objectValue);
    one["ret"] = 0;
    one["nickName"] = "Near";
    one["distance"] = 80;
    ASSERT_TRUE(mPeer.Script("/relation/nearby/", "json", 200, one));
    JqPlatform::GetInstance()->JqGetNearbyPersonInfo();
    ASSERT_TRUE(PumpUntilLocations(2));
    ASSERT_EQ(mObserver.locations[1].persons.size(), 1u);
    EXPECT_EQ(mObserver.locations[1].persons[0].distance, 80);

    ASSERT_TRUE(mPeer.Script("/relation/nearby/", "plain", 200, Json::Value("not an object")));
    JqPlatform::GetInstance()->JqGetNearbyPersonInfo();
    ASSERT_TRUE(PumpUntilLocations(3));
    EXPECT_EQ(mObserver.locations[2].flag, -5);
    EXPECT_EQ(mObserver.locations[2].desc, "定位接口返回的数据错误");
}

TEST_F(LocationTest, WithoutAFixOrALogIn) {
    JqPlatform* jq = JqPlatform::GetInstance();
    // No stored log-in: the position still reaches the game, nothing goes out.
    EXPECT_TRUE(jq->JqGetLocationInfo());
    ASSERT_TRUE(PumpUntil([this] { return mObserver.positions.size() == 1; }));
    EXPECT_EQ(mObserver.positions[0].flag, 0);
    EXPECT_FALSE(jq->JqCleanLocation());

    SetPosition("off");
    jq->JqGetNearbyPersonInfo();
    ASSERT_EQ(mObserver.locations.size(), 1u) << "answered at once";
    EXPECT_EQ(mObserver.locations[0].flag, -4);
    EXPECT_EQ(mObserver.locations[0].desc, "设备定位失败");
    EXPECT_TRUE(jq->JqGetLocationInfo());
    ASSERT_EQ(mObserver.positions.size(), 2u);
    EXPECT_EQ(mObserver.positions[1].flag, -5);
    EXPECT_EQ(mObserver.positions[1].longitude, 0.0);
    PumpUntilQuiet();
    EXPECT_TRUE(mPeer.Requests().empty());

    Store(ePlatform_CpApp, "CP1", {eToken_CpAccess});
    ASSERT_TRUE(mPeer.Script("/relation/clear_location/", "json", 500, Json::Value()));
    EXPECT_TRUE(jq->JqCleanLocation());
    ASSERT_TRUE(PumpUntilLocations(2));
    EXPECT_EQ(mObserver.locations[1].flag, -1);
    EXPECT_EQ(mObserver.locations[1].desc, "清除位置信息失败");
    EXPECT_EQ(Bodies("/relation/clear_location/").at(0)["accessToken"], "tok3");
}

}  // namespace

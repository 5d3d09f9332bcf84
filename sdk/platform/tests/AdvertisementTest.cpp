/*
 * Drives the advertisement query from the bundle's switch to the database against a scripted peer.
 * The fixture points the shared configuration at a temporary bundle and stores a log-in to sign
 * for; each test then calls the helper, pumps until the traffic has settled, and reads the
 * recorded queries, the stored ads or the job list. Much of this lives in process-wide singletons,
 * so the fixture restores the bundle path and the reply table clears ads and jobs between its
 * rows.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include "AdvertisementHelper.h"
#include "JqAuthRecord.h"
#include "LoginPeerTest.h"
#include "NexoDBHelper.h"
#include "NexoImgManger.h"
#include "PlistJson.h"

namespace {

// Text that does not parse marks the test as failed but does not stop it; the text is printed with
// the failure.
Json::Value ParseJson(const std::string& text) {
    Json::Value value;
    EXPECT_TRUE(OpenApiHttp::ParseJsonObject(std::vector<uint8_t>(text.begin(), text.end()), &value)) << text;
    return value;
}

// A bundle whose ad configuration turns the ad query on (or holds no configuration at all).
class AdBundle {
public:
    // mkdtemp writes the chosen name into its argument, hence the writable array. On failure the
    // path stays empty and the destructor has nothing to remove.
    AdBundle() {
        char folder[] = "/tmp/veygame-adbundle-XXXXXX";
        if (mkdtemp(folder) != nullptr) mPath = folder;
    }
    ~AdBundle() {
        if (!mPath.empty()) std::system(("rm -rf '" + mPath + "'").c_str());
    }
    const std::string& Path() const { return mPath; }
    bool WriteConfig(bool on) {
        Json::Value config(Json::objectValue);
        config["NeedUpdateAd"] = on;
        plist_t root = JsonToPlist(config);
        const bool written = WritePlistFile(
            mPath + "/JqPlatformResources.bundle/AdvertisementResources/AdvertisementConfig.plist", root, 0600);
        // The tree belongs to this function and is freed whether or not the write succeeded.
        plist_free(root);
        return written;
    }

private:
    std::string mPath;
};

class AdvertisementTest : public LoginPeerTest {
protected:
    void SetUp() override {
        mOldBundle = AppConfiguration::Get()->bundlePath();
        // Set before the base set-up runs. The bundle folder is a member of the fixture, so it
        // exists from before SetUp until after TearDown.
        AppConfiguration::Get()->setBundlePath(mBundle.Path());
        LoginPeerTest::SetUp();
        NexoImgManger::sharedImgManger()->ResetForTests();
        // The query is signed for the stored log-in's platform.
        JqPlatform::GetInstance()->SetCurrentPlatform(ePlatform_KoApp);
        LoginRet record;
        record.platform = ePlatform_KoApp;
        record.open_id = "ko-user";
        ASSERT_TRUE(JqAuthRecord::SaveLoginRecord(record));
    }
    void TearDown() override {
        LoginPeerTest::TearDown();
        AppConfiguration::Get()->setBundlePath(mOldBundle);
    }
    std::vector<Json::Value> Queries() { return Bodies("/notice/gather_data/"); }
    std::vector<std::string> StoredIds() {
        std::vector<std::string> ids;
        for (const AdvertisementInfo& ad : AdvertisementDBHelper::getAllAdInfo()) ids.push_back(ad.adID);
        return ids;
    }

    AdBundle mBundle;
    std::string mOldBundle;
};

}  // namespace

TEST_F(AdvertisementTest, NoQueryWhileTheSwitchIsOff) {
    // The first call finds no configuration file, the second a switch that is off; one check
    // afterwards covers both.
    AdvertisementHelper::sharedInstance()->getAdvertiseData("user");
    ASSERT_TRUE(mBundle.WriteConfig(false));
    AdvertisementHelper::sharedInstance()->getAdvertiseData("user");
    PumpUntilQuiet();
    EXPECT_TRUE(Queries().empty());
}

TEST_F(AdvertisementTest, TheQueryStoresAdsAndPositionsAndReArmsTheJob) {
    ASSERT_TRUE(mBundle.WriteConfig(true));
    ASSERT_TRUE(mPeer.ServeFile("/ad.png", "AD"));
    // The reply mixes in entries of the wrong type: 7 among the ads, {} among the ids and "x"
    // among the positions. They must be skipped without losing their neighbours, which leaves one
    // ad and two relations.
    const std::string reply = R"({"ret":0,"msg":"success",
        "adInfoList":[{"adid":12345,"timestamp":10,"picUrl":")" +
                              mPeer.Url() + R"(/ad.png","hashValue":"ha"}, 7],
        "adPosList":[{"posid":1,"pLooptime":3,"adids":[12345,"13",{}]}, "x"]})";
    ASSERT_TRUE(mPeer.Script("/notice/gather_data/#ads", "json", 200, ParseJson(reply)));
    AdvertisementHelper::sharedInstance()->getAdvertiseData("");
    // The job appears once the reply has been handled; the second pump lets the picture download
    // finish.
    PumpUntil([this] { return !NexoJobManger::sharedInstance()->jobIds().empty(); });
    PumpUntilQuiet();

    ASSERT_EQ(Queries().size(), 1u);
    const Json::Value first = Queries()[0];
    EXPECT_EQ(first["appid"].asString(), "1007|cpx100") << "no open id: both app ids";
    EXPECT_FALSE(first.isMember("openid"));
    EXPECT_FALSE(first.isMember("adInfoList")) << "no ads stored yet";
    EXPECT_EQ(first["adVersion"].asInt(), 1);
    EXPECT_EQ(first["rptType"].asInt(), 2);
    EXPECT_EQ(first["noticeVersion"].asInt(), 10);
    EXPECT_EQ(first["os"].asInt(), 2);

    EXPECT_EQ(StoredIds(), std::vector<std::string>{"12345"});
    const std::vector<AdvertisementInfo> all = AdvertisementDBHelper::getAllAdInfo();
    EXPECT_EQ(all[0].adJumpUrl, "");
    EXPECT_EQ(AdvertisementDBHelper::getPauseAdPosInfo().at(0).loopInternal, 3.0);
    const std::vector<Json::Value> relations =
        AdvertisementDBHelper::shareInstance()->query("select * from ADVERTISEMENTPOSRELAINFO");
    ASSERT_EQ(relations.size(), 2u);
    // "13" gets its relation row though no such ad was sent, so relations can name ads that are
    // not stored.
    EXPECT_EQ(relations[1]["adid"].asString(), "13");
    EXPECT_EQ(NexoJobManger::sharedInstance()->jobIds(), std::vector<std::string>{"NexoAdJobId"});
    // The picture was fetched: the pause position shows the ad.
    ASSERT_EQ(AdvertisementDBHelper::getPauseAdInfo().size(), 1u);

    AdvertisementHelper::sharedInstance()->getAdvertiseData("user-1");
    PumpUntil([this] { return Queries().size() == 2; });
    const Json::Value second = Queries().at(1);
    EXPECT_EQ(second["openid"].asString(), "user-1");
    ASSERT_EQ(second["adInfoList"].size(), 1u);
    EXPECT_EQ(second["adInfoList"][0]["adid"].asString(), "12345");
    EXPECT_EQ(second["adInfoList"][0]["timestamp"].asDouble(), 10.0);
}

TEST_F(AdvertisementTest, RepliesAreAcceptedBySuccessAndReturnCode) {
    const struct {
        const char* reply;
        bool stored;
    } cases[] = {
        {R"({"msg":"success","ret":0,"adInfoList":[{"adid":"a"}]})", true},
        {R"({"msg":"success","ret":"0","adInfoList":[{"adid":"a"}]})", true},
        {R"({"msg":"success","adInfoList":[{"adid":"a"}]})", false},
        {R"({"msg":"success","ret":1,"adInfoList":[{"adid":"a"}]})", false},
        {R"({"msg":"fail","ret":0,"adInfoList":[{"adid":"a"}]})", false},
    };
    AdvertisementHelper* helper = AdvertisementHelper::sharedInstance();
    for (const auto& row : cases) {
        // Without this clearing, the ad "a" or the job of an earlier row would make a later one
        // pass or fail wrongly.
        helper->cleanAdData();
        AdvertisementDBHelper::shareInstance()->dbHelper->sqlUpdateOperation("delete from ADVERTISMENTINFO", {});
        NexoJobManger::sharedInstance()->clearJobs();
        helper->parserAdvertiseData(ParseJson(row.reply));
        EXPECT_EQ(!StoredIds().empty(), row.stored) << row.reply;
        // The job is armed again even when the reply is refused; the null reply below is the
        // exception.
        EXPECT_EQ(NexoJobManger::sharedInstance()->jobIds(), std::vector<std::string>{"NexoAdJobId"}) << row.reply;
    }
    NexoJobManger::sharedInstance()->clearJobs();
    helper->parserAdvertiseData(Json::Value());
    EXPECT_TRUE(NexoJobManger::sharedInstance()->jobIds().empty());

    // Another status changes nothing and re-arms nothing.
    ASSERT_TRUE(mBundle.WriteConfig(true));
    ASSERT_TRUE(mPeer.Script("/notice/gather_data/#ads", "json", 500, Json::Value()));
    helper->getAdvertiseData("user");
    // The request has to arrive first, as an idle moment before it could end the wait too early.
    PumpUntil([this] { return Queries().size() == 1; });
    PumpUntilQuiet();
    EXPECT_TRUE(NexoJobManger::sharedInstance()->jobIds().empty());
}

#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "ImageCache.h"
#include "JsonTestSupport.h"
#include "NexoDBHelper.h"
#include "NexoImgManger.h"
#include "SafeFileName.h"
#include "TempDataRoot.h"
#include "UserDefaults.h"
#include "ubxFile.h"

namespace {

class NexoDBHelperTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(mRoot.Made());
        UserDefaults::ResetStandardUserDefaults();
    }
    void TearDown() override {
        DBHelper::ResetShared();
        UserDefaults::ResetStandardUserDefaults();
    }
    static DBHelper* Db() { return DBHelper::shareInstance(); }
    static std::vector<Json::Value> Rows(const std::string& sql) { return Db()->query(sql); }
    // A new run: the helpers set their tables up again on the same file.
    static void Restart() { DBHelper::ResetShared(); }

    TempDataRoot mRoot;
};

TEST_F(NexoDBHelperTest, AFirstStartCreatesTheTablesInAnOwnerOnlyFile) {
    KoDBHelper::shareInstance();
    CpDBHelper::shareInstance();
    GuestDBHelper::shareInstance();
    PermissionDBHeper::shareInstance();
    MessageDBHelper::shareInstance();
    PicDBHelper::shareInstance();
    AdvertisementDBHelper::shareInstance();
    for (const char* table : {"KoLOGININFO", "CpLOGININFO", "GUESTLOGININFO", "NexoPERMISSIONINFO", "MESSAGEINFO",
                              "PICINFO", "ADVERTISMENTINFO", "ADVERTISEMENTPOSINFO", "ADVERTISEMENTPOSRELAINFO"}) {
        EXPECT_FALSE(Db()->tableSql(table).empty()) << table;
    }
    EXPECT_TRUE(Db()->tableSql("ADPICINFO").empty()) << "made only when its helper is asked for";
    EXPECT_NE(std::string::npos, Db()->tableSql("MESSAGEINFO").find("PRIMARY KEY(messageId,openId)"));

    struct stat info;
    ASSERT_EQ(0, stat(DBHelper::DefaultPath().c_str(), &info));
    EXPECT_EQ(0600u, info.st_mode & 0777);
    ASSERT_EQ(0, stat((mRoot.Path() + "/Documents").c_str(), &info));
    EXPECT_EQ(0700u, info.st_mode & 0777);
}

TEST_F(NexoDBHelperTest, AnAddedColumnHoldsNullInOldRowsEvenWhenItsNameIsInsideAnother) {
    // An older chat table without "pf" but with "pfKey" and without the refresh expiry.
    ASSERT_TRUE(
        Db()->sqlUpdateOperation("CREATE TABLE CpLOGININFO(openId text, platform integer, pfKey text, "
                                 "flag integer, updateTime integer, PRIMARY KEY(openId))",
                                 {}));
    ASSERT_TRUE(
        Db()->sqlUpdateOperation("INSERT INTO CpLOGININFO VALUES(?,?,?,?,?)", {"old", 1, "pk", 0, Json::Int64(5)}));
    CpDBHelper* cp = CpDBHelper::shareInstance();
    const std::vector<std::string> columns = Db()->tableColumns("CpLOGININFO");
    EXPECT_EQ(12u, columns.size());
    const std::vector<Json::Value> rows = cp->query(Dict({{"openId", "old"}}), Json::Value());
    ASSERT_EQ(1u, rows.size());
    EXPECT_TRUE(rows[0]["pf"].isNull());
    EXPECT_TRUE(rows[0]["refreshTokenExpiration"].isNull());
    EXPECT_EQ("pk", rows[0]["pfKey"].asString());

    // A save of the same open id replaces the row.
    EXPECT_TRUE(cp->insert(Dict({{"openId", "old"}, {"pf", "p"}, {"flag", 2007}, {"notAColumn", 1}})));
    EXPECT_EQ(1u, Rows("select * from CpLOGININFO").size());
    EXPECT_EQ(2007, cp->query(Json::Value(), Json::Value())[0]["flag"].asInt());
    EXPECT_FALSE(cp->insert(Dict({{"notAColumn", 1}}))) << "no known column";
}

// The one-column message key of older versions; columns in another order.
void MakeOldMessageTable(DBHelper* db) {
    ASSERT_TRUE(
        db->sqlUpdateOperation("CREATE TABLE MESSAGEINFO(openId text, messageId text, messageTitle text, "
                               "gone text, PRIMARY KEY(messageId))",
                               {}));
    ASSERT_TRUE(db->sqlUpdateOperation("INSERT INTO MESSAGEINFO VALUES('o1','m1','t1','x'),('o2','m2','t2','y')", {}));
}

TEST_F(NexoDBHelperTest, TheOneColumnMessageKeyIsMigratedWithItsRows) {
    MakeOldMessageTable(Db());
    MessageDBHelper* messages = MessageDBHelper::shareInstance();
    EXPECT_NE(std::string::npos, Db()->tableSql("MESSAGEINFO").find("PRIMARY KEY(messageId,openId)"));
    EXPECT_TRUE(Db()->tableSql("MESSAGEINFO_old").empty());
    Json::Value order = Dict({{"by", "messageId"}, {"type", "asc"}});
    const std::vector<Json::Value> rows = messages->query(Json::Value(), order);
    ASSERT_EQ(2u, rows.size());
    EXPECT_EQ("m1", rows[0]["messageId"].asString());
    EXPECT_EQ("o1", rows[0]["openId"].asString()) << "copied by name, not by position";
    EXPECT_EQ("t2", rows[1]["messageTitle"].asString());
    EXPECT_FALSE(rows[0].isMember("gone"));
    // The two-column key now holds one message for two players.
    EXPECT_TRUE(messages->insert(Dict({{"messageId", "m1"}, {"openId", "o2"}})));
    EXPECT_EQ(3u, messages->query(Json::Value(), Json::Value()).size());
}

TEST_F(NexoDBHelperTest, AFailedMigrationKeepsTheOldTable) {
    MakeOldMessageTable(Db());
    // A leftover copy makes the rename fail.
    ASSERT_TRUE(Db()->sqlUpdateOperation("CREATE TABLE MESSAGEINFO_old(messageId text)", {}));
    MessageDBHelper* messages = MessageDBHelper::shareInstance();
    EXPECT_FALSE(messages->migrateTable());
    EXPECT_NE(std::string::npos, Db()->tableSql("MESSAGEINFO").find("PRIMARY KEY(messageId)"));
    EXPECT_EQ(2u, Rows("select * from MESSAGEINFO").size());
    EXPECT_EQ("x", Rows("select gone from MESSAGEINFO where messageId='m1'")[0]["gone"].asString());
    EXPECT_EQ(0u, Rows("select * from MESSAGEINFO_old").size());
}

TEST_F(NexoDBHelperTest, ThePermissionRowIsAddedOnceAcrossRestarts) {
    PermissionDBHeper::shareInstance();
    Restart();
    PermissionDBHeper* permissions = PermissionDBHeper::shareInstance();
    const std::vector<Json::Value> rows = permissions->query(Json::Value(), Json::Value());
    ASSERT_EQ(1u, rows.size());
    EXPECT_EQ(0, rows[0]["JqLoginCp"].asInt());
    EXPECT_TRUE(UserDefaults::standardUserDefaults()->boolForKey("NexoPermissionInited"));
}

TEST_F(NexoDBHelperTest, UpdateWithChangesTheNewestRowsOnlyAndNothingOnAnEmptyTable) {
    KoDBHelper* ko = KoDBHelper::shareInstance();
    EXPECT_FALSE(ko->updateWith(Dict({{"pf", "new"}})));
    EXPECT_TRUE(Rows("select * from KoLOGININFO").empty());
    ASSERT_TRUE(ko->insert(Dict({{"openId", "a"}, {"updateTime", 10}})));
    ASSERT_TRUE(ko->insert(Dict({{"openId", "b"}, {"updateTime", 20}})));
    EXPECT_TRUE(ko->updateWith(Dict({{"pf", "new"}})));
    const std::vector<Json::Value> rows = ko->query(Json::Value(), Dict({{"by", "updateTime"}, {"type", "desc"}}));
    ASSERT_EQ(2u, rows.size());
    EXPECT_EQ("new", rows[0]["pf"].asString());
    EXPECT_TRUE(rows[1]["pf"].isNull());
}

TEST_F(NexoDBHelperTest, NamesComeFromTheSchemaAndValuesAreBound) {
    KoDBHelper* ko = KoDBHelper::shareInstance();
    ASSERT_TRUE(ko->insert(Dict({{"openId", "a"}, {"pf", "p1"}, {"updateTime", 1}})));
    ASSERT_TRUE(ko->insert(Dict({{"openId", "b'--"}, {"pf", "p2"}, {"updateTime", 2}})));
    struct Case {
        const char* what;
        Json::Value condition;
        Json::Value order;
        size_t rows;
    };
    Json::Value patterns(Json::arrayValue);
    patterns.append("b%");
    patterns.append("zz");
    const Case cases[] = {
        {"plain", Dict({{"openId", "a"}}), Json::Value(), 1},
        {"a quote is only a value", Dict({{"openId", "b'--"}}), Json::Value(), 1},
        {"an injected value matches nothing", Dict({{"openId", "a' OR '1'='1"}}), Json::Value(), 0},
        {"patterns", Dict({{"openId", patterns}}), Json::Value(), 1},
        {"an empty list", Dict({{"openId", Json::Value(Json::arrayValue)}}), Json::Value(), 0},
        {"a key that is not a column", Dict({{"1=1 OR openId", "a"}}), Json::Value(), 0},
        {"an order that is not a column", Json::Value(), Dict({{"by", "updateTime; DROP TABLE KoLOGININFO"}}), 0},
        {"an order type other than asc or desc", Json::Value(), Dict({{"by", "pf"}, {"type", "desc, 1"}}), 0},
        {"asc", Json::Value(), Dict({{"by", "pf"}, {"type", "asc"}}), 2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.rows, ko->query(c.condition, c.order).size()) << c.what;
    }
    EXPECT_FALSE(ko->deleteWith(Dict({{"openId OR 1=1 --", "a"}})));
    EXPECT_FALSE(ko->update(Dict({{"pf", "x"}}), Dict({{"nope", 1}})));
    EXPECT_FALSE(ko->update(Dict({{"pf", "x"}}), Json::Value(Json::objectValue))) << "a condition is required";
    EXPECT_EQ(2u, Rows("select * from KoLOGININFO").size());
    EXPECT_TRUE(ko->deleteWith(Dict({{"openId", "b'--"}})));
    EXPECT_TRUE(ko->deleteWith(Json::Value()));
    EXPECT_TRUE(Rows("select * from KoLOGININFO").empty());
}

TEST_F(NexoDBHelperTest, CleaningAdsKeepsTheAdsStampedUpToNow) {
    AdvertisementDBHelper* ads = AdvertisementDBHelper::shareInstance();
    const Json::Int64 now = Json::Int64(time(nullptr));
    ASSERT_TRUE(ads->saveAdInfo(Dict({{"adid", "past"}, {"timestamp", now - 100}})));
    ASSERT_TRUE(ads->saveAdInfo(Dict({{"adid", "future"}, {"timestamp", now + 100000}})));
    ASSERT_TRUE(ads->saveAdPos(Dict({{"posid", "1"}, {"pLooptime", 3}})));
    ASSERT_TRUE(ads->saveAdRelation(Dict({{"posid", "1"}, {"adid", "past"}})));
    ads->cleanAdData();
    const std::vector<Json::Value> left = Rows("select adid from ADVERTISMENTINFO");
    ASSERT_EQ(1u, left.size());
    EXPECT_EQ("past", left[0]["adid"].asString());
    EXPECT_TRUE(Rows("select * from ADVERTISEMENTPOSINFO").empty());
    EXPECT_TRUE(Rows("select * from ADVERTISEMENTPOSRELAINFO").empty());
}

}  // namespace

namespace {

TEST_F(NexoDBHelperTest, AdQueriesReadTheirPositionsAndShowOnlyAdsWithLocalPictures) {
    AdvertisementDBHelper* ads = AdvertisementDBHelper::shareInstance();
    struct Ad {
        Json::Value id;
        const char* picUrl;
        bool downloaded;
    };
    // Closed ports: a picture that is not cached is not fetched.
    const Ad rows[] = {{Json::Value(12345), "http://127.0.0.1:1/a.png", true},
                       {Json::Value("A2"), "http://127.0.0.1:1/b.png", false},
                       {Json::Value("A3"), "", false}};
    NexoImgManger::sharedImgManger()->ResetForTests();
    for (const Ad& ad : rows) {
        const std::string hash = ad.downloaded ? "h" : "h2";
        // What the picture manager leaves for a finished download: the file in the image cache.
        if (ad.downloaded) {
            ASSERT_TRUE(ImageCache::sharedImageCache()->storeBytes(hash + ".png", {1, 2, 3}));
        }
        ASSERT_TRUE(ads->saveAdInfo(AdvertisementInfo::getInfoByDict(Dict({{"adid", ad.id},
                                                                           {"picUrl", ad.picUrl},
                                                                           {"hashValue", hash},
                                                                           {"timestamp", 10},
                                                                           {"jumpUrl", Json::Value(7)}}))
                                        .toDict()));
    }
    const AdvertisementPosInfo pause = AdvertisementPosInfo::getInfoByDict(
        Dict({{"posid", 1}, {"pLooptime", 4.5}, {"adids", Json::Value(Json::arrayValue)}}));
    ASSERT_TRUE(ads->saveAdPos(pause.toDict()));
    for (const char* id : {"12345", "A2", "A3"}) ASSERT_TRUE(ads->saveAdRelation(Dict({{"adid", id}, {"posid", "1"}})));
    ASSERT_TRUE(ads->saveAdPos(Dict({{"posid", "3"}, {"adUrl", "http://recommend"}, {"pLooptime", 0}})));
    ASSERT_TRUE(ads->saveAdPos(Dict({{"posid", "4"}, {"adUrl", "http://other"}})));

    const std::vector<AdvertisementInfo> all = AdvertisementDBHelper::getAllAdInfo();
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].adID, "12345") << "a number id reads as its text";
    EXPECT_EQ(all[0].adJumpUrl, "") << "a jump URL that is no text stays empty";
    EXPECT_EQ(all[0].timestamp, 10.0);

    const std::vector<AdvertisementInfo> shown = AdvertisementDBHelper::getPauseAdInfo();
    ASSERT_EQ(shown.size(), 1u) << "ads without a local picture are not shown";
    EXPECT_EQ(shown[0].adID, "12345");
    EXPECT_EQ(shown[0].getPicLocalPath(), ImageCache::sharedImageCache()->defaultCachePathForKey("h.png"));

    const std::vector<AdvertisementPosInfo> pausePositions = AdvertisementDBHelper::getPauseAdPosInfo();
    ASSERT_EQ(pausePositions.size(), 1u);
    EXPECT_EQ(pausePositions[0].posID, "1");
    EXPECT_EQ(pausePositions[0].loopInternal, 4.5);
    const std::vector<AdvertisementPosInfo> recommended = AdvertisementDBHelper::getWebRecommAdInfo();
    ASSERT_EQ(recommended.size(), 1u);
    EXPECT_EQ(recommended[0].adPosUrl, "http://recommend");

    // A position's ids: texts as they are, numbers as their text, anything else dropped.
    Json::Value ids(Json::arrayValue);
    ids.append(12);
    ids.append("13");
    ids.append(Json::Value(Json::objectValue));
    EXPECT_EQ(AdvertisementPosInfo::getInfoByDict(Dict({{"adids", ids}})).adIds,
              (std::vector<std::string>{"12", "13"}));
    // A position of the web recommendation without a page is not offered.
    ASSERT_TRUE(ads->saveAdPos(Dict({{"posid", "3"}, {"adUrl", ""}})));
    EXPECT_TRUE(AdvertisementDBHelper::getWebRecommAdInfo().empty());
}

}  // namespace

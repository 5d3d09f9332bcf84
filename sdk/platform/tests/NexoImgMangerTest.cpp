#include <chrono>
#include <fstream>
#include <thread>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "AnalyticsInterface.h"
#include "FakePlatformPeer.h"
#include "HttpConnection.h"
#include "ImageCache.h"
#include "MainQueue.h"
#include "NexoDBHelper.h"
#include "NexoImgManger.h"
#include "OpenApiCommon.h"
#include "TempDataRoot.h"

namespace {

constexpr const char kPng[] = "\x89PNG-picture-bytes";
// md5 of kPng's text above.
std::string Md5Of(const std::string& text) { return OpenApiCommon::md5HexDigest(text); }

class NexoImgMangerTest : public ::testing::Test {
protected:
    NexoImgMangerTest() : mPeer({}) {}

    void SetUp() override {
        ASSERT_TRUE(mRoot.Made());
        ASSERT_TRUE(mPeer.Started());
        MainQueue::Get()->reset();
        MainQueue::Get()->setManualClock(true);
        AnalyticsInterface::ResetForTests();
        NexoImgManger::sharedImgManger()->ResetForTests();
    }
    void TearDown() override { MainQueue::Get()->reset(); }

    void PumpUntilQuiet() {
        for (int i = 0; i < 300; ++i) {
            MainQueue::Get()->Pump();
            if (HttpConnection::InFlight() == 0 && i > 2) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        MainQueue::Get()->Pump();
        MainQueue::Get()->Pump();
    }
    // Runs the hash checks that wait a second after their downloads.
    void RunHashChecks() {
        MainQueue::Get()->advance(1000000);
        MainQueue::Get()->Pump();
    }
    Json::Value Pic(const std::string& path, const std::string& hash) {
        Json::Value pic(Json::objectValue);
        pic["picUrl"] = mPeer.Url() + path;
        pic["hashValue"] = hash;
        pic["screenDir"] = 1;
        return pic;
    }
    Json::Value List(std::initializer_list<Json::Value> pics) {
        Json::Value list(Json::arrayValue);
        for (const Json::Value& pic : pics) list.append(pic);
        return list;
    }
    std::vector<Json::Value> Rows(const std::string& msgId) {
        Json::Value condition(Json::objectValue);
        condition["messageId"] = msgId;
        return PicDBHelper::shareInstance()->query(condition, Json::Value());
    }
    size_t EventCount(const std::string& name) {
        size_t count = 0;
        for (const AnalyticsEvent& event : AnalyticsInterface::keptEvents()) count += event.name == name;
        return count;
    }

    TempDataRoot mRoot;
    FakePlatformPeer mPeer;
};

}  // namespace

TEST(NexoImgMangerNamesTest, SuffixesTypesAndDigests) {
    EXPECT_EQ(NexoImgManger::getPicSuffixName("http://h/a.png"), ".png");
    EXPECT_EQ(NexoImgManger::getPicSuffixName("http://h/a.png?v=2"), ".png?v=2");
    EXPECT_EQ(NexoImgManger::getPicSuffixName("http://h/a."), "");
    EXPECT_EQ(NexoImgManger::getPicSuffixName(""), "");

    const struct {
        const char* name;
        int32_t type;
    } types[] = {{"a.png", 1}, {"a.PNG", 1}, {"a.jpg", 2}, {"a.JPEG", 2}, {"a.gif", 3},
                 {"a.GIF", 3}, {"a.bmp", 0}, {"png", 0},   {"", 0}};
    for (const auto& row : types) EXPECT_EQ(NexoImgManger::getPicType(row.name), row.type) << row.name;

    TempDataRoot root;
    EXPECT_EQ(MD5Check::getFileMD5WithPath(""), std::optional<std::string>(""));
    EXPECT_EQ(MD5Check::getFileMD5WithPath(root.Path() + "/missing.png"), std::nullopt);
    // Across a chunk boundary: 8192 + 3 bytes.
    const std::string big(8195, 'x');
    std::ofstream(root.Path() + "/big.bin", std::ios::binary) << big;
    EXPECT_EQ(MD5Check::getFileMD5WithPath(root.Path() + "/big.bin"), std::optional<std::string>(Md5Of(big)));
    EXPECT_EQ(MD5Check::FileMD5HashCreateWithPath(root.Path() + "/big.bin", 0), std::optional<std::string>(Md5Of(big)));
}

TEST_F(NexoImgMangerTest, NamesFromHashAndSuffixAndDownloadsIntoTheCache) {
    NexoImgManger* manager = NexoImgManger::sharedImgManger();
    ASSERT_TRUE(mPeer.ServeFile("/a.png", kPng));
    manager->addList(List({Pic("/a.png", Md5Of(kPng)), Pic("/b.png?v=2", "abc")}), "m1");
    manager->addList(List({Pic("/a.png", "x")}), "");  // no id: nothing stored
    PumpUntilQuiet();
    RunHashChecks();

    const std::vector<Json::Value> rows = Rows("m1");
    ASSERT_EQ(rows.size(), 2u);
    std::map<std::string, Json::Value> byHash;
    for (const Json::Value& row : rows) byHash[row["hashValue"].asString()] = row;
    EXPECT_EQ(byHash["abc"]["picName"].asString(), "abc.png?v=2");
    EXPECT_EQ(byHash[Md5Of(kPng)]["picName"].asString(), Md5Of(kPng) + ".png");
    EXPECT_EQ(byHash[Md5Of(kPng)]["picStatus"].asString(), "success");
    EXPECT_EQ(byHash[Md5Of(kPng)]["localHashValue"].asString(), Md5Of(kPng));
    EXPECT_EQ(EventCount("Nexo_BASIC_10"), 0u);

    const std::string path = manager->getPathForUrl(mPeer.Url() + "/a.png");
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(path.rfind(ImageCache::sharedImageCache()->folder() + "/", 0), 0u);
    std::ifstream in(path, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), kPng);
    // The query's picture is not served: no status, no registration, kept for a retry.
    EXPECT_TRUE(byHash["abc"]["picStatus"].isNull());
    EXPECT_EQ(manager->getPathForUrl(mPeer.Url() + "/b.png?v=2"), "");
}

TEST_F(NexoImgMangerTest, AFailedDownloadIsFetchedByTheNextRetry) {
    NexoImgManger* manager = NexoImgManger::sharedImgManger();
    manager->addList(List({Pic("/late.jpg", Md5Of(kPng))}), "m1");
    PumpUntilQuiet();
    ASSERT_EQ(Rows("m1").size(), 1u);
    EXPECT_TRUE(Rows("m1")[0]["picStatus"].isNull());
    EXPECT_EQ(manager->getPathForUrl(mPeer.Url() + "/late.jpg"), "");

    ASSERT_TRUE(mPeer.ServeFile("/late.jpg", kPng));
    manager->reLoadFailedPic();
    EXPECT_EQ(manager->picFailArray().size(), 1u);
    PumpUntilQuiet();
    RunHashChecks();
    EXPECT_EQ(Rows("m1")[0]["picStatus"].asString(), "success");
    EXPECT_NE(manager->getPathForUrl(mPeer.Url() + "/late.jpg"), "");
}

TEST_F(NexoImgMangerTest, ASharedPictureStaysUntilEveryNoticeIsWithdrawn) {
    NexoImgManger* manager = NexoImgManger::sharedImgManger();
    ASSERT_TRUE(mPeer.ServeFile("/s.png", kPng));
    manager->addList(List({Pic("/s.png", Md5Of(kPng))}), "m1");
    manager->addList(List({Pic("/s.png", Md5Of(kPng))}), "m2");
    PumpUntilQuiet();
    RunHashChecks();
    const std::string path = manager->getPathForUrl(mPeer.Url() + "/s.png");
    ASSERT_FALSE(path.empty());

    Json::Value first(Json::objectValue);
    first["invalidMsgid"] = "m1";
    manager->cleanPicInfo(first);
    struct stat info;
    EXPECT_TRUE(Rows("m1").empty());
    EXPECT_EQ(stat(path.c_str(), &info), 0);
    EXPECT_EQ(manager->getPathForUrl(mPeer.Url() + "/s.png"), path);

    Json::Value second(Json::objectValue);
    second["messageId"] = "m2";
    manager->cleanPicInfo(second);
    EXPECT_NE(stat(path.c_str(), &info), 0);
    EXPECT_EQ(manager->getPathForUrl(mPeer.Url() + "/s.png"), "");
}

TEST_F(NexoImgMangerTest, AHashMismatchKeepsTheRowAndIsReported) {
    NexoImgManger* manager = NexoImgManger::sharedImgManger();
    ASSERT_TRUE(mPeer.ServeFile("/bad.png", kPng));
    manager->addList(List({Pic("/bad.png", "0123456789abcdef0123456789abcdef")}), "m1");
    PumpUntilQuiet();
    EXPECT_EQ(EventCount("Nexo_BASIC_10"), 0u);  // the check waits a second
    RunHashChecks();
    const std::vector<Json::Value> rows = Rows("m1");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]["picStatus"].asString(), "success");
    EXPECT_EQ(rows[0]["localHashValue"].asString(), Md5Of(kPng));
    EXPECT_EQ(EventCount("Nexo_BASIC_10"), 1u);
    EXPECT_NE(manager->getPathForUrl(mPeer.Url() + "/bad.png"), "");
}

#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "KoApiDatastore.h"
#include "KoApiLog.h"
#include "KoPasteboard.h"
#include "Pasteboard.h"
#include "TempDataRoot.h"
#include "UrlOpener.h"
#include "ubxFile.h"

namespace {

std::shared_ptr<KoPluginMetadata> Plugin(const std::string& bundle, const std::string& scheme) {
    auto metadata = std::make_shared<KoPluginMetadata>();
    metadata->bundleIdentifier = bundle;
    metadata->scheme = scheme;
    return metadata;
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

class PasteboardLogTest : public ::testing::Test {
protected:
    void SetUp() override {
        Pasteboard::ResetForTests();
        UrlOpener::Get()->reset();
        KoApiLogCloseForTests();
    }
    void TearDown() override {
        KoApiLogCloseForTests();
        Pasteboard::ResetForTests();
        UrlOpener::Get()->reset();
    }
    TempDataRoot mRoot;
};

}  // namespace

TEST_F(PasteboardLogTest, RegistrationsAdItemsMessagesAndLargeData) {
    KoApiDatastore* store = KoApiDatastore::instance();
    EXPECT_EQ(-1, store->registerWithMetadata(nullptr));
    EXPECT_EQ(0, store->registerWithMetadata(Plugin("org.a", "KoA")));
    EXPECT_EQ(0, store->registerWithMetadata(Plugin("org.b", "KoB")));
    EXPECT_EQ(0, store->registerWithMetadata(Plugin("org.a", "KoA2")));
    auto plugins = store->getRegisteredPlugins();
    ASSERT_EQ(2u, plugins.size());
    EXPECT_EQ("KoA2", plugins[0]->scheme);
    EXPECT_EQ("KoB", plugins[1]->scheme);

    std::vector<std::shared_ptr<KoApiAdItem>> items;
    EXPECT_FALSE(store->getAdItemArray(&items));
    std::vector<std::shared_ptr<KoApiAdItem>> three;
    for (const char* title : {"one", "two", "three"}) {
        three.push_back(std::make_shared<KoApiAdItem>());
        three.back()->title = title;
    }
    store->setAdItemArray(three);
    store->setAdItemArray(three);  // the board is cleared first
    ASSERT_TRUE(store->getAdItemArray(&items));
    ASSERT_EQ(3u, items.size());
    EXPECT_EQ("one", items[0]->title);
    EXPECT_EQ("three", items[2]->title);

    store->setApiMessage(KoApiMessage::messageWithObject(KoApiTextObject::objectWithText("hello"), 4));
    auto message = store->getApiMessage();
    ASSERT_TRUE(message);
    EXPECT_EQ(4u, message->type);
    store->clearApiMessage();
    EXPECT_FALSE(store->getApiMessage());

    // Without the IM app's general-pasteboard scheme the payload goes to the named board, with it
    // to the general pasteboard; clearing empties both.
    const PlistValue payload = PlistValue::NewDictionary({{"file_data", PlistValue::Data({1, 2})}});
    store->setApiLargeData(payload);
    EXPECT_EQ(payload, store->getApiLargeData());
    EXPECT_TRUE(store->getApiLargeDataByGeneralPastboard().isNone());
    UrlOpener::Get()->setInstalledSchemes({"rvoopensdkapiV2"});
    store->setApiLargeData(payload);
    EXPECT_EQ(payload, store->getApiLargeDataByGeneralPastboard());
    store->setApiLargeData(payload);
    std::vector<Pasteboard::Item> general = Pasteboard::generalPasteboard()->items();
    general[0]["public.other"] = {7};  // another app's item beside ours
    Pasteboard::generalPasteboard()->setItems(general);
    store->setApiLargeData(PlistValue());
    EXPECT_TRUE(store->getApiLargeData().isNone());
    EXPECT_TRUE(store->getApiLargeDataByGeneralPastboard().isNone());
    EXPECT_EQ(std::vector<uint8_t>{7}, Pasteboard::generalPasteboard()->dataForPasteboardType("public.other"));

    // The boards are kept by name and kind.
    KoPasteboardMgr* boards = KoPasteboardMgr::instance();
    EXPECT_FALSE(boards->getObjectPasteboardByName(""));
    EXPECT_FALSE(boards->getArrayPasteboardByName(KoApiDatastore::kMessageBoard));
    EXPECT_EQ(boards->getObjectPasteboardByName(KoApiDatastore::kMessageBoard),
              boards->getObjectPasteboardByName(KoApiDatastore::kMessageBoard));
    // A list that cannot be read is started afresh.
    Pasteboard::pasteboardWithName(KoApiDatastore::kAdItemsBoard, true)
        ->setData({1, 2, 3}, KoApiDatastore::kAdItemsBoard);
    boards->getArrayPasteboardByName(KoApiDatastore::kAdItemsBoard)->addObject(three[0]);
    ASSERT_TRUE(store->getAdItemArray(&items));
    EXPECT_EQ(1u, items.size());
}

TEST_F(PasteboardLogTest, LogFileIsCutAtItsLimitMaskedAndOwnerOnly) {
    char folder[1024];
    ASSERT_EQ(0, ubxGetAppDirectory("/Documents", nullptr, folder, sizeof folder));
    ubxCreateDirectories(folder);
    const std::string path = std::string(folder) + "/KoApi.log";
    for (long size : {kKoApiLogLimit + 1, kKoApiLogLimit}) {
        std::string old(static_cast<size_t>(size), 'a');
        old.replace(old.size() - kKoApiLogKept, 1, "B");  // the first byte that is kept
        std::ofstream(path, std::ios::binary | std::ios::trunc) << old;
        KoApiLogCloseForTests();
        KoApiLog("/src/x.cpp", 7, "line %d", 1);
        const std::string now = ReadFile(path);
        const std::string::size_type header = now.find("\n\n\n\n\n********** BEGIN LOG ON ");
        ASSERT_NE(std::string::npos, header);
        if (size > kKoApiLogLimit) {
            EXPECT_EQ(static_cast<size_t>(kKoApiLogKept), header);
            EXPECT_EQ('B', now[0]);
        } else {
            EXPECT_EQ(static_cast<size_t>(size), header);
        }
        EXPECT_NE(std::string::npos, now.find("-KoAPI- x.cpp:7 line 1\n"));
    }
    struct stat info {};
    ASSERT_EQ(0, stat(path.c_str(), &info));

    const std::string longName(70, 'n');
    EXPECT_EQ(70u, KoApiGetLastPathComponent(("/a/" + longName).c_str()));
    EXPECT_EQ(std::string(63, 'n'), KoApiLastPathComponent());
    EXPECT_EQ(0u, KoApiGetLastPathComponent("/a/"));
    EXPECT_EQ(0u, KoApiGetLastPathComponent(nullptr));
    KoApiLog(("/a/" + longName).c_str(), 9,
             "url rvoapi://x?access_token=SECRET1&skey=SECRET2&a=1 {\"pay_token\":\"SECRET3\"}");
    const std::string text = ReadFile(path);
    EXPECT_NE(std::string::npos, text.find(std::string(63, 'n') + ":9 url rvoapi://x?access_token=***&skey=***&a=1"));
    EXPECT_EQ(std::string::npos, text.find("SECRET"));
    EXPECT_EQ("rvoapi://share/to_fri", KoLogMask::WithoutQuery("rvoapi://share/to_fri?openId=1#x"));

    // A file the log creates is the owner's alone.
    KoApiLogCloseForTests();
    std::remove(path.c_str());
    KoApiLog(__FILE__, __LINE__, "fresh");
    ASSERT_EQ(0, stat(path.c_str(), &info));
    EXPECT_EQ(0600u, info.st_mode & 0777);
}

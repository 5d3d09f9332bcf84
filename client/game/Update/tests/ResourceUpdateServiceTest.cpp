// The version check and the query against the update server of our own on loopback.
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ClientCusProtocol.h"
#include "FakeUpdateServer.h"
#include "RUSocketService.h"
#include "ResourceUpdateService.h"
#include "TempDataRoot.h"
#include "UpdateTestSupport.h"
#include "ZoHostInfo.h"

namespace fs = std::filesystem;

namespace {

constexpr std::uint64_t V(std::uint64_t a, std::uint64_t b, std::uint64_t c, std::uint64_t d) {
    return (a << 48) + (b << 32) + (c << 16) + d;
}

// An output stream creates a file but not its folders, so these are made first. The stream is a
// temporary that closes at the end of the statement, so the text is written out before the service
// looks for it. An existing file is replaced.
void Write(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

FakeUpdateServer::Package Pkg(std::uint64_t version, std::uint16_t kind = 0, std::uint32_t size = 10) {
    FakeUpdateServer::Package p;
    p.version = version;
    p.fileName = "res.zip";
    p.size = size;
    p.md5 = std::string(32, '0');
    p.packageKind = kind;
    p.url = "http://127.0.0.1/res.zip";
    return p;
}

// The data root, server and listener are new for each test, but the service and the socket service
// are shared by the whole process. Set-up and tear-down therefore have to bring those two back to
// a blank state.
class UpdateServiceTest : public ::testing::Test {
protected:
    // A failed assertion here skips the test body, while TearDown still runs.
    void SetUp() override {
        ASSERT_TRUE(mRoot.Made());
        ASSERT_TRUE(mServer.Started());
        mService->Reset();
        mService->mCallback = &mHeard;
        mService->Init(ZoHostInfo("127.0.0.1", mServer.Port(), 5), "");
    }
    void TearDown() override {
        // The listener is destroyed with the fixture and the service lives on, so the pointer is
        // cleared before anything else can report through it.
        mService->mCallback = nullptr;
        mService->Reset();
        RUSocketService::Release();
        // Pumps the sockets once more after the release while the server still exists, as members
        // are destroyed after TearDown.
        ZoSocketManager::Update(0.0f);
    }

    fs::path Upgrade() const { return fs::path(mRoot.Path()) / "Library/Application Support/Upgrade"; }

    // Answers every query with the replies in turn (the last one again when they run out).
    void Answer(std::vector<FakeUpdateServer::Reply> replies) {
        // The server keeps the responder after this call returns, so the replies and the position
        // are held by shared pointers. Copies of the lambda then advance the same position.
        auto shared = std::make_shared<std::vector<FakeUpdateServer::Reply>>(std::move(replies));
        auto next = std::make_shared<std::size_t>(0);
        mServer.SetResponder([shared, next](const FakeUpdateServer::Query& q) {
            // With two replies the indexes run 0, 1, 1, 1. At least one reply is required, since
            // the size less one would wrap around for an empty list.
            const std::size_t i = std::min(*next, shared->size() - 1);
            ++*next;
            // The reply carries the sequence number of the query it answers, so a follow-up query
            // gets its own number back.
            return FakeUpdateServer::Encode(FakeUpdateServer::Sequence(q.bytes), (*shared)[i]);
        });
    }

    // True means that some call came, be it a success or a failure, so the test must still check
    // which. Calls heard earlier count too: a test that queries again has to replace mHeard first,
    // or the wait ends at once.
    bool Query() {
        mService->RequestUpdateInfo();
        return PumpUntil([&] { return mHeard.Calls() > 0; });
    }

    TempDataRoot mRoot;
    FakeUpdateServer mServer;
    HeardUpdate mHeard;
    ResourceUpdateService* mService = ResourceUpdateService::GetInstance();
};

}  // namespace

// The steps build on each other's files: no install, then one newer than the shipped version, then
// an older one, and last a version file under Library.
TEST_F(UpdateServiceTest, InstalledVersionAgainstTheShippedOne) {
    mService->InitVersion("1.0.0.5");
    EXPECT_EQ(mService->GetCurrentVersion(), "1.0.0.5");

    Write(Upgrade() / "resourceVersion", "1.0.1.0\n");
    mService->InitVersion("1.0.0.5");
    EXPECT_EQ(mService->GetCurrentVersion(), "1.0.1.0");

    // An older install goes, but a link inside it pointing outside is removed, not followed.
    const fs::path outside = fs::path(mRoot.Path()) / "outside";
    Write(outside / "keep.txt", "keep");
    Write(Upgrade() / "resourceVersion", "1.0.0.0\n");
    Write(Upgrade() / "a/b.png", "png");
    fs::create_directory_symlink(outside, Upgrade() / "a/link");
    mService->InitVersion("1.0.0.5");
    EXPECT_EQ(mService->GetCurrentVersion(), "1.0.0.5");
    EXPECT_FALSE(fs::exists(Upgrade() / "a"));
    EXPECT_FALSE(fs::exists(Upgrade() / "resourceVersion"));
    EXPECT_TRUE(fs::exists(outside / "keep.txt"));

    // Without an install in the update folder, the file under Library is read.
    Write(fs::path(mRoot.Path()) / "Library/resourceVersion", "2.0.0.0");
    // The step before removed the version file from the update folder, which is what lets this one
    // count.
    mService->InitVersion("1.0.0.5");
    EXPECT_EQ(mService->GetCurrentVersion(), "2.0.0.0");
}

TEST_F(UpdateServiceTest, QueryGoesOutAsWrittenAndResourcesAreOffered) {
    mService->InitVersion("1.2.3.4");
    FakeUpdateServer::Reply reply;
    // The two packages of kind 0 make up the download, 30 + 12 = 42 bytes. The one of kind 2 is
    // handed over in the info's own list and its 10 bytes are not in the total.
    reply.packages = {Pkg(V(1, 2, 4, 0), 0, 30), Pkg(V(1, 2, 5, 0), 0, 12), Pkg(V(1, 2, 5, 0), 2)};
    Answer({reply});
    ASSERT_TRUE(Query());
    ASSERT_EQ(mHeard.infos.size(), 1u);
    const UpdateInfo& info = mHeard.infos[0];
    EXPECT_EQ(info.updateType, 3);
    EXPECT_EQ(info.updateFlag, 1);
    EXPECT_EQ(info.totalSize, 42u);
    EXPECT_EQ(info.packages.size(), 1u);
    EXPECT_EQ(mService->GetPackages().size(), 2u);
    EXPECT_EQ(RUSocketService::GetInstance()->GetSocket(), nullptr);  // closed after type 3

    const std::vector<FakeUpdateServer::Query> queries = mServer.Queries();
    ASSERT_EQ(queries.size(), 1u);
    std::vector<std::uint8_t> golden = {0x00, 0x00, 0x00, 0x34, 0x43, 0x55, 0x00, 0x04, 0x00, 0x00, 0x00, 0x00, 0x00,
                                        0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x02, 0x00, 0x03, 0x00, 0x04,
                                        0x00, 0x18, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
                                        0x08, '1',  '.',  '2',  '.',  '3',  '.',  '4',  0x00, 0x00, 0x02, 0x01, 0x02};
    EXPECT_EQ(queries[0].bytes, golden);
}

// Runs the outcomes other than a resource download, which is type 3: type 0 for nothing to update,
// 1 for a version the player's file ignores, 2 for a new application, and the failures.
TEST_F(UpdateServiceTest, ReportsAndFailures) {
    FakeUpdateServer::Reply none;
    // A package of kind 2 is no update by itself, so the type stays 0 though the package is still
    // passed on.
    none.packages = {Pkg(V(1, 0, 0, 0), 2)};
    FakeUpdateServer::Reply ignored;
    ignored.packages = {Pkg(V(1, 0, 1, 0))};
    FakeUpdateServer::Reply app;
    app.packages = {Pkg(V(1, 1, 0, 0), 1)};
    app.packages[0].fileName = "game.ipa";
    struct Case {
        const char* name;
        FakeUpdateServer::Reply reply;
        bool ignoreFile;
        int type;  // -1: a failure is expected
        int failure;
    };
    std::vector<Case> cases = {{"no packages", none, false, 0, 0},
                               {"ignored version", ignored, true, 1, 0},
                               {"application package", app, false, 2, 0}};
    for (std::uint16_t result : {104, 105, 106}) {
        FakeUpdateServer::Reply r;
        r.result = result;
        // Result 104 maps to failure 1 and 105 to failure 2, while 106 falls under the general 0.
        cases.push_back({"refused", r, false, -1, result == 104 ? 1 : result == 105 ? 2 : 0});
    }
    FakeUpdateServer::Reply loop = ignored;
    loop.more = 1;
    loop.packages = {Pkg(V(0, 9, 0, 0))};
    cases.push_back({"more without anything newer", loop, false, -1, 0});
    FakeUpdateServer::Reply emptyMore;
    emptyMore.more = 1;
    cases.push_back({"more with an empty list", emptyMore, false, -1, 0});

    for (const Case& c : cases) {
        mHeard = HeardUpdate();
        // Takes away the ignore file of an earlier case, which would otherwise change the result
        // of this one.
        fs::remove_all(Upgrade());
        if (c.ignoreFile) Write(Upgrade() / "ignoreVersion", "1.0.1.0\n");
        mService->InitVersion("1.0.0.0");
        Answer({c.reply});
        ASSERT_TRUE(Query()) << c.name;
        if (c.type >= 0) {
            ASSERT_EQ(mHeard.infos.size(), 1u) << c.name;
            EXPECT_EQ(mHeard.infos[0].updateType, c.type) << c.name;
            if (c.type == 0) {
                EXPECT_EQ(mHeard.infos[0].packages.size(), 1u);
            }
            if (c.type == 2) {
                EXPECT_EQ(mHeard.infos[0].fileName, "game.ipa");
            }
        } else {
            // Comparing the whole list also proves that the failure was reported exactly once.
            EXPECT_EQ(mHeard.infoFailures, std::vector<int>{c.failure}) << c.name;
        }
        // Ends this case's connection so that the next case does not start on it.
        RUSocketService::GetInstance()->Close(true);
    }
}

TEST_F(UpdateServiceTest, MoreChainsAFollowUpFromTheLastVersion) {
    mService->InitVersion("1.0.0.0");
    FakeUpdateServer::Reply first;
    first.more = 1;
    first.packages = {Pkg(V(1, 0, 1, 0))};
    FakeUpdateServer::Reply second;
    second.packages = {Pkg(V(1, 0, 2, 0))};
    Answer({first, second});
    ASSERT_TRUE(Query());
    ASSERT_EQ(mHeard.infos.size(), 1u);
    EXPECT_EQ(mHeard.infos[0].updateType, 3);
    EXPECT_EQ(mService->GetPackages().size(), 2u);
    const auto queries = mServer.Queries();
    ASSERT_EQ(queries.size(), 2u);
    EXPECT_EQ(FakeUpdateServer::QueryVersion(queries[1].bytes), V(1, 0, 1, 0));
    // The follow-up goes out on a connection of its own.
    EXPECT_EQ(mServer.Connections(), 2);
}

// Neither length can be true of a message: 0 is less than the length word itself, and 1048576 is
// far beyond the 32 bytes sent. The service has to fail at once, not wait for the rest. The second
// round also shows that a query works again after a broken stream.
TEST_F(UpdateServiceTest, ABadLengthWordBreaksTheStream) {
    mService->InitVersion("1.0.0.0");
    for (std::uint32_t word : {0u, 1u << 20}) {
        mHeard = HeardUpdate();
        mServer.SetResponder([word](const FakeUpdateServer::Query&) {
            FakeUpdateServer::Bytes bytes(32, 0);
            // Writes the word with its high byte first, so 1 << 20 becomes 00 10 00 00.
            for (int i = 0; i < 4; ++i)
                bytes[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(word >> (24 - 8 * i));
            return bytes;
        });
        ASSERT_TRUE(Query());
        EXPECT_EQ(mHeard.infoFailures, std::vector<int>{0});
        // Without a usable length the start of the next message cannot be found, so the connection
        // is given up.
        EXPECT_EQ(RUSocketService::GetInstance()->GetSocket(), nullptr);
    }
}

// Installing update packages: real zip files written here, served over HTTP on loopback.
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <zip.h>

#include "FakeUpdateServer.h"
#include "HttpTestServer.h"
#include "Md5HashBuffer.h"
#include "RUSocketService.h"
#include "RUZipUtility.h"
#include "ResourceUpdateService.h"
#include "TempDataRoot.h"
#include "UpdateTestSupport.h"
#include "ZoHostInfo.h"
#include "ubxFile.h"

namespace fs = std::filesystem;

namespace {

using Entries = std::vector<std::pair<std::string, std::string>>;  // name, content

// A file that cannot be opened gives an empty string, so a comparison with expected content fails
// for a missing file as it does for a wrong one.
std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A zip archive with the entries, written with minizip's writer; stored entries unless deflate.
std::string MakeZip(const fs::path& scratch, const Entries& entries, bool deflate = true) {
    zipFile zf = zipOpen(scratch.c_str(), APPEND_STATUS_CREATE);
    // EXPECT rather than ASSERT, here and below, because gtest's fatal assertions return without a
    // value and this function returns the archive.
    EXPECT_NE(zf, nullptr);
    for (const auto& entry : entries) {
        zip_fileinfo info{};
        EXPECT_EQ(zipOpenNewFileInZip(zf, entry.first.c_str(), &info, nullptr, 0, nullptr, 0, nullptr,
                                      deflate ? Z_DEFLATED : 0, deflate ? Z_DEFAULT_COMPRESSION : 0),
                  ZIP_OK);
        EXPECT_EQ(zipWriteInFileInZip(zf, entry.second.data(), static_cast<unsigned>(entry.second.size())), ZIP_OK);
        EXPECT_EQ(zipCloseFileInZip(zf), ZIP_OK);
    }
    // Closing writes the central directory, without which the file is no complete archive, so the
    // bytes are read only after this.
    EXPECT_EQ(zipClose(zf, nullptr), ZIP_OK);
    const std::string bytes = ReadAll(scratch);
    fs::remove(scratch);
    return bytes;
}

// Raises every entry's uncompressed size by extra, in the local and the central headers.
std::string ClaimMore(std::string zip, std::uint32_t extra) {
    // Finds each 4-byte signature and edits the 32-bit field that lies offset bytes after its
    // start. Data, compressed size and checksum stay as they were, so only the claim about the
    // unpacked size becomes untrue.
    auto patch = [&](const char* signature, std::size_t offset) {
        for (std::size_t at = zip.find(signature, 0, 4); at != std::string::npos; at = zip.find(signature, at + 4, 4)) {
            std::uint32_t v = 0;
            // Zip fields are little-endian: reading runs from the highest byte down, and the write
            // below starts with the lowest. The 7 bytes of "payload" with extra 5 turn 07 00 00 00
            // into 0C 00 00 00, a claim of 12.
            for (int i = 3; i >= 0; --i)
                v = (v << 8) | static_cast<unsigned char>(zip[at + offset + static_cast<std::size_t>(i)]);
            v += extra;
            for (int i = 0; i < 4; ++i)
                zip[at + offset + static_cast<std::size_t>(i)] = static_cast<char>(v >> (8 * i));
        }
    };
    // The uncompressed size lies 22 bytes into a local header and 24 into a central one. Both are
    // raised so that the two headers still agree with each other.
    patch("PK\x03\x04", 22);
    patch("PK\x01\x02", 24);
    return zip;
}

// Turns the 16 digest bytes into 32 hex digits with the service's own formatter, so the announced
// text has the form the service itself produces.
std::string Md5Hex(const std::string& bytes) {
    unsigned char digest[16];
    Md5HashBuffer(digest, bytes.data(), static_cast<unsigned>(bytes.size()));
    return ResourceUpdateService::Md5ToHex(digest, 16);
}

HttpTestServer::Reply Ok(const std::string& body) {
    return {
        {"HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body}};
}

// One package as served: its archive, and what the update server says of it.
struct Served {
    explicit Served(std::string bytes) : zip(std::move(bytes)) {}
    std::string zip;
    bool missing = false;  // the HTTP server answers 404
    std::string md5;       // empty: the archive's own
    int sizeAdjust = 0;    // added to the announced size
};

// Runs the real service against two loopback servers, one answering the version query and one
// serving the archives, with all files below a temporary data root.
class InstallTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(mRoot.Made());
        ASSERT_TRUE(mServer.Started() && mHttp.Started());
        // The service is a singleton that outlives each test, so whatever an earlier test left in
        // it is dropped before the new callback and host are set.
        mService->Reset();
        mService->mCallback = &mHeard;
        mService->Init(ZoHostInfo("127.0.0.1", mServer.Port(), 5), "");
        mService->InitVersion("1.0.0.0");
    }
    void TearDown() override {
        // mHeard dies with the fixture while the service lives on, so the pointer to it must be
        // cleared here.
        mService->mCallback = nullptr;
        mService->Reset();
        RUSocketService::Release();
        ZoSocketManager::Update(0.0f);
    }

    fs::path Root() const { return mRoot.Path(); }
    fs::path Upgrade() const { return Root() / "Library/Application Support/Upgrade"; }
    // The scratch file lies beside the update folder, not in it, and MakeZip deletes it, so it
    // cannot show up in the checks of installed files.
    std::string Zip(const Entries& entries, bool deflate = true) {
        return MakeZip(Root() / "scratch.zip", entries, deflate);
    }

    // Offers the packages as versions 1.0.1.0, 1.0.2.0, ... and installs them; false when the
    // install neither succeeded nor failed.
    bool Install(const std::vector<Served>& served) {
        // Expects mHeard to be empty: both waits below look at what it has collected, so results
        // of an earlier round would end them at once. Tests that call this in a loop therefore
        // assign a fresh HeardUpdate first.
        FakeUpdateServer::Reply reply;
        for (std::size_t i = 0; i < served.size(); ++i) {
            const std::string path = "/pkg" + std::to_string(i) + ".zip";
            mHttp.Route(path, served[i].missing
                                  ? HttpTestServer::Reply{{"HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n"}}
                                  : Ok(served[i].zip));
            FakeUpdateServer::Package p;
            p.version = (1ull << 48) + ((i + 1) << 16);
            p.fileName = path.substr(1);
            // The sum is made in int so that the signed adjustment applies directly; with
            // sizeAdjust 1 the server announces one byte more than the HTTP body holds.
            p.size = static_cast<std::uint32_t>(static_cast<int>(served[i].zip.size()) + served[i].sizeAdjust);
            p.md5 = served[i].md5.empty() ? Md5Hex(served[i].zip) : served[i].md5;
            p.url = mHttp.Url(path);
            reply.packages.push_back(p);
        }
        // The reply is captured by value because the responder is kept by the server after this
        // function's locals are gone. The answer carries the sequence number taken from the query
        // it belongs to.
        mServer.SetResponder([reply](const FakeUpdateServer::Query& q) {
            return FakeUpdateServer::Encode(FakeUpdateServer::Sequence(q.bytes), reply);
        });
        mService->RequestUpdateInfo();
        if (!PumpUntil([&] { return !mHeard.infos.empty(); })) return false;
        EXPECT_EQ(mHeard.infos[0].updateType, 3);
        EXPECT_TRUE(mService->StartUpdateResource());
        // The first report of either kind ends the wait.
        return PumpUntil([&] { return mHeard.successes + mHeard.failures.size() > 0; });
    }

    // Sorted, so tests do not depend on the order in which the list was written. A missing list
    // gives no lines.
    std::vector<std::string> ListLines() {
        std::istringstream in(ReadAll(Upgrade() / "Upgrade.list"));
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        std::sort(lines.begin(), lines.end());
        return lines;
    }

    // Declared first, so the data root is made before the servers and the service pointer, and
    // destroyed after them.
    TempDataRoot mRoot;
    FakeUpdateServer mServer;
    HttpTestServer mHttp;
    HeardUpdate mHeard;
    ResourceUpdateService* mService = ResourceUpdateService::GetInstance();
};

}  // namespace

TEST_F(InstallTest, TwoPackagesInstalledOneAfterAnother) {
    Served first{Zip({{"a/b/c.png", "first"}, {"top.txt", "one"}})};
    first.md5 = Md5Hex(first.zip);
    // An upper-case digest must be accepted as well. The cast to unsigned char keeps toupper
    // within the values it is defined for.
    for (char& c : first.md5) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // Differs from the first archive in three ways: it has an explicit folder entry, its entries
    // are stored rather than deflated, and d/e.txt comes without an entry for its folder, which
    // the install has to create. Both archives carry a/b/c.png, so the later one must win.
    Served second{Zip({{"a/", ""}, {"a/b/c.png", "second"}, {"d/e.txt", "two"}}, false)};
    EXPECT_EQ(mService->GetUpdateProgress(), 0.0f);  // no total yet
    ASSERT_TRUE(Install({first, second}));
    EXPECT_EQ(mHeard.successes, 1);
    EXPECT_TRUE(mHeard.failures.empty());
    for (std::thread::id id : mHeard.threads) EXPECT_EQ(id, std::this_thread::get_id());
    EXPECT_EQ(ReadAll(Upgrade() / "a/b/c.png"), "second");
    EXPECT_EQ(ReadAll(Upgrade() / "resourceVersion"), "1.0.2.0\n");
    // The list covers both packages: the shared a/b/c.png appears once, top.txt survives from the
    // first, the folder entry a/ gets no line, and the version file is listed too.
    EXPECT_EQ(ListLines(), (std::vector<std::string>{"a/b/c.png", "d/e.txt", "resourceVersion", "top.txt"}));
    // Folders the packages bring are the owner's alone, like every folder below the data root.
    for (const char* folder : {"a", "a/b", "d"}) {
        // The mask drops set-id and sticky bits, leaving the plain permissions to compare with
        // 0700.
        EXPECT_EQ(fs::status(Upgrade() / folder).permissions() & fs::perms::all, fs::perms::owner_all) << folder;
    }
    EXPECT_FALSE(fs::exists(Root() / "Library/Application Support/update.pkg"));
    EXPECT_FLOAT_EQ(mService->GetUpdateProgress(), 1.0f);
    // The file layer now prefers the updated file.
    ubxFile* file = ubxFileOpen("a/b/c.png", "rb", ubxUpgradePrefix);
    ASSERT_NE(file, nullptr);
    // Zero-filled and two bytes longer than the 6 that are read, so the text is terminated for the
    // comparison.
    char text[8] = {};
    ubxFileRead(text, 1, 6, file);
    ubxFileClose(file);
    EXPECT_STREQ(text, "second");
}

TEST_F(InstallTest, FailuresEndTheUpdate) {
    const std::string good = Zip({{"ok.txt", "ok"}});
    const std::string body = Zip({{"x.txt", "payload"}});
    struct Case {
        const char* name;
        std::vector<Served> served;
        int error;
        const char* installedVersion;  // null: none
    };
    Served wrongMd5{body};
    // Has the length of a real digest, so the mismatch lies in the value and not in the form.
    wrongMd5.md5 = std::string(32, 'f');
    Served shorter{body};
    shorter.sizeAdjust = 1;
    Served missing{body};
    missing.missing = true;
    const std::vector<Case> cases = {
        {"second of three missing", {Served{good}, missing, Served{body}}, kUpdateErrDownload, "1.0.1.0\n"},
        {"md5", {wrongMd5}, kUpdateErrMd5, nullptr},
        {"body shorter than its size", {shorter}, kUpdateErrMd5, nullptr},
        {"entry claims more than it holds",
         {Served{ClaimMore(Zip({{"big.txt", "payload"}}, false), 5)}},
         kUpdateErrUnzip,
         nullptr},
        {"deflated entry claims more", {Served{ClaimMore(Zip({{"big.txt", "payload"}}), 5)}}, kUpdateErrUnzip, nullptr},
        {"not an archive", {Served{"plain text"}}, kUpdateErrUnzip, nullptr},
    };
    for (const Case& c : cases) {
        mHeard = HeardUpdate();
        fs::remove_all(Upgrade());
        mService->InitVersion("1.0.0.0");
        ASSERT_TRUE(Install(c.served)) << c.name;
        // Comparing the whole vector also proves that the failure was reported exactly once.
        EXPECT_EQ(mHeard.failures, std::vector<int>{c.error}) << c.name;
        EXPECT_EQ(mHeard.successes, 0) << c.name;
        if (c.installedVersion) {
            EXPECT_EQ(ReadAll(Upgrade() / "resourceVersion"), c.installedVersion) << c.name;
            EXPECT_TRUE(fs::exists(Upgrade() / "ok.txt")) << c.name;
        } else {
            EXPECT_FALSE(fs::exists(Upgrade() / "resourceVersion")) << c.name;
        }
        EXPECT_FALSE(fs::exists(Root() / "Library/Application Support/update.pkg")) << c.name;
        RUSocketService::GetInstance()->Close(true);
    }
}

TEST_F(InstallTest, CraftedNamesWriteNothingOutsideTheUpdateFolder) {
    const fs::path outside = Root() / "outside";
    fs::create_directories(outside);
    std::ofstream(outside / "f.txt") << "kept";
    // The first two climb out of the folder, the third is absolute, and the fourth climbs with a
    // backslash. The last three go through the symlinks made below: into a linked folder, into a
    // new folder beneath it, and onto a linked file.
    const std::vector<std::string> names = {"../x",       "a/../../x", (Root() / "abs/x").string(), "..\\x", "link/x",
                                            "link/sub/x", "flink"};
    for (const std::string& name : names) {
        mHeard = HeardUpdate();
        // Removes the links themselves and not what they point to, so outside and its f.txt last
        // through all rounds.
        fs::remove_all(Upgrade());
        fs::create_directories(Upgrade());
        fs::create_directory_symlink(outside, Upgrade() / "link");
        fs::create_symlink(outside / "f.txt", Upgrade() / "flink");
        mService->InitVersion("1.0.0.0");
        // A harmless entry comes first, so the bad name is met in an archive that also holds a
        // valid one.
        ASSERT_TRUE(Install({Served{Zip({{"fine.txt", "ok"}, {name, "evil"}})}})) << name;
        EXPECT_EQ(mHeard.failures, std::vector<int>{kUpdateErrUnzip}) << name;
        EXPECT_FALSE(fs::exists(Root() / "Library/Application Support/x")) << name;
        EXPECT_FALSE(fs::exists(Root() / "Library/x")) << name;
        EXPECT_FALSE(fs::exists(Root() / "abs")) << name;
        // One entry means only f.txt is there: neither x nor sub was created through the link.
        EXPECT_EQ(std::distance(fs::directory_iterator(outside), fs::directory_iterator()), 1) << name;
        EXPECT_EQ(ReadAll(outside / "f.txt"), "kept") << name;
        RUSocketService::GetInstance()->Close(true);
    }
}

TEST_F(InstallTest, ARefusedArchiveLeavesTheUpdateFolderAsItWas) {
    const std::string kilobyte(1024, 'k');
    struct Case {
        const char* name;
        std::string zip;
        std::uint64_t bound;  // 0: the default
    };
    // Each archive starts with a valid a.txt that would replace the old one, so a refusal that
    // came after writing it would show. In the last case each file fits into 1500 bytes but their
    // 2048 together do not, so the bound must apply to the total.
    const std::vector<Case> cases = {
        {"bad name last", Zip({{"a.txt", "new"}, {"sub/b.txt", "new"}, {"../x", "evil"}}), 0},
        {"link last", Zip({{"a.txt", "new"}, {"link/x", "evil"}}), 0},
        {"corrupt data", ClaimMore(Zip({{"a.txt", "new"}, {"sub/b.txt", "new"}}, false), 5), 0},
        {"declared sizes past the bound", Zip({{"a.txt", kilobyte}, {"sub/b.txt", kilobyte}}), 1500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mHeard = HeardUpdate();
        fs::remove_all(Upgrade());
        fs::create_directories(Upgrade());
        // The target is never created, so this link dangles; the entry below it has to be refused
        // all the same.
        fs::create_directory_symlink(Root() / "elsewhere", Upgrade() / "link");
        std::ofstream(Upgrade() / "a.txt") << "old";
        RUZipUtility::SetMaxTotalBytes(c.bound);
        mService->InitVersion("1.0.0.0");
        ASSERT_TRUE(Install({Served{c.zip}}));
        EXPECT_EQ(mHeard.failures, std::vector<int>{kUpdateErrUnzip});
        EXPECT_EQ(ReadAll(Upgrade() / "a.txt"), "old") << "nothing half-installed";
        EXPECT_FALSE(fs::exists(Upgrade() / "sub"));
        EXPECT_FALSE(fs::exists(Upgrade() / "resourceVersion"));
        EXPECT_FALSE(fs::exists(Root() / "Library/Application Support/Upgrade.unzip")) << "no staging left";
        RUSocketService::GetInstance()->Close(true);
    }
    // The bound is static and would carry over into later tests; 0 brings back the default, as the
    // next line checks.
    RUZipUtility::SetMaxTotalBytes(0);
    EXPECT_EQ(RUZipUtility::kDefaultMaxTotalBytes, RUZipUtility::GetMaxTotalBytes());
}

TEST_F(InstallTest, AnArchiveWithinTheBoundReplacesFilesWhole) {
    // Exactly the 1024 + 1024 bytes the archive declares, so a total equal to the bound must still
    // be accepted.
    RUZipUtility::SetMaxTotalBytes(2048);
    fs::create_directories(Upgrade());
    std::ofstream(Upgrade() / "a.txt") << "old";
    ASSERT_TRUE(Install(
        {Served{Zip({{"a.txt", std::string(1024, 'n')}, {"sub/", ""}, {"sub/b.txt", std::string(1024, 'b')}})}}));
    RUZipUtility::SetMaxTotalBytes(0);
    EXPECT_EQ(mHeard.successes, 1);
    EXPECT_EQ(ReadAll(Upgrade() / "a.txt"), std::string(1024, 'n'));
    EXPECT_EQ(ReadAll(Upgrade() / "sub/b.txt"), std::string(1024, 'b'));
    EXPECT_FALSE(fs::exists(Root() / "Library/Application Support/Upgrade.unzip"));
}

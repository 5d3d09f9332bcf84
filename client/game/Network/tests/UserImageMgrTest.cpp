/*
 * Tests the user picture cache from end to end: a request becomes a task, a worker downloads the
 * body from a local HTTP server, and Update takes the result over, stores it, decodes it and calls
 * back. The callbacks collect in gAnswers, which the tests wait on by calling Update themselves,
 * so nothing is answered behind their back. The fixture owns the temporary data root, the server
 * and the lifetime of the two singletons. Some tests skip the download and plant files in the
 * cache folder to reach the decoding, limit and expiry rules directly.
 */
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <dirent.h>
#include <gtest/gtest.h>

#include "HttpClientMgr.h"
#include "HttpTestServer.h"
#include "TempDataRoot.h"
#include "UserImageMgr.h"
#include "ZoGUIPicture.h"
#include "ZoGUIRemotePicture.h"
#include "ZoImageLoader.h"
#include "ZoTestGLContext.h"

namespace {

using VeyGame::UserImageMgr;

struct Answer {
    std::string key;
    int result;
};
// Record is a plain function with no context argument, so the answers have to gather in a global.
// SetUp clears it, and tests clear it again between phases so that indexes start at 0.
std::vector<Answer> gAnswers;
void Record(const char* key, int result) { gAnswers.push_back({key, result}); }

// A file that is missing or cannot be opened reads as an empty string, so comparing with expected
// bytes fails without a separate existence check.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// A folder that does not exist gives an empty set, the same as an empty folder.
std::set<std::string> FolderEntries(const std::string& folder) {
    std::set<std::string> names;
    if (DIR* dir = opendir(folder.c_str())) {
        while (dirent* entry = readdir(dir)) {
            const std::string name = entry->d_name;
            if (name != "." && name != "..") names.insert(name);
        }
        closedir(dir);
    }
    return names;
}

HttpTestServer::Reply Ok(const std::string& body) {
    HttpTestServer::Reply reply;
    // The head and the body are separate chunks. Content-Length is the body's size alone, for
    // example 20 for "hello, not a picture".
    reply.chunks = {
        "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n", body};
    return reply;
}

HttpTestServer::Reply Hang() {
    HttpTestServer::Reply reply;
    // Keeps a transfer running until the test drops the server, which is how the tests hold a
    // client busy for as long as they need.
    reply.hang = true;
    return reply;
}

// Each test gets a fresh data root, manager and server. The manager is a singleton behind
// UserImageMgr::self, so it is created and deleted here by hand instead of being a member.
class UserImageMgrTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(mData.Made());
        mRoot = mData.Path();
        ZoImageLoader::Init();
        UserImageMgr::Create();
        Mgr()->Init("ignored");
        gAnswers.clear();
        mServer.reset(new HttpTestServer());
        ASSERT_TRUE(mServer->Started());
    }
    void TearDown() override {
        // The order matters. The picture manager goes first, then the server, which ends transfers
        // that still hang, and only then the client manager, whose deletion waits for its workers.
        // A test that has already deleted one of them leaves a null pointer, and deleting null
        // does nothing.
        delete UserImageMgr::self;
        UserImageMgr::self = nullptr;
        mServer.reset();
        delete HttpClientMgr::self;  // waits for the workers
        HttpClientMgr::self = nullptr;
        ZoImageLoader::ShutDown();
    }
    static UserImageMgr* Mgr() { return UserImageMgr::self; }

    // The bytes of a w x h PNG made now.
    std::string Png(int w, int h) {
        // Written beside the cache folder, not in it, so that listings of the cache never show it.
        // Each call overwrites the last one, and the bytes are returned before that can happen.
        const std::string path = mRoot + "/made.png";
        std::vector<uint8_t> rgba(size_t(w * h * 4), 0x80);
        EXPECT_TRUE(ZoTestWritePNG(path, rgba.data(), w, h));
        return ReadFile(path);
    }
    // Puts a w x h picture for key (variant -1 normal) straight into the cache folder.
    void Cached(const std::string& key, int variant, int w, int h) {
        // Only the picture is written, without its .cfg index. That is enough for StartExchange
        // and StartHDExchange, which are given the extension and length; a test that goes through
        // SetContent writes the index as well.
        std::ofstream(Mgr()->CacheFilePath(key, variant, ".png"), std::ios::binary) << Png(w, h);
    }
    // Runs updates until n answers arrived (downloads run on their own threads).
    void UpdateUntilAnswers(size_t n) {
        // The time limit turns a lost answer into a failed check instead of a test that never
        // ends.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (gAnswers.size() < n && std::chrono::steady_clock::now() < end) {
            Mgr()->Update();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // Exactly n answers are wanted, so one Update that answers too often fails here just like
        // a missing answer.
        ASSERT_EQ(n, gAnswers.size());
    }
    int States(int state) const {
        int count = 0;
        for (const UserImageTask* task : Mgr()->GetTaskList()) count += task->state == state ? 1 : 0;
        return count;
    }

    TempDataRoot mData;
    std::string mRoot;
    std::unique_ptr<HttpTestServer> mServer;
};

TEST_F(UserImageMgrTest, APngIsStoredIndexedDecodedAndThenAnsweredAtOnce) {
    const std::string png = Png(6, 4);
    mServer->Route("/p1", Ok(png));
    // 1 is a cellular link, so the traffic of this download must land in the cell counters and
    // leave the Wi-Fi ones at zero.
    Mgr()->SetNetType(1);
    Mgr()->SetContent(&Record, "player1", mServer->Url("/p1"));
    ASSERT_EQ(1u, Mgr()->GetTaskList().size());
    EXPECT_TRUE(gAnswers.empty());
    UpdateUntilAnswers(1);
    EXPECT_EQ("player1", gAnswers[0].key);
    EXPECT_EQ(0, gAnswers[0].result);

    const std::string cache = Mgr()->GetCachePath();
    EXPECT_EQ(mRoot + "/Library/Caches/UserImage/", cache);
    EXPECT_EQ(png, ReadFile(cache + "player1.png"));
    // The index holds three lines: the time, the extension and the body's length in bytes. Other
    // tests write the same form by hand, such as "1000\n.png\n0\n".
    std::istringstream index(ReadFile(cache + "player1.cfg"));
    std::string time, ext, length;
    std::getline(index, time);
    std::getline(index, ext);
    std::getline(index, length);
    EXPECT_FALSE(time.empty());
    EXPECT_EQ(".png", ext);
    EXPECT_EQ(std::to_string(png.size()), length);
    // Strictly more than the picture's size, because the response head is counted too.
    EXPECT_GT(Mgr()->mCellRecvBytes, std::uint32_t(png.size()));
    EXPECT_GT(Mgr()->mCellSendBytes, 0u);
    EXPECT_EQ(0u, Mgr()->mWifiRecvBytes);

    ZoGUIRemotePicture picture;
    ZoGUIPicture placeholder;
    EXPECT_TRUE(Mgr()->setPic("player1", &picture, &placeholder));
    EXPECT_TRUE(picture.mVisible);
    EXPECT_FALSE(placeholder.mVisible);
    EXPECT_EQ(cache + "player1.png", picture.mSourceFile);
    EXPECT_EQ(6, picture.mSrcRT.Width());
    EXPECT_EQ(4, picture.mSrcRT.Height());

    // In memory: at once, no download; after a reset: from the cache folder, no download.
    const size_t requests = mServer->Requests().size();
    gAnswers.clear();
    Mgr()->SetContent(&Record, "player1", mServer->Url("/p1"));
    Mgr()->Reset();
    Mgr()->SetContent(&Record, "player1", mServer->Url("/p1"));
    // Both answers came from inside SetContent, as no Update has run since gAnswers was cleared.
    ASSERT_EQ(2u, gAnswers.size());
    EXPECT_EQ(0, gAnswers[0].result);
    EXPECT_EQ(0, gAnswers[1].result);
    // Finished tasks stay in the list until the next Update sweeps them out. The count of 2 also
    // shows that Reset drops the decoded pictures but not the tasks.
    EXPECT_EQ(2, States(UserImageTask::kFinished));
    Mgr()->Update();
    EXPECT_TRUE(Mgr()->GetTaskList().empty());
    EXPECT_EQ(requests, mServer->Requests().size());
}

TEST_F(UserImageMgrTest, ABodyThatIsNoPictureIsKeptAsUnAndLaterAnswersWithoutOne) {
    mServer->Route("/x", Ok("hello, not a picture"));
    Mgr()->SetContent(&Record, "odd", mServer->Url("/x"));
    UpdateUntilAnswers(1);
    // The download itself worked, so the body is kept under .un even though the answer is -1. The
    // stored file is what lets the next request for this key be settled without the network.
    EXPECT_EQ(-1, gAnswers[0].result) << "no texture could be made";
    EXPECT_EQ("hello, not a picture", ReadFile(Mgr()->GetCachePath() + "odd.un"));

    gAnswers.clear();
    ZoGUIRemotePicture picture;
    ZoGUIPicture placeholder;
    Mgr()->SetContent(&Record, "odd", mServer->Url("/x"));
    ASSERT_EQ(1u, gAnswers.size());
    // The answer is now 0, because the key is settled from the cache folder; that there is no
    // picture shows only when setPic returns false. The server still counts a single request.
    EXPECT_EQ(0, gAnswers[0].result);
    EXPECT_FALSE(Mgr()->setPic("odd", &picture, &placeholder)) << "the placeholder stays";
    EXPECT_FALSE(picture.mVisible);
    EXPECT_TRUE(placeholder.mVisible);
    EXPECT_FALSE(Mgr()->setPic("odd", nullptr, &placeholder));
    EXPECT_EQ(1u, mServer->Requests().size());

    // A failed download answers -1; empty keys and URLs ask for nothing.
    Mgr()->SetContent(&Record, "gone", "http://127.0.0.1:" + std::to_string(HttpTestServer::ClosedPort()) + "/g");
    Mgr()->SetContent(&Record, "", "http://x/");
    Mgr()->SetContent(&Record, "k", "");
    // Key and URL are both filled here; it is the variant -1, which stands for the normal picture,
    // that makes this call ask for nothing.
    Mgr()->SetHDContent(&Record, "k", -1, "http://x/");
    // Finished tasks are subtracted because the second "odd" request is still listed. What remains
    // is "gone" alone, so the three calls above added no task.
    EXPECT_EQ(1u, Mgr()->GetTaskList().size() - size_t(States(UserImageTask::kFinished)));
    UpdateUntilAnswers(2);
    EXPECT_EQ("gone", gAnswers[1].key);
    EXPECT_EQ(-1, gAnswers[1].result);
}

TEST_F(UserImageMgrTest, FourTasksOnThreeClientsStartOnePerUpdateAndTheFourthWaits) {
    for (const char* path : {"/h1", "/h2", "/h3", "/h4"}) mServer->Route(path, Hang());
    for (const char* key : {"k1", "k2", "k3", "k4"}) {
        // key + 1 skips the letter, so "k2" asks for "/h2".
        Mgr()->SetContent(&Record, key, mServer->Url(std::string("/h") + (key + 1)));
    }
    for (int update = 1; update <= 5; ++update) {
        Mgr()->Update();
        // Updates 1 to 5 expect 1, 2, 3, 3, 3 running downloads and 3, 2, 1, 1, 1 waiting ones:
        // one start per update until the three clients are used up.
        const int started = update < 3 ? update : 3;
        EXPECT_EQ(started, States(UserImageTask::kDownloading)) << "update " << update;
        EXPECT_EQ(4 - started, States(UserImageTask::kWaiting)) << "update " << update;
    }
    // All three clients are lent out, so there is none to hand to the test either.
    EXPECT_EQ(nullptr, HttpClientMgr::self->GetHttpClient());
    // The server goes away: the three fail and give their clients back; only then the fourth starts.
    auto fourthWaits = [] {
        for (const UserImageTask* task : Mgr()->GetTaskList()) {
            if (task->key == "k4") return task->state == UserImageTask::kWaiting;
        }
        // A task no longer in the list is past waiting too, so the loop below also ends if "k4"
        // started and finished between two looks.
        return false;
    };
    mServer.reset();
    size_t answersWhenFourthStarted = 0;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (fourthWaits() && std::chrono::steady_clock::now() < end) {
        Mgr()->Update();
        // Read after each Update, so the value that remains belongs to the very Update in which
        // the fourth left the waiting state. At least one answer by then shows that a client had
        // to come back first.
        answersWhenFourthStarted = gAnswers.size();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_GE(answersWhenFourthStarted, 1u);
    UpdateUntilAnswers(4);
    // The fourth fails as well, since the server was already gone when it started.
    for (const Answer& answer : gAnswers) EXPECT_EQ(-1, answer.result);
}

TEST_F(UserImageMgrTest, AThirdHighResolutionTextureFreesTheFirstTwo) {
    for (const char* key : {"a", "b", "c"}) Cached(key, 0, 8, 8);
    // A cached file must be at least as long as its recorded length, so 0 accepts a file of any
    // size.
    const int length = 0;
    ASSERT_TRUE(Mgr()->StartHDExchange("a", ".png", length, 0));
    ASSERT_TRUE(Mgr()->StartHDExchange("b", ".png", length, 0));
    EXPECT_NE(nullptr, Mgr()->GetHDTextureByUinFlag("a", 0));
    ASSERT_TRUE(Mgr()->StartHDExchange("c", ".png", length, 0));
    // The third picture frees both earlier ones together instead of only the oldest, so "b" is
    // gone as well although it was added after "a".
    EXPECT_EQ(nullptr, Mgr()->GetHDTextureByUinFlag("a", 0));
    EXPECT_EQ(nullptr, Mgr()->GetHDTextureByUinFlag("b", 0));
    EXPECT_NE(nullptr, Mgr()->GetHDTextureByUinFlag("c", 0));

    ZoGUIRemotePicture picture;
    EXPECT_TRUE(Mgr()->setHDPic("c", 0, &picture));
    EXPECT_TRUE(picture.mVisible);
    // The same widget that has just shown "c" must be hidden again, or it would go on showing
    // another key's picture.
    EXPECT_FALSE(Mgr()->setHDPic("a", 0, &picture));
    EXPECT_FALSE(picture.mVisible);
    // A cached file shorter than its recorded length, or without a length, is not used.
    Cached("d", -1, 4, 4);
    // 1 << 20 is 1048576 bytes, far more than a 4 x 4 PNG holds, and -1 stands for no recorded
    // length. The 10 below is shorter than the file, so the same file is then accepted.
    EXPECT_FALSE(Mgr()->StartExchange("d", ".png", 1 << 20));
    EXPECT_FALSE(Mgr()->StartExchange("d", ".png", -1));
    EXPECT_TRUE(Mgr()->StartExchange("d", ".png", 10));
}

// Pictures from peers cost at most what they are shown at: a larger picture, or a body past its
// bound, is refused, nothing of it is kept, and the page shows its placeholder.
TEST_F(UserImageMgrTest, HostilePicturesAreRefusedAndThePageKeepsItsPlaceholder) {
    // One byte past the bound, and no picture either. A short body that is no picture would be
    // kept as .un, so the folder check at the end is what shows that this one was refused for its
    // size.
    const std::string endless(UserImageMgr::kMaxAvatarBodyBytes + 1, '\x89');
    // The side limits are tested in pairs, one picture exactly at the bound and one a single pixel
    // past it. The other side is kept at 2, so only the bound under test can decide.
    const struct {
        const char* what;
        std::string body;
        int variant;  // -1 an avatar, 0 a high-resolution picture
        int result;
    } rows[] = {
        {"an avatar at its bound", Png(int(UserImageMgr::kMaxAvatarSide), 2), -1, 0},
        {"an avatar wider than it is shown", Png(int(UserImageMgr::kMaxAvatarSide) + 1, 2), -1, -1},
        {"a body past the avatar's bound", endless, -1, -1},
        {"a page picture at the page's size", Png(2, int(UserImageMgr::PagePictureSide())), 0, 0},
        {"a page picture taller than its page", Png(2, int(UserImageMgr::PagePictureSide()) + 1), 0, -1},
    };
    // Keys run from peer1 to peer5 in row order, and the check after the loop looks for names
    // starting with "peer3.", the third row. Moving rows means changing that name too.
    int n = 0;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        const std::string key = "peer" + std::to_string(++n);
        mServer->Route("/" + key, Ok(row.body));
        gAnswers.clear();
        if (row.variant < 0) {
            Mgr()->SetContent(&Record, key, mServer->Url("/" + key));
        } else {
            Mgr()->SetHDContent(&Record, key, row.variant, mServer->Url("/" + key));
        }
        UpdateUntilAnswers(1);
        EXPECT_EQ(row.result, gAnswers[0].result);
        ZoGUIRemotePicture picture;
        ZoGUIPicture placeholder;
        const bool shown =
            row.variant < 0 ? Mgr()->setPic(key, &picture, &placeholder) : Mgr()->setHDPic(key, row.variant, &picture);
        EXPECT_EQ(row.result == 0, shown);
        EXPECT_EQ(row.result == 0, picture.mVisible);
        // setHDPic takes no placeholder, so there is one to check only for avatars.
        if (row.variant < 0) {
            EXPECT_EQ(row.result != 0, placeholder.mVisible);
        }
    }
    // The refused body was never written to the cache folder.
    for (const std::string& name : FolderEntries(Mgr()->GetCachePath())) EXPECT_NE(0u, name.find("peer3.")) << name;
}

// Decoded avatars are kept up to a count and up to a number of bytes; the longest kept go first.
TEST_F(UserImageMgrTest, DecodedAvatarsAreBoundedInCountAndBytes) {
    const int side = int(UserImageMgr::kMaxAvatarSide);
    // A decoded picture costs 4 bytes a pixel, so one of 100 x 100 would take 40000 bytes. The
    // quotient is how many avatars of the largest size fit in the byte bound.
    const size_t byBytes = size_t(UserImageMgr::kMaxAvatarTextureBytes / (uint64_t(side) * side * 4));
    // Each row reaches one bound before the other: a 2 x 2 avatar takes only 16 bytes, so the
    // count is met first, while full-size avatars run out of bytes first.
    const struct {
        const char* what;
        int side;
        size_t requested, kept;
    } rows[] = {
        {"small avatars: the count holds", 2, UserImageMgr::kMaxAvatarTextures + 6, UserImageMgr::kMaxAvatarTextures},
        {"avatars at the side bound: the bytes hold", side, byBytes + 3, byBytes},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        Mgr()->Reset();
        for (size_t i = 0; i < row.requested; ++i) {
            // The first five letters of the row's name keep the keys of the rows apart: "small0"
            // and onward in the first, "avata0" and onward in the second.
            const std::string key = std::string(row.what).substr(0, 5) + std::to_string(i);
            Cached(key, -1, row.side, row.side);
            ASSERT_TRUE(Mgr()->StartExchange(key, ".png", 0));
        }
        ZoGUIRemotePicture picture;
        size_t kept = 0;
        for (size_t i = 0; i < row.requested; ++i) {
            const std::string key = std::string(row.what).substr(0, 5) + std::to_string(i);
            const bool held = Mgr()->SetPictureContent(&picture, key);
            kept += held ? 1 : 0;
            // The newest row.kept pictures must be the ones still held. In the first row, with 6
            // requested beyond the limit, indexes 0 to 5 are gone and the rest remain.
            EXPECT_EQ(i >= row.requested - row.kept, held) << key;
        }
        EXPECT_EQ(row.kept, kept);
    }
}

// The cache folder past its bound in pictures or in bytes: a download removes the pictures stored
// longest ago (their index and body, and files of no picture stay), with one line.
TEST_F(UserImageMgrTest, TheCacheFolderIsBoundedInPicturesAndBytes) {
    const size_t bigBytes = 4 * 1024 * 1024;
    // The first two rows fill the folder right up to one bound, so the small new PNG tips it over
    // and exactly one old picture has to go. The last row stays far below both and must lose
    // nothing.
    const struct {
        const char* what;
        size_t stored;     // pictures in the folder before the download
        size_t bodyBytes;  // each one's body
        size_t removed;    // the oldest ones removed by the download
    } rows[] = {
        {"at the count bound", UserImageMgr::kMaxCachedPictures, 8, 1},
        {"at the byte bound", size_t(UserImageMgr::kMaxCachedBytes / bigBytes), bigBytes, 1},
        {"below both", 3, 8, 0},
    };
    const std::string png = Png(2, 2);
    mServer->Route("/new", Ok(png));
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        // A new run on a folder of older pictures, the oldest first, a second apart.
        delete UserImageMgr::self;
        UserImageMgr::self = nullptr;
        std::filesystem::remove_all(mRoot + "/Library/Caches/UserImage");
        // The planted files below are written with plain streams, which create no folders, so the
        // cache folder removed above must exist again before then.
        UserImageMgr::Create();
        Mgr()->Init("ignored");
        gAnswers.clear();
        const std::string folder = Mgr()->GetCachePath();
        // Starting an hour back keeps the planted files older than the download, which is written
        // now. old0 gets the earliest time and is therefore the first to be removed.
        const auto stored = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
        for (size_t i = 0; i < row.stored; ++i) {
            const std::string key = "old" + std::to_string(i);
            const std::string body = Mgr()->CacheFilePath(key, -1, ".png");
            const std::string index = Mgr()->CacheFilePath(key, -1, ".cfg");
            std::ofstream(body, std::ios::binary) << std::string(row.bodyBytes, 'x');
            std::ofstream(index, std::ios::binary) << "1000\n.png\n" << row.bodyBytes << "\n";
            // Body and index get the same time, so the pair has one age whichever file is looked
            // at.
            for (const std::string& file : {body, index}) {
                std::filesystem::last_write_time(file, stored + std::chrono::seconds(i));
            }
        }
        // Not named like a picture of the cache, so it must survive the cleaning.
        std::ofstream(folder + "notes", std::ios::binary) << "not a picture of the cache";
        ::testing::internal::CaptureStderr();
        Mgr()->SetContent(&Record, "fresh", mServer->Url("/new"));
        UpdateUntilAnswers(1);
        const std::string log = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(0, gAnswers[0].result);
        EXPECT_EQ(png, ReadFile(folder + "fresh.png"));
        const std::set<std::string> names = FolderEntries(folder);
        for (size_t i = 0; i < row.stored; ++i) {
            const std::string key = "old" + std::to_string(i);
            // With one removal, old0 must have lost both its .png and its .cfg while old1 and the
            // later ones keep both. An index left without its body would fail the second check.
            EXPECT_EQ(i >= row.removed, names.count(key + ".png") == 1) << key;
            EXPECT_EQ(i >= row.removed, names.count(key + ".cfg") == 1) << key;
        }
        EXPECT_EQ(1u, names.count("notes"));
        size_t lines = 0;
        // Counts the mentions in the captured error output, so a line for each removed picture, or
        // one when nothing was removed, would fail.
        for (size_t at = log.find("picture cache"); at != std::string::npos; at = log.find("picture cache", at + 1))
            ++lines;
        EXPECT_EQ(row.removed > 0 ? 1u : 0u, lines) << log;
    }
}

TEST_F(UserImageMgrTest, AnIndexOlderThanTheLifetimeIsDownloadedAgainOnWifiOnly) {
    Cached("old", -1, 4, 4);
    // Written by hand: a time that counts as expired, and a length of 0 that accepts the file as
    // it is.
    std::ofstream(Mgr()->CacheFilePath("old", -1, ".cfg"), std::ios::binary) << "1000\n.png\n0\n";
    Mgr()->SetNetType(0);
    Mgr()->SetContent(&Record, "old", "http://127.0.0.1:1/old");
    // No Update runs in this test, so the task stays waiting and the URL is never contacted.
    EXPECT_TRUE(gAnswers.empty()) << "waits for a download";
    EXPECT_EQ(1, States(UserImageTask::kWaiting));
    Mgr()->SetNetType(1);
    Mgr()->SetContent(&Record, "old", "http://127.0.0.1:1/old");
    // The index is just as old as before; only the network type changed. The expired picture is
    // answered at once instead of spending cellular data.
    ASSERT_EQ(1u, gAnswers.size());
    EXPECT_EQ(0, gAnswers[0].result) << "the cached picture serves on a cellular link";
}

TEST_F(UserImageMgrTest, AKeyHoldingParentStepsStaysInsideTheCacheFolder) {
    mServer->Route("/e", Ok(Png(2, 2)));
    const std::string key = "../../evil/x";
    Mgr()->SetContent(&Record, key, mServer->Url("/e"));
    Mgr()->SetHDContent(&Record, key, 0, mServer->Url("/e"));
    UpdateUntilAnswers(2);
    EXPECT_EQ(0, gAnswers[0].result);
    EXPECT_EQ(0, gAnswers[1].result);
    // Each dot becomes %2E and each slash %2F, which leaves one flat file name. The
    // high-resolution variant 0 adds "_0", so the two pictures of one key do not overwrite each
    // other.
    const std::set<std::string> expected = {"%2E%2E%2F%2E%2E%2Fevil%2Fx.png", "%2E%2E%2F%2E%2E%2Fevil%2Fx.cfg",
                                            "%2E%2E%2F%2E%2E%2Fevil%2Fx_0.png", "%2E%2E%2F%2E%2E%2Fevil%2Fx_0.cfg"};
    EXPECT_EQ(expected, FolderEntries(Mgr()->GetCachePath()));
    // Taken as a path, the key would lead from Library/Caches/UserImage up to Library/evil/x.
    // Comparing the whole listing of both parent folders would show such an entry.
    EXPECT_EQ(std::set<std::string>{"UserImage"}, FolderEntries(mRoot + "/Library/Caches"));
    EXPECT_EQ(std::set<std::string>{"Caches"}, FolderEntries(mRoot + "/Library"));
}

TEST_F(UserImageMgrTest, ADownloadRunningAtShutDownNeverTouchesTheFreedManager) {
    mServer->Route("/slow", Hang());
    Mgr()->SetContent(&Record, "late", mServer->Url("/slow"));
    // An Update starts one task at most, so each of the two downloads gets its own call.
    Mgr()->Update();
    // A second download ends, its result not yet taken over, before the manager goes.
    HttpTestServer other;
    other.Route("/quick", Ok("quick"));
    Mgr()->SetContent(&Record, "soon", other.Url("/quick"));
    Mgr()->Update();
    // The second may already have ended, yet it counts as downloading until an Update takes its
    // result over, and none runs from here on. That also keeps the task pointer below valid.
    ASSERT_EQ(2, States(UserImageTask::kDownloading));
    const UserImageTask* quick = Mgr()->GetTaskList().back();
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    for (bool done = false; !done && std::chrono::steady_clock::now() < end;) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        // The worker thread sets done, so it is read under the same lock.
        std::lock_guard<std::mutex> guard(quick->download->lock);
        done = quick->download->done;
    }
    delete UserImageMgr::self;
    UserImageMgr::self = nullptr;
    // The finished transfer's client is back; the running one's stays lent.
    EXPECT_NE(nullptr, HttpClientMgr::self->GetHttpClient());
    // Of the three clients, one was never lent and one came back from "soon", which makes two. The
    // third request finds none, because "late" still holds its client.
    EXPECT_NE(nullptr, HttpClientMgr::self->GetHttpClient());
    EXPECT_EQ(nullptr, HttpClientMgr::self->GetHttpClient());
    // The running transfer ends now, into its own handover record.
    mServer.reset();
    // Waits for the workers, so whatever the ended transfer still does has happened before the
    // check below. An answer recorded now would mean a callback ran for a manager that is gone.
    delete HttpClientMgr::self;
    HttpClientMgr::self = nullptr;
    EXPECT_TRUE(gAnswers.empty());
}

}  // namespace

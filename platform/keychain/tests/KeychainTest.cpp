#include <cstdlib>
#include <string>
#include <vector>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include "AtomicFile.h"
#include "Keychain.h"
#include "ubxFile.h"

namespace {

// The keychain's file in a user folder of its own, removed after the test.
class KeychainFile : public ::testing::Test {
protected:
    void SetUp() override {
        char folder[] = "/tmp/veygame-keychain-XXXXXX";
        ASSERT_NE(nullptr, mkdtemp(folder));
        root = folder;
        ubxSetUserDirectory(root.c_str());
    }
    void TearDown() override {
        FinishBackgroundWrites();
        ubxSetUserDirectory(nullptr);
        if (!root.empty()) std::system(("rm -rf '" + root + "'").c_str());
    }
    std::string root;
};

// Holds the background writer, whose writes are done one after another, in opening a pipe nobody
// reads yet (a disk that takes its time) until Release.
class HeldWriter {
public:
    explicit HeldWriter(const std::string& folder) : mPipe(folder + "/held.tmp") {
        mMade = mkfifo(mPipe.c_str(), 0600) == 0;
        if (mMade) WriteFileAtomicallyInBackground(folder + "/held", "held", 0600, 0700, "Held");
    }
    ~HeldWriter() { Release(); }
    bool Made() const { return mMade; }
    // The pipe read: the held write goes on (and fails, a pipe being no file), the writes after it too.
    void Release() {
        if (!mMade || mReleased) return;
        mReleased = true;
        const int reader = open(mPipe.c_str(), O_RDONLY | O_CLOEXEC);
        FinishBackgroundWritesTo(mPipe.substr(0, mPipe.size() - 4));
        if (reader >= 0) close(reader);
    }

private:
    std::string mPipe;
    bool mMade = false;
    bool mReleased = false;
};

// The files renamed into folder since the watch began.
class RenameWatch {
public:
    explicit RenameWatch(const std::string& folder) : mWatch(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        if (mWatch >= 0 && inotify_add_watch(mWatch, folder.c_str(), IN_MOVED_TO) < 0) {
            close(mWatch);
            mWatch = -1;
        }
    }
    ~RenameWatch() {
        if (mWatch >= 0) close(mWatch);
    }
    bool Made() const { return mWatch >= 0; }
    int Renamed() {
        alignas(inotify_event) char events[4096];
        for (ssize_t got; (got = read(mWatch, events, sizeof events)) > 0;) {
            for (char* at = events; at < events + got;) {
                const inotify_event* event = reinterpret_cast<const inotify_event*>(at);
                if ((event->mask & IN_MOVED_TO) != 0) ++mRenamed;
                at += sizeof(inotify_event) + event->len;
            }
        }
        return mRenamed;
    }

private:
    int mWatch;
    int mRenamed = 0;
};

std::string FileBytes(const std::string& path) {
    std::string bytes;
    ReadWholeFile(path, &bytes);
    return bytes;
}

}  // namespace

TEST_F(KeychainFile, AnItemSurvivesTheDeletionOfDocumentsInAnOwnerOnlyFile) {
    ubxCreateDirectories((root + "/Documents").c_str());
    Keychain* keychain = Keychain::Get();
    ASSERT_TRUE(keychain->setItem("nexo.guest", {{"account", "guest"}, {"service", "nexo"}}, {1, 2, 0, 255}));
    ASSERT_TRUE(keychain->setItem("other", {}, {}));
    EXPECT_FALSE(keychain->setItem("", {}, {1}));

    std::system(("rm -rf '" + root + "/Documents'").c_str());
    Keychain::Attributes attributes;
    std::vector<uint8_t> data;
    ASSERT_TRUE(keychain->item("nexo.guest", &attributes, &data));
    EXPECT_EQ("guest", attributes["account"]);
    EXPECT_EQ((std::vector<uint8_t>{1, 2, 0, 255}), data);
    EXPECT_EQ(2u, keychain->identifiers().size());

    ASSERT_TRUE(keychain->flush());
    struct stat info;
    ASSERT_EQ(0, stat(Keychain::Path().c_str(), &info));
    EXPECT_EQ(0600u, info.st_mode & 0777);
    ASSERT_EQ(0, stat((root + "/Keychain").c_str(), &info));
    EXPECT_EQ(0700u, info.st_mode & 0777);

    ASSERT_TRUE(keychain->setItem("nexo.guest", {{"account", "g2"}}, {9}));
    ASSERT_TRUE(keychain->item("nexo.guest", &attributes, &data));
    EXPECT_EQ((Keychain::Attributes{{"account", "g2"}}), attributes);
    EXPECT_TRUE(keychain->deleteItem("nexo.guest"));
    EXPECT_FALSE(keychain->deleteItem("nexo.guest"));
    EXPECT_FALSE(keychain->item("nexo.guest", &attributes, &data));
}

// Generic passwords set together are stored together, or none of them when one has no account.
TEST_F(KeychainFile, GenericPasswordsSetTogetherAreAllStoredOrNone) {
    Keychain* keychain = Keychain::Get();
    Keychain::GenericPassword first;
    first.service = "svc";
    first.account = "a0";
    Keychain::GenericPassword second = first;
    second.account = "a1";
    second.accessGroup = "SEED.group";
    Keychain::GenericPassword unnamed = first;
    unnamed.account = "";
    EXPECT_FALSE(keychain->setGenericPasswords({{first, {1}}, {unnamed, {2}}}));
    EXPECT_TRUE(keychain->identifiers().empty()) << "nothing stored";
    ASSERT_TRUE(keychain->setGenericPassword(first, {7}));
    ASSERT_TRUE(keychain->setGenericPasswords({{first, {1}}, {second, {2, 3}}}));
    std::vector<uint8_t> data;
    Keychain::GenericPassword read = first;
    ASSERT_TRUE(keychain->genericPassword(&read, &data));
    EXPECT_EQ((std::vector<uint8_t>{1}), data) << "replaced";
    EXPECT_EQ(Keychain::DefaultAccessGroup(), read.accessGroup);
    read = second;
    ASSERT_TRUE(keychain->genericPassword(&read, &data));
    EXPECT_EQ((std::vector<uint8_t>{2, 3}), data);
    EXPECT_EQ(2u, keychain->identifiers().size());
}

// A change is read back at once from memory while its write waits for the disk; the changes made
// while a write waits go to the file in one write, which a keychain reading the file afresh finds.
TEST_F(KeychainFile, ChangesAreReadAtOnceAndThoseMadeWhileAWriteWaitsAreWrittenTogether) {
    Keychain* keychain = Keychain::Get();
    ASSERT_TRUE(keychain->setItem("old", {{"service", "old"}}, {1}));
    ASSERT_TRUE(keychain->flush());
    const std::string folder = root + "/Keychain";
    const std::string written = FileBytes(Keychain::Path());
    RenameWatch watch(folder);
    ASSERT_TRUE(watch.Made());
    testing::internal::CaptureStderr();
    HeldWriter held(root);
    ASSERT_TRUE(held.Made());

    // The log-in's writes: the device's identifier, the payment identifiers' pieces, a removal.
    ASSERT_TRUE(keychain->setItem("uuid", {{"account", "app"}}, {'u'}));
    Keychain::GenericPassword seed;
    seed.account = "bundleSeedID";
    ASSERT_TRUE(keychain->setGenericPassword(seed, {}));
    Keychain::GenericPassword piece = seed;
    piece.service = "svc";
    piece.account = "svc.did.0";
    Keychain::GenericPassword next = piece;
    next.account = "svc.did.1";
    ASSERT_TRUE(keychain->setGenericPasswords({{piece, {'a'}}, {next, {'b'}}}));
    ASSERT_TRUE(keychain->deleteItem("old"));
    EXPECT_FALSE(keychain->deleteItem("old"));

    Keychain::Attributes attributes;
    std::vector<uint8_t> data;
    ASSERT_TRUE(keychain->item("uuid", &attributes, &data));
    EXPECT_EQ((std::vector<uint8_t>{'u'}), data);
    EXPECT_FALSE(keychain->item("old", &attributes, &data));
    Keychain::GenericPassword read = next;
    ASSERT_TRUE(keychain->genericPassword(&read, &data));
    EXPECT_EQ((std::vector<uint8_t>{'b'}), data);
    EXPECT_EQ(4u, keychain->identifiers().size());
    EXPECT_EQ(written, FileBytes(Keychain::Path())) << "nothing reached the file yet";

    held.Release();
    ASSERT_TRUE(keychain->flush());
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(1, watch.Renamed()) << "one write for the four changes";
    Keychain afresh;
    EXPECT_EQ(keychain->identifiers(), afresh.identifiers());
    read = piece;
    ASSERT_TRUE(afresh.genericPassword(&read, &data));
    EXPECT_EQ((std::vector<uint8_t>{'a'}), data);

    // A file changed by someone else while nothing is on its way to it is read again.
    ASSERT_EQ(0, unlink(Keychain::Path().c_str()));
    EXPECT_TRUE(keychain->identifiers().empty());
}

// A write that looking at the folder shows to be impossible, or to a damaged file, is refused at
// once, nothing changed; once the writer could not write the file, each change is written by the
// call itself until the disk takes one, and the changes the writer could not write are kept.
TEST_F(KeychainFile, AWriteThatCannotBeDoneIsReported) {
    struct Refusal {
        const char* name;
        const char* at;  // under the root
        bool folder;     // a folder there, else a file that is no property list
    };
    const Refusal refusals[] = {
        {"a file where the folder should be", "/Keychain", false},
        {"a folder where the file should be", "/Keychain/keychain.plist", true},
        {"a damaged file", "/Keychain/keychain.plist", false},
    };
    Keychain* keychain = Keychain::Get();
    for (const Refusal& refusal : refusals) {
        SCOPED_TRACE(refusal.name);
        std::system(("rm -rf '" + root + "/Keychain'").c_str());
        const std::string at = root + refusal.at;
        if (refusal.folder) {
            ASSERT_EQ(0, std::system(("mkdir -p '" + at + "'").c_str()));
        } else {
            ASSERT_TRUE(WriteFileAtomically(at, "not a property list", 0600, 0700));
        }
        testing::internal::CaptureStderr();
        EXPECT_FALSE(keychain->setItem("a", {}, {1}));
        EXPECT_FALSE(keychain->item("a", nullptr, nullptr)) << "nothing changed";
        testing::internal::GetCapturedStderr();
        ASSERT_TRUE(keychain->flush());
        if (!refusal.folder) {
            EXPECT_EQ("not a property list", FileBytes(at));
        }
    }

    // The writer's temporary file cannot be made: the change was taken, the writer fails.
    std::system(("rm -rf '" + root + "/Keychain'").c_str());
    const std::string blocker = Keychain::Path() + ".tmp";
    ASSERT_EQ(0, std::system(("mkdir -p '" + blocker + "'").c_str()));
    testing::internal::CaptureStderr();
    ASSERT_TRUE(keychain->setItem("a", {}, {1}));
    EXPECT_FALSE(keychain->flush());
    EXPECT_FALSE(keychain->setItem("b", {}, {2})) << "written by the call, which fails";
    const std::string logged = testing::internal::GetCapturedStderr();
    EXPECT_NE(std::string::npos, logged.find("Keychain: cannot write \"" + Keychain::Path() + "\"")) << logged;
    EXPECT_TRUE(keychain->item("a", nullptr, nullptr)) << "kept in memory";
    EXPECT_FALSE(keychain->item("b", nullptr, nullptr));

    // The disk takes writes again: the next change is written with the one the writer could not write.
    ASSERT_EQ(0, rmdir(blocker.c_str()));
    ASSERT_TRUE(keychain->setItem("b", {}, {2}));
    Keychain afresh;
    std::vector<uint8_t> data;
    ASSERT_TRUE(afresh.item("a", nullptr, &data));
    EXPECT_EQ((std::vector<uint8_t>{1}), data);
    ASSERT_TRUE(afresh.item("b", nullptr, &data));
    EXPECT_EQ((std::vector<uint8_t>{2}), data);
}

namespace {

constexpr const char kExitRootVariable[] = "VEYGAME_KEYCHAIN_EXIT_ROOT";

void ReadThePipeAtExit() {
    // Left open: the held write goes on into the pipe, the keychain's after it.
    const char* root = std::getenv(kExitRootVariable);
    if (root) open((std::string(root) + "/held.tmp").c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
}

}  // namespace

// The changes still waiting for the writer when the program ends are written before it is gone.
TEST(KeychainExit, ChangesWaitingForTheWriterAreWrittenAtTheProgramsEnd) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The program run for the death test starts this test again: it finds the folder by name.
    if (!std::getenv(kExitRootVariable)) {
        char folder[] = "/tmp/veygame-keychain-exit-XXXXXX";
        ASSERT_NE(nullptr, mkdtemp(folder));
        setenv(kExitRootVariable, folder, 1);
    }
    const std::string root = std::getenv(kExitRootVariable);
    EXPECT_EXIT(
        {
            ubxSetUserDirectory(root.c_str());
            HeldWriter* held = new HeldWriter(root);  // released by the exit alone
            if (!held->Made()) std::_Exit(2);
            Keychain::Get()->setItem("a", {}, {1});
            Keychain::Get()->setItem("b", {}, {2});
            if (FileBytes(Keychain::Path()) != "") std::_Exit(3);
            std::atexit(ReadThePipeAtExit);
            std::exit(0);
        },
        testing::ExitedWithCode(0), "");
    ubxSetUserDirectory(root.c_str());
    Keychain afresh;
    EXPECT_TRUE(afresh.item("a", nullptr, nullptr));
    EXPECT_TRUE(afresh.item("b", nullptr, nullptr));
    ubxSetUserDirectory(nullptr);
    unsetenv(kExitRootVariable);
    std::system(("rm -rf '" + root + "'").c_str());
}

/*
 * Checks how the user data folder is chosen, reported and filled with subfolders, and which
 * permission bits land on disk. The tests share process-wide state: the folder set through
 * ubxSetUserDirectory, environment variables, the umask. A test that sets the folder clears it
 * with nullptr at its end, directly or through TempHomeAndBundle, or a later test would see a
 * stale path. Folders that are really created live in a temporary folder and are inspected through
 * std::filesystem or stat.
 */
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "ubxFile.h"
#include "ubxTestFolders.h"

namespace {

// Sets or clears environment variables for one test and puts the old values back afterwards.
class EnvironmentGuard {
public:
    explicit EnvironmentGuard(std::initializer_list<const char*> names) {
        for (const char* name : names) {
            const char* value = getenv(name);
            // The value is copied because a later setenv may invalidate the pointer getenv gave;
            // the name is kept as a pointer, so it must outlive the guard, as a string literal
            // does.
            mSaved.push_back({name, value != nullptr, value ? value : ""});
        }
    }
    ~EnvironmentGuard() {
        for (const Saved& saved : mSaved) {
            if (saved.present) {
                setenv(saved.name, saved.value.c_str(), 1);
            } else {
                unsetenv(saved.name);
            }
        }
    }

private:
    struct Saved {
        const char* name;
        // Tells a variable that was unset from one set to an empty string; value is empty in both
        // cases.
        bool present;
        std::string value;
    };
    std::vector<Saved> mSaved;
};

// An error becomes the text "<failed>", so a comparison shows a readable mismatch instead of
// reading a buffer that may not have been filled.
std::string UserDirectory() {
    char buffer[512];
    if (ubxGetUserDirectory(nullptr, buffer, sizeof(buffer)) != 0) return "<failed>";
    return buffer;
}

// Goes from the weakest source to the strongest: HOME, XDG_DATA_HOME, VEYGAME_HOME, then the
// folder set by the program. Weaker sources stay set along the way, so each step also shows that
// the stronger one wins.
TEST(ubxDirectory, HomeFolderChoice) {
    EnvironmentGuard guard({"VEYGAME_HOME", "XDG_DATA_HOME", "HOME"});
    setenv("HOME", "/home/player", 1);
    unsetenv("VEYGAME_HOME");
    unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(UserDirectory(), "/home/player/.local/share/veygame");

    // A relative value is passed over and the HOME default stands; the absolute one after it is
    // taken, and its trailing slash does not double up in the result.
    setenv("XDG_DATA_HOME", "relative/data", 1);
    EXPECT_EQ(UserDirectory(), "/home/player/.local/share/veygame");
    setenv("XDG_DATA_HOME", "/data/", 1);
    EXPECT_EQ(UserDirectory(), "/data/veygame");

    // Used as the whole path: no folder name is added, and both trailing slashes go.
    setenv("VEYGAME_HOME", "/srv/game//", 1);
    EXPECT_EQ(UserDirectory(), "/srv/game");

    ubxSetUserDirectory("/tmp/override/");
    EXPECT_EQ(UserDirectory(), "/tmp/override");
    // Clearing the override brings the environment's answer back, so the override must not replace
    // it for good.
    ubxSetUserDirectory(nullptr);
    EXPECT_EQ(UserDirectory(), "/srv/game");
}

// "/abc" has 4 characters and needs 5 bytes: a size of 4 is refused with 1 and leaves the buffer
// as it was, while 5 is an exact fit. A null buffer is refused even with a size of 8.
TEST(ubxDirectory, UserDirectoryNeedsRoomForTheTerminator) {
    ubxSetUserDirectory("/abc");
    char buffer[8] = "keep";
    EXPECT_EQ(ubxGetUserDirectory(1, nullptr, 8), 1);
    EXPECT_EQ(ubxGetUserDirectory(1, buffer, 4), 1);
    EXPECT_STREQ(buffer, "keep");
    EXPECT_EQ(ubxGetUserDirectory(1, buffer, 5), 0);
    EXPECT_STREQ(buffer, "/abc");
    ubxSetUserDirectory(nullptr);
}

// Three results are told apart: 0 for the joined path, 2 when the root fits but the joined path
// does not, which leaves the bare root in the buffer, and 1 when even the root does not fit, which
// leaves the buffer untouched.
TEST(ubxDirectory, AppDirectoryJoinsOrReportsWhy) {
    ubxSetUserDirectory("/abc");
    char buffer[32];
    EXPECT_EQ(ubxGetAppDirectory("/Documents/", "Config/", buffer, sizeof(buffer)), 0);
    EXPECT_STREQ(buffer, "/abc/Documents/Config/");

    // "/abc/Documents/Config/" is 22 bytes: 23 with the terminator.
    EXPECT_EQ(ubxGetAppDirectory("/Documents/", "Config/", buffer, 22), 2);
    EXPECT_STREQ(buffer, "/abc");
    EXPECT_EQ(ubxGetAppDirectory("/Documents/", "Config/", buffer, 23), 0);

    strcpy(buffer, "keep");
    EXPECT_EQ(ubxGetAppDirectory("/Documents/", "Config/", buffer, 4), 1);
    EXPECT_STREQ(buffer, "keep");
    // Null parts add nothing, not even a slash, so the result is the root itself.
    EXPECT_EQ(ubxGetAppDirectory(nullptr, nullptr, buffer, sizeof(buffer)), 0);
    EXPECT_STREQ(buffer, "/abc");
    ubxSetUserDirectory(nullptr);
}

TEST(ubxDirectory, CreateDirectoriesMakesParentsAndAcceptsExisting) {
    TempFolder folder;
    std::string nested = (folder.Path() / "a/b/c").string();
    EXPECT_EQ(ubxCreateDirectories(nested.c_str()), 0);
    EXPECT_TRUE(std::filesystem::is_directory(nested));
    EXPECT_EQ(ubxCreateDirectories(nested.c_str()), 0);
    EXPECT_EQ(ubxCreateDirectories((nested + "/d/").c_str()), 0);
    EXPECT_TRUE(std::filesystem::is_directory(nested + "/d"));

    // A plain file in the way gives 1 both as the last part and as a parent; a null or empty path
    // gives the same answer.
    WriteTextFile(folder.Path() / "plain", "x");
    EXPECT_EQ(ubxCreateDirectories((folder.Path() / "plain").c_str()), 1);
    EXPECT_EQ(ubxCreateDirectories((folder.Path() / "plain/sub").c_str()), 1);
    EXPECT_EQ(ubxCreateDirectories(nullptr), 1);
    EXPECT_EQ(ubxCreateDirectories(""), 1);
}

// The fixture points the user directory at its own home folder before ubxFileInit runs, so the
// folders are made there and not in the real home of whoever runs the test.
TEST(ubxDirectory, InitPreparesTheHomeFolder) {
    TempHomeAndBundle folders;
    ubxFileInit();
    EXPECT_TRUE(std::filesystem::is_directory(folders.Home() / "Documents"));
    EXPECT_TRUE(std::filesystem::is_directory(folders.Home() / "Library/Caches"));
    EXPECT_TRUE(std::filesystem::is_directory(folders.UpdateFolder()));
}

// The data root and what the program writes below it are the owner's alone, whatever the umask;
// files elsewhere keep the usual bits.
TEST(ubxDirectory, TheDataRootAndItsFilesAreTheOwnersAlone) {
    TempFolder folder;
    const std::filesystem::path root = folder.Path() / "share/veygame";
    ubxSetUserDirectory(root.c_str());
    ubxFileInit();
    // The nine permission bits, or -1 when stat fails, which matches no expected value.
    auto bits = [](const std::filesystem::path& path) {
        struct stat info {};
        return stat(path.c_str(), &info) == 0 ? int(info.st_mode & 0777) : -1;
    };
    EXPECT_EQ(0700, bits(root));
    EXPECT_TRUE(std::filesystem::is_directory(root / "Documents"));
    // Starts out as 0644 so that its row below shows an existing file being narrowed when it is
    // opened for writing, not just a new file being created narrow.
    WriteTextFile(root / "Documents/old.sav", "old");
    std::filesystem::permissions(root / "Documents/old.sav", std::filesystem::perms(0644));
    // With this umask an ordinary new file gets 0666 & ~022 = 0644, as the outside row expects;
    // the 0600 rows therefore cannot owe their bits to the umask.
    const mode_t before = umask(022);
    struct Row {
        std::filesystem::path path;
        const char* mode;
        int bits;
    };
    const Row rows[] = {
        {root / "Documents/save.sav", "wb", 0600},
        {root / "Documents/old.sav", "wb", 0600},
        {root / "Library/Caches/log.txt", "ab", 0600},
        {folder.Path() / "outside.txt", "wb", 0644},
    };
    for (const Row& row : rows) {
        ubxFile* file = ubxFileOpen(row.path.c_str(), row.mode, nullptr);
        ASSERT_NE(nullptr, file) << row.path;
        ubxFileClose(file);
        EXPECT_EQ(row.bits, bits(row.path)) << row.path;
    }
    umask(before);
    // A data root that is already there is left as the user made it.
    std::filesystem::permissions(root, std::filesystem::perms(0755));
    ubxFileInit();
    EXPECT_EQ(0755, bits(root));
    ubxSetUserDirectory(nullptr);
}

}  // namespace

// The stores open their databases on a worker at start, and so may make the data root (or a
// folder below it) before the start-up does: every folder made at or below the root is the
// owner's alone, whoever makes it, and whatever the umask.
TEST(ubxDirectory, FoldersBelowTheDataRootAreTheOwnersAloneWhoeverMakesThem) {
    TempFolder folder;
    const std::filesystem::path root = folder.Path() / "share/veygame";
    ubxSetUserDirectory(root.c_str());
    const mode_t before = umask(022);
    auto bits = [](const std::filesystem::path& path) {
        struct stat info {};
        return stat(path.c_str(), &info) == 0 ? int(info.st_mode & 0777) : -1;
    };
    // Workers make their folders while the start-up makes the root's own.
    std::vector<std::thread> workers;
    // The empty part gives the root with a trailing slash, so one worker makes the root itself
    // while others make folders below it.
    for (const char* part : {"Library/Caches/push", "Library/Caches/stats", "Documents/record", ""}) {
        // The part is captured by value because the loop moves on while the worker runs; root is
        // captured by reference and outlives the joins.
        workers.emplace_back([&root, part] { EXPECT_EQ(0, ubxCreateDirectories((root / part).c_str())); });
    }
    workers.emplace_back([] { ubxFileInit(); });
    for (std::thread& worker : workers) worker.join();
    // Made by the standard library and given bits that are neither 0700 nor 0755, so that any
    // change made while creating its child would show.
    std::filesystem::create_directories(root / "Documents/kept");
    std::filesystem::permissions(root / "Documents/kept", std::filesystem::perms(0750));
    EXPECT_EQ(0, ubxCreateDirectories((root / "Documents/kept/new/").c_str()));
    EXPECT_EQ(0, ubxCreateDirectories((folder.Path() / "share/veygame-other/x").c_str()));
    // The umask belongs to the whole process, so it goes back only after the workers are joined
    // and the last folder is made.
    umask(before);
    ubxSetUserDirectory(nullptr);

    struct Row {
        std::filesystem::path path;
        int bits;
    };
    const Row rows[] = {
        {folder.Path() / "share", 0755},  // above the root: an ordinary folder
        {root, 0700},
        {root / "Library", 0700},
        {root / "Library/Caches", 0700},
        {root / "Library/Caches/push", 0700},
        {root / "Library/Caches/stats", 0700},
        {root / "Documents", 0700},
        {root / "Documents/record", 0700},
        {root / "Documents/kept", 0750},  // one that was there stays as it was
        {root / "Documents/kept/new", 0700},
        {folder.Path() / "share/veygame-other", 0755},  // a neighbour whose name begins like the root's
        {folder.Path() / "share/veygame-other/x", 0755},
    };
    for (const Row& row : rows) EXPECT_EQ(row.bits, bits(row.path)) << row.path;
}

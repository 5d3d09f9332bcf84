// The home folder (data root) of the game and folder creation.
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include "ubxFile.h"

namespace {

constexpr const char kHomeVariable[] = "VEYGAME_HOME";
constexpr const char kDataFolderName[] = "/veygame";
constexpr const char kDefaultDataParent[] = "/.local/share";

std::mutex gHomeLock;
std::string gHomeOverride;

// Drops trailing slashes so that callers can append "/Documents/" and the like; "/" stays "/".
std::string WithoutTrailingSlashes(const char* path) {
    std::string result(path);
    while (result.size() > 1 && result.back() == '/') result.pop_back();
    return result;
}

std::string UserHome() {
    const char* home = getenv("HOME");
    if (home != nullptr && home[0] != '\0') return home;
    passwd entry;
    passwd* found = nullptr;
    char strings[4096];
    if (getpwuid_r(getuid(), &entry, strings, sizeof(strings), &found) == 0 && found != nullptr &&
        found->pw_dir != nullptr) {
        return found->pw_dir;
    }
    return std::string();
}

// Read at every call, so the environment (or the override) in force is the one used.
std::string ResolveHome() {
    {
        std::lock_guard<std::mutex> lock(gHomeLock);
        if (!gHomeOverride.empty()) return gHomeOverride;
    }
    const char* explicitHome = getenv(kHomeVariable);
    if (explicitHome != nullptr && explicitHome[0] != '\0') return WithoutTrailingSlashes(explicitHome);

    // The data folder must be absolute; a relative one is ignored as the base-directory rules say.
    const char* dataHome = getenv("XDG_DATA_HOME");
    std::string base;
    if (dataHome != nullptr && dataHome[0] == '/') {
        base = WithoutTrailingSlashes(dataHome);
    } else {
        std::string user = UserHome();
        if (user.empty()) return std::string();
        base = WithoutTrailingSlashes(user.c_str());
        if (base == "/") base.clear();
        base += kDefaultDataParent;
    }
    if (base == "/") base.clear();
    return base + kDataFolderName;
}

// Whether folder is the data root or lies below it.
bool InsideDataRoot(const std::string& folder, const std::string& root) {
    if (root.empty() || folder.compare(0, root.size(), root) != 0) return false;
    return folder.size() == root.size() || folder[root.size()] == '/' || root == "/";
}

bool IsFolder(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

}  // namespace

void ubxSetUserDirectory(const char* path) {
    std::lock_guard<std::mutex> lock(gHomeLock);
    if (path == nullptr || path[0] == '\0') {
        gHomeOverride.clear();
    } else {
        gHomeOverride = WithoutTrailingSlashes(path);
    }
}

int ubxGetUserDirectory(const void* /*ignored*/, char* buffer, size_t size) {
    if (buffer == nullptr) return 1;
    std::string home = ResolveHome();
    if (home.empty() || home.size() >= size) return 1;
    memcpy(buffer, home.c_str(), home.size() + 1);
    return 0;
}

int ubxGetAppDirectory(const char* part1, const char* part2, char* buffer, size_t size) {
    int result = ubxGetUserDirectory(nullptr, buffer, size);
    if (result != 0) return result;
    if (part1 == nullptr) part1 = "";
    if (part2 == nullptr) part2 = "";
    size_t homeLength = strlen(buffer);
    size_t length1 = strlen(part1);
    size_t length2 = strlen(part2);
    if (homeLength + length1 + length2 >= size) return 2;
    memcpy(buffer + homeLength, part1, length1);
    memcpy(buffer + homeLength + length1, part2, length2 + 1);
    return 0;
}

int ubxCreateDirectories(const char* path) {
    if (path == nullptr || path[0] == '\0') return 1;
    // The data root and the folders below it hold the player's saves and ids: each is made for
    // the owner alone, by whichever thread makes it first (the stores' worker may come before the
    // start-up's own creation). The folders above the root are ordinary ones.
    const std::string root = ResolveHome();
    const std::string target = WithoutTrailingSlashes(path);
    for (std::string::size_type end = target.find('/', 1);; end = target.find('/', end + 1)) {
        const std::string folder = target.substr(0, end);
        if (!folder.empty() && folder.back() != '/' && !IsFolder(folder)) {
            const mode_t mode = InsideDataRoot(folder, root) ? 0700 : 0777;
            // Another thread making the same folder meanwhile is no failure.
            if (mkdir(folder.c_str(), mode) != 0 && errno != EEXIST) return 1;
        }
        if (end == std::string::npos) break;
    }
    return IsFolder(target) ? 0 : 1;
}

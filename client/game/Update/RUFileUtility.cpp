/*
 * Lists, checks, creates and removes folders for the update client, holding no state between
 * calls. Listing and removal walk the tree recursively and treat a symbolic link as an entry, not
 * as a folder to enter.
 */
#include "RUFileUtility.h"

#include <filesystem>
#include <system_error>

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include "ubxFile.h"

namespace {

// Sub-folders append to the same vector, which gives depth-first order. A failing step ends the
// loop and keeps what was found so far.
void ListInto(const std::string& folder, std::vector<std::string>& files) {
    std::error_code error;
    std::filesystem::directory_iterator it(folder, error);
    const std::filesystem::directory_iterator end;
    for (; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        const std::string path = folder + "/" + name;
        std::error_code kindError;
        // is_directory follows links, so a link to a folder matches neither branch. Entering it
        // could leave the tree or loop forever.
        if (it->is_directory(kindError) && !it->is_symlink(kindError)) {
            ListInto(path, files);
        } else if (!it->is_directory(kindError)) {
            files.push_back(path);
        }
    }
}

}  // namespace

std::vector<std::string> RUFileUtility::GenerateFileList(std::string folder) {
    std::vector<std::string> files;
    ListInto(folder, files);
    return files;
}

bool RUFileUtility::DirExisted(std::string path) {
    struct stat info;
    // stat follows links, so a link to a folder counts as one.
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

std::string RUFileUtility::GetRootDir() {
    char home[1024];
    if (ubxGetUserDirectory(nullptr, home, sizeof(home)) != 0) return std::string();
    return home;
}

bool RUFileUtility::CreateFolderInRootDir(std::string root, std::string folder) {
    const std::string path = root + (!folder.empty() && folder[0] == '/' ? "" : "/") + folder;
    return ubxCreateDirectories(path.c_str()) == 0;
}

int RUFileUtility::DeleteDirectoryRecusively(const std::string& path) {
    DIR* dir = opendir(path.c_str());
    if (!dir) return -1;
    const bool endsInSeparator = !path.empty() && (path.back() == '/' || path.back() == '\\');
    int result = 0;
    while (dirent* entry = readdir(dir)) {
        const std::string name = entry->d_name;
        // Following these two would recurse into the folder itself and its parent.
        if (name == "." || name == "..") continue;
        const std::string child = path + (endsInSeparator ? "" : "/") + name;
        struct stat info;
        // lstat: a link inside the update folder may point anywhere; only the link goes.
        if (lstat(child.c_str(), &info) != 0) {
            result = -1;
            continue;
        }
        if (S_ISDIR(info.st_mode)) {
            // The result can be ignored: anything left inside makes the rmdir of this folder fail
            // too.
            DeleteDirectoryRecusively(child);
        } else {
            unlink(child.c_str());
        }
    }
    closedir(dir);
    const int removed = rmdir(path.c_str());
    return result != 0 ? result : removed;
}

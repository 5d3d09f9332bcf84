/*
 * Gives the tests throwaway folders and helpers for whole-file text. TempHomeAndBundle builds on
 * TempFolder and, while it lives, changes two process-wide settings: the current folder and the
 * user directory. Its destructor restores the first and clears the second, so two of them should
 * not overlap in time.
 */
#pragma once

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "ubxFile.h"

// A temporary folder removed at the end of the test.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "ubxtest.XXXXXX").string();
        // mkdtemp writes the real name over the X's in place. On failure mPath stays empty and the
        // destructor removes nothing.
        if (mkdtemp(pattern.data()) != nullptr) mPath = pattern;
    }
    ~TempFolder() {
        // With an error code, a failed removal is not thrown out of the destructor, which would
        // end the program.
        std::error_code error;
        if (!mPath.empty()) std::filesystem::remove_all(mPath, error);
    }
    // A copy would remove the folder while the other object still uses it.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return mPath; }

private:
    std::filesystem::path mPath;
};

// Writes content to path, creating the missing folders.
inline void WriteTextFile(const std::filesystem::path& path, const std::string& content) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << content;
}

inline std::string ReadTextFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Reads what is left of an open handle.
inline std::string ReadRest(ubxFile* file) {
    std::string text;
    char chunk[256];
    size_t got;
    while ((got = ubxFileRead(chunk, 1, sizeof(chunk), file)) > 0) text.append(chunk, got);
    return text;
}

// A home folder and a resource folder (the current folder, as the shell sets it) in a temporary folder.
class TempHomeAndBundle {
public:
    TempHomeAndBundle() : mHome(mRoot.Path() / "home"), mBundle(mRoot.Path() / "bundle") {
        std::filesystem::create_directories(mHome);
        std::filesystem::create_directories(mBundle);
        mPreviousFolder = std::filesystem::current_path();
        std::filesystem::current_path(mBundle);
        ubxSetUserDirectory(mHome.c_str());
    }
    ~TempHomeAndBundle() {
        ubxSetUserDirectory(nullptr);
        // Leaves the bundle folder before mRoot, destroyed after this body, removes it.
        std::filesystem::current_path(mPreviousFolder);
    }

    const std::filesystem::path& Home() const { return mHome; }
    const std::filesystem::path& Bundle() const { return mBundle; }
    std::filesystem::path UpdateFolder() const { return mHome / "Library/Application Support/Upgrade"; }
    std::filesystem::path ListFile() const { return UpdateFolder() / ubxUpgradeListName; }

private:
    // Must stay the first member: mHome and mBundle are built from its path.
    TempFolder mRoot;
    std::filesystem::path mHome;
    std::filesystem::path mBundle;
    std::filesystem::path mPreviousFolder;
};

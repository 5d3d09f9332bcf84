/*
 * Gives a test a home folder under /tmp, points the platform's user directory at it, and removes
 * the folder with its files on destruction. The destructor sets the directory to null, not to its
 * earlier value, so two of these objects must not overlap.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "ubxFile.h"

namespace VeyGame {

// A fresh home folder for one test, made the platform's home while it lives.
class CommonTempHome {
public:
    CommonTempHome() {
        char pattern[] = "/tmp/veygame-common-XXXXXX";
        if (mkdtemp(pattern) != nullptr) {
            mPath = pattern;
        }
        ubxSetUserDirectory(mPath.c_str());
    }
    ~CommonTempHome() {
        ubxSetUserDirectory(nullptr);
        // With an error code a failed removal is reported instead of thrown; an exception leaving
        // a destructor would end the program.
        std::error_code error;
        std::filesystem::remove_all(mPath, error);
    }
    // A copy would remove the folder while the other object still uses it.
    CommonTempHome(const CommonTempHome&) = delete;
    CommonTempHome& operator=(const CommonTempHome&) = delete;

    // Path below the home folder.
    std::string At(const std::string& relative) const { return mPath + "/" + relative; }
    void Write(const std::string& relative, const std::string& bytes) const {
        // An output stream creates no folders, so the parents are made first.
        std::filesystem::create_directories(std::filesystem::path(At(relative)).parent_path());
        std::ofstream out(At(relative), std::ios::binary);
        out << bytes;
    }
    // A missing file reads as empty; use Exists to tell the two apart.
    std::string Read(const std::string& relative) const {
        std::ifstream in(At(relative), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    bool Exists(const std::string& relative) const { return std::filesystem::exists(At(relative)); }

private:
    std::string mPath;
};

}  // namespace VeyGame

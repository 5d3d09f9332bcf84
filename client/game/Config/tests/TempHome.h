/*
 * Points the user directory at a new temporary folder for the object's lifetime and offers
 * byte-exact reads and writes below its Documents. The user directory is shared by the whole
 * process, so two objects should not overlap.
 */
#pragma once

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "ubxFile.h"

namespace VeyGame {

// A fresh home folder with "Documents" for one test; removed afterwards.
class TempHome {
public:
    TempHome() {
        // mkdtemp writes the chosen name over the X characters, so this has to be a writable
        // array.
        char pattern[] = "/tmp/veygame-config-XXXXXX";
        if (mkdtemp(pattern) != nullptr) {
            mPath = pattern;
        }
        ubxSetUserDirectory(mPath.c_str());
        ubxCreateDirectories(Documents().c_str());
    }
    ~TempHome() {
        ubxSetUserDirectory(nullptr);
        // With no folder made there is nothing to remove.
        if (!mPath.empty()) {
            const std::string command = "rm -rf '" + mPath + "'";
            if (std::system(command.c_str()) != 0) {
                std::fprintf(stderr, "could not remove %s\n", mPath.c_str());
            }
        }
    }
    // A copy would remove the same folder a second time.
    TempHome(const TempHome&) = delete;
    TempHome& operator=(const TempHome&) = delete;

    const std::string& Path() const { return mPath; }
    std::string Documents() const { return mPath + "/Documents"; }
    // Writes a file below Documents.
    void WriteDocument(const std::string& name, const std::string& bytes) const {
        std::ofstream out(Documents() + "/" + name, std::ios::binary);
        out << bytes;
    }
    std::string ReadDocument(const std::string& name) const {
        // A missing file reads as an empty string, just like an empty one.
        std::ifstream in(Documents() + "/" + name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

private:
    std::string mPath;
};

}  // namespace VeyGame

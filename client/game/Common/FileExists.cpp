/*
 * Answers by opening the file and closing it again, so an unreadable file counts as absent.
 */
#include "FileExists.h"

#include "ubxFile.h"

namespace VeyGame {

bool IsExistingFile(const std::string& path) {
    ubxFile* file = ubxFileOpen(path.c_str(), "rb", nullptr);
    if (file == nullptr) {
        return false;
    }
    ubxFileClose(file);
    return true;
}

}  // namespace VeyGame

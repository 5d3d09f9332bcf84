#include "TempDataRoot.h"

#include <filesystem>

#include <stdlib.h>

#include "ubxFile.h"

TempDataRoot::TempDataRoot() {
    char folder[] = "/tmp/veygame-root-XXXXXX";
    if (mkdtemp(folder) == nullptr) return;
    mPath = folder;
    ubxSetUserDirectory(mPath.c_str());
}

TempDataRoot::~TempDataRoot() {
    if (mPath.empty()) return;
    ubxSetUserDirectory(nullptr);
    std::error_code ignored;
    std::filesystem::remove_all(mPath, ignored);
}

#include "TempDataRoot.h"

#include <filesystem>

#include <stdlib.h>

#include "AtomicFile.h"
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
    // The stores' files still on their way land before the folder goes, not in a folder made anew.
    FinishBackgroundWrites();
    std::error_code ignored;
    std::filesystem::remove_all(mPath, ignored);
}

#include "RUZipUtility.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include <unzip.h>

#include "ubxDebug.h"
#include "ubxFile.h"

namespace {

// The shared read buffer, made on first use and freed after each unpacked file.
std::unique_ptr<char[]> sBuffer;

// Whether path's folder, with links resolved, lies inside root (both existing).
bool InsideFolder(const std::string& root, const std::string& path) {
    char realRoot[PATH_MAX];
    char realParent[PATH_MAX];
    const std::string parent = path.substr(0, path.find_last_of('/'));
    if (!realpath(root.c_str(), realRoot) || !realpath(parent.c_str(), realParent)) return false;
    const std::string rootText = std::string(realRoot) + "/";
    const std::string parentText = std::string(realParent) + "/";
    return parentText.compare(0, rootText.size(), rootText) == 0;
}

}  // namespace

bool RUZipUtility::IsSafeEntryName(const std::string& name) {
    if (name.empty() || name[0] == '/' || name.find('\\') != std::string::npos) return false;
    std::size_t start = 0;
    while (start <= name.size()) {
        std::size_t slash = name.find('/', start);
        if (slash == std::string::npos) slash = name.size();
        const std::string part = name.substr(start, slash - start);
        // An empty last part is a folder entry's trailing "/".
        if (part == ".." || part == "." || (part.empty() && slash != name.size())) return false;
        start = slash + 1;
    }
    return true;
}

bool RUZipUtility::UnZip(std::string zipPath, std::string destFolder) {
    unzFile zip = unzOpen(zipPath.c_str());
    if (!zip) return false;
    unz_global_info global;
    bool ok = unzGetGlobalInfo(zip, &global) == UNZ_OK && unzGoToFirstFile(zip) == UNZ_OK;
    for (uLong i = 0; ok && i < global.number_entry; ++i) {
        char name[257];
        unz_file_info info;
        if (unzGetCurrentFileInfo(zip, &info, name, sizeof(name), nullptr, 0, nullptr, 0) != UNZ_OK ||
            info.size_filename >= sizeof(name)) {
            ok = false;
            break;
        }
        const std::string entry = name;
        if (!IsSafeEntryName(entry) || info.uncompressed_size > static_cast<uLong>(INT_MAX)) {
            ubxDebug("update: archive entry refused");
            ok = false;
            break;
        }
        if (entry.back() != '/') {
            const std::size_t slash = entry.find_last_of('/');
            if (slash != std::string::npos &&
                ubxCreateDirectories((destFolder + entry.substr(0, slash)).c_str()) != 0) {
                ok = false;
                break;
            }
            const std::string target = destFolder + entry;
            // A link already in the folder must not carry the entry elsewhere.
            if (!InsideFolder(destFolder, target) ||
                !UnZipFile(zip, target, static_cast<int>(info.uncompressed_size))) {
                ubxDebug("update: an archive entry does not unpack");
                ok = false;
                break;
            }
        }
        if (i + 1 < global.number_entry && unzGoToNextFile(zip) != UNZ_OK) ok = false;
    }
    sBuffer.reset();
    return unzClose(zip) == UNZ_OK && ok;
}

bool RUZipUtility::UnZipFile(void* zip, std::string path, int size) {
    FILE* out = std::fopen(path.c_str(), "wb");
    if (!out) return false;
    if (unzOpenCurrentFilePassword(zip, nullptr) != UNZ_OK) {
        std::fclose(out);
        return false;
    }
    if (!sBuffer) sBuffer.reset(new char[kBufferSize]);
    bool ok = true;
    int written = 0;
    // An entry that ends early or fails is refused rather than waited for; one with more bytes
    // than it declares is refused too.
    while (ok && written < size) {
        const int got = unzReadCurrentFile(zip, sBuffer.get(), kBufferSize);
        if (got <= 0 || got > size - written ||
            std::fwrite(sBuffer.get(), 1, static_cast<std::size_t>(got), out) != static_cast<std::size_t>(got)) {
            ok = false;
            break;
        }
        written += got;
    }
    if (ok && unzReadCurrentFile(zip, sBuffer.get(), 1) != 0) ok = false;
    if (unzCloseCurrentFile(zip) != UNZ_OK) ok = false;
    sBuffer.reset();
    if (std::fclose(out) != 0) ok = false;
    return ok;
}

#include "RUZipUtility.h"

#include <climits>
#include <cstdio>
#include <memory>

#include <sys/stat.h>

#include <unzip.h>

#include "ubxDebug.h"

namespace {

// The shared read buffer, made on first use and freed after each unpacked file.
std::unique_ptr<char[]> sBuffer;

// Makes each folder of the relative path folder below dest (ending in "/"). An existing part that
// is not a plain folder (a link among them) fails: nothing may be made or written past it.
bool MakeFoldersInside(const std::string& dest, const std::string& folder) {
    std::size_t start = 0;
    while (start < folder.size()) {
        std::size_t slash = folder.find('/', start);
        if (slash == std::string::npos) slash = folder.size();
        const std::string path = dest + folder.substr(0, slash);
        struct stat info;
        if (lstat(path.c_str(), &info) == 0) {
            if (!S_ISDIR(info.st_mode)) return false;
        } else if (mkdir(path.c_str(), 0755) != 0) {
            return false;
        }
        start = slash + 1;
    }
    return true;
}

// Whether path may be written: absent, or a plain file (never a link that points elsewhere).
bool PlainTarget(const std::string& path) {
    struct stat info;
    return lstat(path.c_str(), &info) != 0 || S_ISREG(info.st_mode);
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
            const std::string target = destFolder + entry;
            // A link already in the folder must not carry the entry elsewhere.
            if ((slash != std::string::npos && !MakeFoldersInside(destFolder, entry.substr(0, slash))) ||
                !PlainTarget(target) ||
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

#include "RUZipUtility.h"

#include <climits>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>
#include <vector>

#include <sys/stat.h>
#include <unzip.h>

#include "ubxDebug.h"
#include "ubxFile.h"

namespace {

// The shared read buffer, made on first use and freed after each unpacked file.
std::unique_ptr<char[]> sBuffer;
std::uint64_t sMaxTotalBytes = RUZipUtility::kDefaultMaxTotalBytes;

// Makes each folder of the relative path folder below dest (ending in "/"), for the owner alone
// below the data root as every folder there is. An existing part that is not a plain folder (a
// link among them) fails: nothing may be made or written past it.
bool MakeFoldersInside(const std::string& dest, const std::string& folder) {
    std::size_t start = 0;
    while (start < folder.size()) {
        std::size_t slash = folder.find('/', start);
        if (slash == std::string::npos) slash = folder.size();
        const std::string path = dest + folder.substr(0, slash);
        struct stat info;
        if (lstat(path.c_str(), &info) == 0) {
            if (!S_ISDIR(info.st_mode)) return false;
        } else if (ubxCreateDirectories(path.c_str()) != 0) {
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

// Whether entry could be written below dest without making anything: each folder on its way that
// exists is a plain folder, and the file itself is absent or a plain file.
bool TargetUsable(const std::string& dest, const std::string& entry) {
    std::size_t slash = entry.find('/');
    while (slash != std::string::npos) {
        struct stat info;
        const std::string path = dest + entry.substr(0, slash);
        if (lstat(path.c_str(), &info) != 0) return true;  // what follows is made fresh
        if (!S_ISDIR(info.st_mode)) return false;
        slash = entry.find('/', slash + 1);
    }
    return entry.back() == '/' || PlainTarget(dest + entry);
}

void RemoveTree(const std::string& path) {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

// One entry the archive lists.
struct Entry {
    std::string name;
    uLong size = 0;
};

// Reads every entry's name and declared size, refusing the archive for a bad name, a file that
// could not be written safely below dest, or declared sizes that add up past the bound.
bool ListEntries(unzFile zip, const std::string& dest, std::vector<Entry>* entries) {
    unz_global_info global;
    if (unzGetGlobalInfo(zip, &global) != UNZ_OK || unzGoToFirstFile(zip) != UNZ_OK) return false;
    std::uint64_t total = 0;
    for (uLong i = 0; i < global.number_entry; ++i) {
        char name[257];
        unz_file_info info;
        if (unzGetCurrentFileInfo(zip, &info, name, sizeof(name), nullptr, 0, nullptr, 0) != UNZ_OK ||
            info.size_filename >= sizeof(name)) {
            return false;
        }
        Entry entry{name, info.uncompressed_size};
        if (!RUZipUtility::IsSafeEntryName(entry.name) || entry.size > static_cast<uLong>(INT_MAX)) {
            ubxDebug("update: archive entry refused");
            return false;
        }
        if (!TargetUsable(dest, entry.name)) {
            ubxDebug("update: an archive entry would be written through a link");
            return false;
        }
        total += entry.size;
        if (total > sMaxTotalBytes) {
            ubxDebug("update: the archive unpacks to more than %llu bytes; refused",
                     static_cast<unsigned long long>(sMaxTotalBytes));
            return false;
        }
        entries->push_back(entry);
        if (i + 1 < global.number_entry && unzGoToNextFile(zip) != UNZ_OK) return false;
    }
    return true;
}

// Moves the staged files into dest, making folders there as needed.
bool MoveIntoPlace(const std::string& staging, const std::string& dest, const std::vector<Entry>& entries) {
    for (const Entry& entry : entries) {
        if (entry.name.back() == '/') continue;
        const std::size_t slash = entry.name.find_last_of('/');
        const std::string target = dest + entry.name;
        if ((slash != std::string::npos && !MakeFoldersInside(dest, entry.name.substr(0, slash))) ||
            !PlainTarget(target) || std::rename((staging + entry.name).c_str(), target.c_str()) != 0) {
            ubxDebug("update: an unpacked file cannot be moved into place");
            return false;
        }
    }
    return true;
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
    std::vector<Entry> entries;
    bool ok = ListEntries(zip, destFolder, &entries);
    // Beside the destination, so that moving a file into place is a rename on the same disk.
    std::string staging = destFolder;
    while (!staging.empty() && staging.back() == '/') staging.pop_back();
    staging += ".unzip/";
    if (ok) {
        RemoveTree(staging);
        ok = mkdir(staging.c_str(), 0700) == 0 && unzGoToFirstFile(zip) == UNZ_OK;
    }
    std::uint64_t written = 0;
    for (std::size_t i = 0; ok && i < entries.size(); ++i) {
        const Entry& entry = entries[i];
        unz_file_info info;
        // The entry read now must be the one listed; its size bounds what is written.
        if (unzGetCurrentFileInfo(zip, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK ||
            info.uncompressed_size != entry.size) {
            ok = false;
            break;
        }
        if (entry.name.back() != '/') {
            const std::size_t slash = entry.name.find_last_of('/');
            written += entry.size;
            if (written > sMaxTotalBytes ||
                (slash != std::string::npos && !MakeFoldersInside(staging, entry.name.substr(0, slash))) ||
                !UnZipFile(zip, staging + entry.name, static_cast<int>(entry.size))) {
                ubxDebug("update: an archive entry does not unpack");
                ok = false;
                break;
            }
        }
        if (i + 1 < entries.size() && unzGoToNextFile(zip) != UNZ_OK) ok = false;
    }
    sBuffer.reset();
    ok = unzClose(zip) == UNZ_OK && ok;
    if (ok) ok = MoveIntoPlace(staging, destFolder, entries);
    RemoveTree(staging);
    return ok;
}

void RUZipUtility::SetMaxTotalBytes(std::uint64_t bytes) {
    sMaxTotalBytes = bytes != 0 ? bytes : kDefaultMaxTotalBytes;
}

std::uint64_t RUZipUtility::GetMaxTotalBytes() { return sMaxTotalBytes; }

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

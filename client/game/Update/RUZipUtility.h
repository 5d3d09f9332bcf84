#pragma once

#include <cstdint>
#include <string>

// Unpacks update packages with minizip into the update folder, entry by entry through one 1 MB
// buffer. An entry whose name is absolute, holds a ".." component or a backslash, or would land
// outside the destination folder fails the whole unpack; folders are made only inside it. Every
// name and the sizes the archive declares are checked before anything is written, and the entries
// are unpacked into a staging folder beside the destination that is moved into place only when
// all of them came out whole: a failed unpack leaves the destination as it was.
class RUZipUtility {
public:
    static constexpr unsigned kBufferSize = 0x100000;
    // The most bytes one archive may unpack to, all entries together, unless set otherwise.
    static constexpr std::uint64_t kDefaultMaxTotalBytes = 512ull * 1024 * 1024;

    // Extracts every file entry of the archive below destFolder (ending in "/"); false on any failure.
    static bool UnZip(std::string zipPath, std::string destFolder);
    // Writes the archive's current entry, which must hold exactly size bytes, to path.
    static bool UnZipFile(void* zip, std::string path, int size);
    // Whether an entry name may be extracted: relative, no "..", ".", empty part or backslash.
    static bool IsSafeEntryName(const std::string& name);
    // The bound on one archive's unpacked bytes; 0 restores the default.
    static void SetMaxTotalBytes(std::uint64_t bytes);
    static std::uint64_t GetMaxTotalBytes();
};

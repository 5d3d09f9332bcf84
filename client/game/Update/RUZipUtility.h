#pragma once

#include <string>

// Unpacks update packages with minizip into the update folder, entry by entry through one 1 MB
// buffer. An entry whose name is absolute, holds a ".." component or a backslash, or would land
// outside the destination folder fails the whole unpack; folders are made only inside it.
class RUZipUtility {
public:
    static constexpr unsigned kBufferSize = 0x100000;

    // Extracts every file entry of the archive below destFolder (ending in "/"); false on any failure.
    static bool UnZip(std::string zipPath, std::string destFolder);
    // Writes the archive's current entry, which must hold exactly size bytes, to path.
    static bool UnZipFile(void* zip, std::string path, int size);
    // Whether an entry name may be extracted: relative, no "..", ".", empty part or backslash.
    static bool IsSafeEntryName(const std::string& name);
};

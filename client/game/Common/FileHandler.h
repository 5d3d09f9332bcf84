#pragma once

#include <string>

namespace Talum {
class StringStream;
}

namespace VeyGame {

// Save files whose first 32 bytes are the lower-case hexadecimal MD5 of the rest.
class FileHandler {
public:
    // Writes the digest and the stream's whole content to path; false when it cannot be opened.
    static bool Save(const std::string& path, Talum::StringStream& stream);
    // Replaces the stream's content by the file's payload when its digest matches; false (stream
    // unchanged) when the file is missing, not longer than 32 bytes or damaged.
    static bool Load(const std::string& path, Talum::StringStream& stream);
    // 32 lower-case hexadecimal digits.
    static std::string MapMd5Key(const void* bytes, unsigned long count);
};

// Writes text (up to its first zero byte) and a line feed to "<name>.txt" under
// "Library/Caches/LocalData/", replacing it. Always 1; failures are silent.
int SaveStringToFile(const std::string& name, const std::string& text);
// The same file, written whole and readable by its owner only (identities and the like). 1, or 0
// when it cannot be written.
int SaveOwnerOnlyStringToFile(const std::string& name, const std::string& text);

}  // namespace VeyGame

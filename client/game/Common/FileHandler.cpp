/*
 * Stores a stream's bytes behind their digest and compares that digest before handing them back.
 * Save and Load share the folder prefix and MapMd5Key, so changing the digest's form affects both
 * and makes files already written fail to load.
 */
#include "FileHandler.h"

#include <cstring>
#include <vector>

#include "Core/StringStream.h"
#include "Core/TalumMD5.h"
#include "ZoFile.h"

namespace VeyGame {
namespace {

constexpr const char* kUpdateFolder = "/Library/Application Support/Upgrade/";
constexpr unsigned long kDigestLength = 32;

}  // namespace

std::string FileHandler::MapMd5Key(const void* bytes, unsigned long count) {
    Talum::TalumMD5 md5(bytes, count);
    return md5.GetMD5();
}

bool FileHandler::Save(const std::string& path, Talum::StringStream& stream) {
    ZoFile file;
    if (!file.Open(path, ZoFile::kWrite | ZoFile::kBinary, kUpdateFolder)) {
        return false;
    }
    // Rewound so that the whole content is read; the caller's offset is not restored.
    stream.SetOffset(0, ubxFileSeekSet);
    std::vector<unsigned char> payload(stream.GetSize());
    if (!payload.empty()) {
        stream.Read(payload.data(), payload.size());
    }
    std::string digest = MapMd5Key(payload.data(), payload.size());
    file.Write(&digest[0], digest.size());
    if (!payload.empty()) {
        file.Write(payload.data(), payload.size());
    }
    file.Close();
    return true;
}

bool FileHandler::Load(const std::string& path, Talum::StringStream& stream) {
    ZoFile file;
    if (!file.Open(path, ZoFile::kRead | ZoFile::kBinary, kUpdateFolder)) {
        return false;
    }
    const unsigned long size = file.Size();
    // Also keeps the subtraction below from wrapping and the payload from being empty.
    if (size <= kDigestLength) {
        file.Close();
        return false;
    }
    // The extra zero byte ends the digest as a C string.
    char stored[kDigestLength + 1] = {};
    file.Read(stored, kDigestLength);
    std::vector<unsigned char> payload(size - kDigestLength);
    const unsigned long read = file.Read(payload.data(), payload.size());
    file.Close();
    if (read != payload.size()) {
        return false;
    }
    if (MapMd5Key(payload.data(), payload.size()) != std::string(stored)) {
        return false;
    }
    // Reached only after the length and digest checks, so a damaged file leaves the stream as it
    // was.
    return stream.Set(payload.data(), payload.size());
}

}  // namespace VeyGame

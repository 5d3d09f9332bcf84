#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace VeyGame {

// One data file's digests.
struct EncryptData {
    std::uint16_t id;
    std::string hash;                     // the second digest text, 32 characters
    std::unique_ptr<std::uint8_t[]> md5;  // 16 bytes
};

// The two data-file digest tables that ship with the resources under resource-like names. The
// digests are stored scrambled (tools/gen_tables/digests.md); loading restores them.
class DataEncryptor {
public:
    static constexpr const char MD5_FILE_PATH[] = "UI/Module/Menu/game_bg001.zoModule.bin";
    static constexpr const char SHA1_FILE_PATH[] = "UI/Sprite/Menu/load_zhitiaox.zoSprite.bin";

    // Loads both files at once.
    DataEncryptor();

    // Reads both files; false (entries of the first file kept when only the second is wrong)
    // when a file is missing or its size disagrees with its contents, and false with no entries
    // when a digest of the first is not hexadecimal.
    bool InitEncryptData();
    // A new 16-byte digest from the 32 stored characters at offset; null when they are not
    // hexadecimal digits or do not fit.
    static std::unique_ptr<std::uint8_t[]> ResolveMD5(std::uint16_t orderIndex, const std::vector<char>& data,
                                                      std::size_t offset);
    // Restores the plain order of the whole second block and gives each entry its 32 characters.
    void ResolveHash(std::uint16_t orderIndex, const std::vector<char>& data, std::size_t length);

    bool IsLoaded() const { return mLoaded; }
    std::uint16_t GetOrderIndex() const { return mOrderIndex; }
    const std::vector<EncryptData>& GetEntries() const { return mEntries; }

    // Plain order of a stored block whose length divides by four.
    static std::string Unscramble(std::uint16_t orderIndex, const char* stored, std::size_t length);

private:
    std::vector<EncryptData> mEntries;
    bool mLoaded;
    std::uint16_t mOrderIndex;
    std::string mUnused;
};

}  // namespace VeyGame

/*
 * Loads two scrambled digest files into one list of entries when the object is constructed. The
 * first file supplies the order index, the entry count and each entry's id and MD5; the second
 * supplies one 32-character hash text per entry, matched by position. Both pass through Unscramble
 * with the same order index, so the first file has to be read before the second.
 */
#include "DataEncryptor.h"

#include "Core/FileStream.h"
#include "ubxDebug.h"

namespace VeyGame {

namespace {

constexpr std::size_t kTextLength = 32;
constexpr std::size_t kEntrySize = 2 + kTextLength;

bool ReadFile(const char* path, std::vector<char>* data) {
    Talum::FileStream file;
    if (!file.Open(path, "rb")) {
        return false;
    }
    data->resize(file.GetSize());
    // An empty file counts as read, so callers check the size themselves.
    return data->empty() || file.Read(data->data(), data->size());
}

// Low byte first. The uint8_t casts stop a signed char from sign-extending: bytes 0x80 0x01 give
// 0x0180 = 384.
std::uint16_t ReadU16(const std::vector<char>& data, std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<std::uint8_t>(data[at]) |
                                      (static_cast<std::uint8_t>(data[at + 1]) << 8));
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

DataEncryptor::DataEncryptor() : mLoaded(false), mOrderIndex(0) { mLoaded = InitEncryptData(); }

// Undoes a rotation of the four quarters and the reversal inside each. Order index 0 gives shift
// 0; 1, 2, 3, 4 give 1, 2, 3, 1. With length 32 and index 1, plain[0] comes from slot 3,
// stored[31]. Length must be a multiple of 4, or the tail stays zero.
std::string DataEncryptor::Unscramble(std::uint16_t orderIndex, const char* stored, std::size_t length) {
    const std::size_t quarter = length / 4;
    const std::size_t shift = orderIndex == 0 ? 0 : 1 + (orderIndex - 1) % 3;
    std::string plain(length, '\0');
    for (std::size_t p = 0; p < 4; ++p) {
        const std::size_t slot = (p + 4 - shift) % 4;
        for (std::size_t k = 0; k < quarter; ++k) {
            plain[p * quarter + k] = stored[slot * quarter + quarter - 1 - k];
        }
    }
    return plain;
}

bool DataEncryptor::InitEncryptData() {
    mEntries.clear();
    std::vector<char> list;
    if (!ReadFile(MD5_FILE_PATH, &list) || list.size() < 4) {
        return false;
    }
    const std::int16_t filler = static_cast<std::int16_t>(ReadU16(list, 0));
    mOrderIndex = ReadU16(list, 2);
    // A negative filler would place the count before the buffer.
    if (filler < 0 || list.size() < 6 + static_cast<std::size_t>(filler)) {
        ubxLog("DataEncryptor: digest list with a bad filler length %d", filler);
        return false;
    }
    const std::size_t countAt = 4 + static_cast<std::size_t>(filler);
    const std::uint16_t count = ReadU16(list, countAt);
    // The size must match exactly, which keeps the reads in the loop below in bounds: filler 10
    // and count 2 need 14 + 2 + 68 = 84 bytes.
    if (list.size() != countAt + 2 + kEntrySize * count) {
        ubxLog("DataEncryptor: digest list of %zu bytes does not hold %u entries", list.size(), count);
        return false;
    }
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t at = countAt + 2 + kEntrySize * i;
        EncryptData entry;
        entry.id = ReadU16(list, at);
        entry.md5 = ResolveMD5(mOrderIndex, list, at + 2);
        // A digest that is not 32 hexadecimal digits would check every file against garbage.
        if (entry.md5 == nullptr) {
            ubxLog("DataEncryptor: digest %zu of the list is not hexadecimal", i);
            mEntries.clear();
            return false;
        }
        mEntries.push_back(std::move(entry));
    }
    std::vector<char> second;
    if (!ReadFile(SHA1_FILE_PATH, &second) || second.size() != kTextLength * count) {
        return false;
    }
    ResolveHash(mOrderIndex, second, second.size());
    return true;
}

std::unique_ptr<std::uint8_t[]> DataEncryptor::ResolveMD5(std::uint16_t orderIndex, const std::vector<char>& data,
                                                          std::size_t offset) {
    // The offset is tested first because the unsigned subtraction would wrap for one past the end.
    if (offset > data.size() || data.size() - offset < kTextLength) {
        return nullptr;
    }
    const std::string plain = Unscramble(orderIndex, data.data() + offset, kTextLength);
    std::unique_ptr<std::uint8_t[]> digest(new std::uint8_t[kTextLength / 2]);
    for (std::size_t i = 0; i < kTextLength / 2; ++i) {
        const int high = HexValue(plain[2 * i]);
        const int low = HexValue(plain[2 * i + 1]);
        if (high < 0 || low < 0) {
            return nullptr;
        }
        digest[i] = static_cast<std::uint8_t>(high * 16 + low);
    }
    return digest;
}

void DataEncryptor::ResolveHash(std::uint16_t orderIndex, const std::vector<char>& data, std::size_t length) {
    if (length > data.size()) {
        return;
    }
    // The data is unscrambled as one block before cutting, since its quarters ignore entry
    // borders: two entries make 64 bytes and quarters of 16.
    const std::string plain = Unscramble(orderIndex, data.data(), length);
    for (std::size_t i = 0; i < mEntries.size() && kTextLength * (i + 1) <= plain.size(); ++i) {
        mEntries[i].hash = plain.substr(kTextLength * i, kTextLength);
    }
}

}  // namespace VeyGame

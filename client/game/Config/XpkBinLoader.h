#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "Core/Singleton.h"
#include "XpkBuf.h"

namespace VeyGame {

// The one reader of the generated table files: a 140-byte header (format version, record size,
// field count and record count at offsets 0, 4, 8 and 12) followed by fixed-size little-endian
// records. A table asks for the record count, then pulls its records in file order. Only one file is
// held at a time, so table loads never overlap. Main thread.
class XpkBinLoader : public Talum::Singleton<XpkBinLoader> {
public:
    static constexpr std::size_t kHeaderSize = 140;
    // The format version the table writer puts at offset 0.
    static constexpr std::int32_t kFormatVersion = 1;
    // No table file is larger; a bigger stated size is a folder or a damaged file system entry.
    static constexpr unsigned long kMaxFileBytes = 64ul << 20;

    XpkBinLoader();
    ~XpkBinLoader() override;

    XpkBinLoader(const XpkBinLoader&) = delete;
    XpkBinLoader& operator=(const XpkBinLoader&) = delete;

    // The instance, made on first use when the game has not made it yet.
    static XpkBinLoader& Instance();

    // Loads one table file and returns its record count (negative counts are returned as they
    // stand). A missing, unreadable or cut-short file gives 0 and clears the configuration centre's
    // usable flag; a whole header with count 0 is an empty table. Later files load either way.
    std::int32_t LoadBinFile(const char* path);
    // LoadBinFile for a table whose records are recordSize bytes: a header whose format version,
    // record size or field count (1 to recordSize) disagrees is refused as a missing file is (0,
    // one log line, the usable flag cleared, nothing held).
    std::int32_t LoadTable(const char* path, std::size_t recordSize);
    // Loads the file without touching the usable flag; 0 when it cannot be loaded.
    std::int32_t LoadFileDirectly(const char* path);
    // Reads the header fields from the start of the held file; returns the record count. A file
    // shorter than the header leaves the fields it does not reach zero.
    std::int32_t LoadHeader();
    // Copies the next size bytes into destination; false, with nothing copied, when fewer remain
    // (the file was cut short: the usable flag is cleared).
    bool GetOneUnitData(void* destination, std::size_t size);
    // Bytes of the held file not read yet; a reader that must not clear the usable flag checks
    // this before GetOneUnitData.
    std::size_t GetRemainingBytes() const { return mCursor.getLeftSize(); }
    // Frees the held file and zeroes the header fields.
    void resetData();

    // The most bytes the loader has held at once since it was made.
    std::size_t GetPeakBufferBytes() const { return mPeakBytes; }

private:
    // Releases the held file, then reads the whole new one, a plain file of at most kMaxFileBytes,
    // sized by the bytes it holds; the reason when it cannot, else null.
    const char* ReadWholeFile(const char* path);
    void ClearHeader();
    void ReportBadFile(const char* path, const std::string& why);

    std::int32_t mHeader132;
    std::unique_ptr<char[]> mBuffer;
    PkgCS::XpkReadBuf mCursor;
    std::int32_t mHeader0;
    std::int32_t mHeader4;
    std::int32_t mHeader8;
    std::int32_t mCount;
    char mHeader16[36];
    std::int32_t mHeader52;
    char mHeader56[8];
    char mHeader64[32];
    char mHeader96[36];
    std::size_t mPeakBytes;
};

// The calling pattern of every table: reads the file's records one by one into a zeroed Record and
// hands each to take(record). Stops at the first record that cannot be read whole; a file whose
// header is not that of Record's layout gives none. Returns the number of records handed over.
template <class Record, class Take>
int ReadTableRecords(const char* path, Take take) {
    XpkBinLoader& loader = XpkBinLoader::Instance();
    const std::int32_t count = loader.LoadTable(path, sizeof(Record));
    int read = 0;
    for (std::int32_t i = 0; i < count; ++i) {
        Record record{};
        if (!loader.GetOneUnitData(&record, sizeof record)) {
            break;
        }
        take(record);
        ++read;
    }
    return read;
}

}  // namespace VeyGame

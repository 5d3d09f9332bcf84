/*
 * Reads a whole table file into one buffer, takes the 140-byte header apart and then copies
 * records out through a cursor. LoadBinFile, LoadTable and LoadFileDirectly all go through
 * ReadWholeFile and LoadHeader and differ in what they check and report. The cursor points into
 * the buffer, so the two are replaced together, and a new load drops the old file first. A refused
 * file leaves nothing held, which LoadTable relies on.
 */
#include "XpkBinLoader.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <utility>

#include "ConfigCenter.h"
#include "Core/FileStream.h"
#include "ubxDebug.h"

namespace VeyGame {

// Records are copied as their bytes stand; the tables are little-endian.
static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "table records are read as little-endian memory images");

XpkBinLoader::XpkBinLoader()
    : mHeader132(0),
      mCursor(nullptr, 0),
      mHeader0(0),
      mHeader4(0),
      mHeader8(0),
      mCount(0),
      mHeader16(),
      mHeader52(0),
      mHeader56(),
      mHeader64(),
      mHeader96(),
      mPeakBytes(0) {}

XpkBinLoader::~XpkBinLoader() { resetData(); }

XpkBinLoader& XpkBinLoader::Instance() {
    Create();
    return *self;
}

std::int32_t XpkBinLoader::LoadBinFile(const char* path) {
    const char* failure = ReadWholeFile(path);
    if (failure == nullptr && mCursor.length < kHeaderSize) {
        failure = "shorter than its header";
    }
    if (failure != nullptr) {
        resetData();
        ReportBadFile(path, failure);
        return 0;
    }
    return LoadHeader();
}

std::int32_t XpkBinLoader::LoadTable(const char* path, std::size_t recordSize) {
    const std::int32_t count = LoadBinFile(path);
    // LoadBinFile holds nothing after a failure, so a length under 140 marks a refused file; a
    // count of 0 would not, since an empty table has it too.
    if (mCursor.length < kHeaderSize) {
        return count;  // already refused
    }
    // Widened to 64 bits so that a negative record size in the file stays negative and cannot
    // match recordSize. A field takes at least one byte: 8-byte records may state 1 to 8 fields,
    // and 9 are refused.
    const std::int64_t size = mHeader4;
    if (mHeader0 == kFormatVersion && size == std::int64_t(recordSize) && mHeader8 >= 1 && mHeader8 <= size) {
        return count;
    }
    // Built before resetData, which zeroes the header fields quoted here.
    const std::string why = "of another layout (version " + std::to_string(mHeader0) + ", record size " +
                            std::to_string(mHeader4) + ", " + std::to_string(mHeader8) + " fields; expected version " +
                            std::to_string(kFormatVersion) + ", record size " + std::to_string(recordSize) + ")";
    resetData();
    ReportBadFile(path, why);
    return 0;
}

std::int32_t XpkBinLoader::LoadFileDirectly(const char* path) {
    if (ReadWholeFile(path) != nullptr) {
        return 0;
    }
    return LoadHeader();
}

const char* XpkBinLoader::ReadWholeFile(const char* path) {
    resetData();
    Talum::FileStream file;
    if (path == nullptr || !file.Open(path, "rb")) {
        return "missing";
    }
    // The stated size is only the size to expect: a folder opens too and may state 2^63-1 bytes.
    const unsigned long stated = file.GetSize();
    if (stated > kMaxFileBytes) {
        return "not a plain file of at most 64 MB";
    }
    // One byte more than stated, so that a file that grew is seen.
    std::unique_ptr<char[]> buffer(new (std::nothrow) char[stated + 1]);
    if (!buffer) {
        return "too large to hold";
    }
    // Reading a folder fails here whatever size it stated.
    const bool read = file.Read(buffer.get(), stated + 1);
    // The offset after the read is the number of bytes really held. With 1000 stated, a file grown
    // to 1200 reads 1001 and is refused, while one shrunk to 900 is kept as 900 bytes.
    const long held = file.GetOffset();
    if (!read || held < 0 || static_cast<unsigned long>(held) > stated) {
        return "unreadable or not a plain file";
    }
    const std::size_t size = static_cast<std::size_t>(held);
    if (size > 0) {
        mBuffer = std::move(buffer);
        mPeakBytes = std::max<std::size_t>(mPeakBytes, size);
    }
    mCursor = PkgCS::XpkReadBuf(mBuffer.get(), mBuffer ? size : 0);
    return nullptr;
}

std::int32_t XpkBinLoader::LoadHeader() {
    ClearHeader();
    std::int32_t dropped = 0;
    struct Piece {
        void* field;
        std::size_t width;
    };
    // In file order; the widths add up to 140. The last 4 bytes are read only to move the cursor
    // to the first record, so the entry for dropped must stay.
    const Piece pieces[] = {{&mHeader0, 4},  {&mHeader4, 4},   {&mHeader8, 4}, {&mCount, 4},
                            {mHeader16, 36}, {&mHeader52, 4},  {mHeader56, 8}, {mHeader64, 32},
                            {mHeader96, 36}, {&mHeader132, 4}, {&dropped, 4}};
    for (const Piece& piece : pieces) {
        if (mCursor.readBytes(piece.field, piece.width) != PkgCS::kXpkOk) {
            break;
        }
    }
    return mCount;
}

bool XpkBinLoader::GetOneUnitData(void* destination, std::size_t size) {
    if (mCursor.readBytes(destination, size) == PkgCS::kXpkOk) {
        return true;
    }
    ReportBadFile("the current table", "cut short before its last record");
    return false;
}

void XpkBinLoader::resetData() {
    mBuffer.reset();
    mCursor = PkgCS::XpkReadBuf(nullptr, 0);
    ClearHeader();
}

void XpkBinLoader::ClearHeader() {
    mHeader0 = mHeader4 = mHeader8 = mCount = mHeader52 = mHeader132 = 0;
    std::memset(mHeader16, 0, sizeof mHeader16);
    std::memset(mHeader56, 0, sizeof mHeader56);
    std::memset(mHeader64, 0, sizeof mHeader64);
    std::memset(mHeader96, 0, sizeof mHeader96);
}

void XpkBinLoader::ReportBadFile(const char* path, const std::string& why) {
    ubxLog("XpkBinLoader: table file %s is %s", path == nullptr ? "(none)" : path, why.c_str());
    // The loader also works while no configuration centre exists; then only the log tells of the
    // bad file.
    if (ConfigCenter::self != nullptr) {
        ConfigCenter::self->SetUnusable();
    }
}

}  // namespace VeyGame

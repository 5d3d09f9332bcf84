#include "XpkBinLoader.h"

#include <algorithm>
#include <cstring>

#include "ConfigCenter.h"
#include "Core/FileStream.h"
#include "ubxDebug.h"

namespace VeyGame {

// Records are copied as their bytes stand; the tables are little-endian.
static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__,
              "table records are read as little-endian memory images");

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
    const unsigned long size = file.GetSize();
    if (size > 0) {
        mBuffer.reset(new char[size]);
        if (!file.Read(mBuffer.get(), size)) {
            mBuffer.reset();
            return "unreadable";
        }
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

void XpkBinLoader::ReportBadFile(const char* path, const char* why) {
    ubxLog("XpkBinLoader: table file %s is %s", path == nullptr ? "(none)" : path, why);
    if (ConfigCenter::self != nullptr) {
        ConfigCenter::self->SetUnusable();
    }
}

}  // namespace VeyGame

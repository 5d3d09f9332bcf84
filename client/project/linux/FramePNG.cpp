#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <string>
#include <vector>

#include <png.h>
#include <sys/resource.h>
#include <unistd.h>

#include "AppDelegate.h"
#include "FramePNGWriter.h"

namespace {

// The worker's nice value (the frames run at 0): about a tenth of a core beside a busy thread.
constexpr int kWorkerNice = 10;

struct PngWriteState {
    FILE* file;
    png_structp png;
    png_infop info;
};

// libpng's default error handler aborts; jump back and report failure instead.
void PngError(png_structp png, png_const_charp) { longjmp(png_jmpbuf(png), 1); }
void PngWarning(png_structp, png_const_charp) {}

// Kept apart from the caller's locals so that longjmp leaves nothing the caller still needs.
// row holds width pixels; it belongs to the caller because longjmp must not skip a destructor.
bool WriteRows(PngWriteState& state, const FrameRowSource& source, int32_t width, int32_t height, uint8_t* row) {
    if (setjmp(png_jmpbuf(state.png))) return false;
    png_init_io(state.png, state.file);
    png_set_IHDR(state.png, state.info, png_uint_32(width), png_uint_32(height), 8, PNG_COLOR_TYPE_RGB_ALPHA,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(state.png, state.info);
    // A screen shows the frame's colours only: the alpha the blending left in the framebuffer would
    // let a picture viewer show what the window never does, so every pixel is written opaque.
    const size_t rowBytes = size_t(width) * 4;
    for (int32_t y = 0; y < height; ++y) {
        const uint8_t* from = source(y);
        if (!from) return false;
        std::copy(from, from + rowBytes, row);
        for (size_t a = 3; a < rowBytes; a += 4) row[a] = 0xFF;
        png_write_row(state.png, row);
    }
    png_write_end(state.png, state.info);
    return true;
}

}  // namespace

bool WriteFramePNG(const std::string& path, const uint8_t* rgba, int32_t width, int32_t height) {
    if (!rgba) return false;
    const size_t rowBytes = size_t(width) * 4;
    return WriteFramePNG(path, width, height, [rgba, rowBytes](int32_t y) { return rgba + size_t(y) * rowBytes; });
}

bool WriteFramePNG(const std::string& path, int32_t width, int32_t height, const FrameRowSource& source) {
    if (!source || width <= 0 || height <= 0) return false;
    PngWriteState state = {nullptr, nullptr, nullptr};
    state.file = std::fopen(path.c_str(), "wb");
    if (!state.file) return false;
    state.png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, PngError, PngWarning);
    if (state.png) state.info = png_create_info_struct(state.png);
    std::vector<uint8_t> row(size_t(width) * 4);
    const bool ok = state.png && state.info && WriteRows(state, source, width, height, row.data());
    png_destroy_write_struct(state.png ? &state.png : nullptr, state.info ? &state.info : nullptr);
    const bool closed = std::fclose(state.file) == 0;
    // A picture cut short is not left behind as if it were the frame.
    if (!ok || !closed) std::remove(path.c_str());
    return ok && closed;
}

namespace {

// A packed row's codes: up to kMostLiteral bytes as they are follow a code below kRunCode (their
// count less one); a code from kRunCode on stands for that code's count less kRunCode less one of
// zeros, up to kMostRun.
constexpr uint8_t kRunCode = 128;
constexpr size_t kMostLiteral = 128;
constexpr size_t kMostRun = 128;
constexpr size_t kChunkBytes = 64 * 1024;

}  // namespace

FramePNGWriter::Rows::Rows(int32_t width)
    : mRowBytes(size_t(std::max(width, 0)) * 3), mPrevious(mRowBytes, 0), mRow(mRowBytes) {}

void FramePNGWriter::Rows::Put(const uint8_t* bytes, size_t count) {
    while (count > 0) {
        if (mChunks.empty() || mChunks.back().size() == kChunkBytes) {
            mChunks.emplace_back();
            mChunks.back().reserve(kChunkBytes);
        }
        std::vector<uint8_t>& chunk = mChunks.back();
        const size_t room = std::min(count, kChunkBytes - chunk.size());
        chunk.insert(chunk.end(), bytes, bytes + room);
        bytes += room;
        count -= room;
    }
}

void FramePNGWriter::Rows::Append(const uint8_t* rgba) {
    // The difference to the row above, and that row's colours for the next.
    for (size_t x = 0, from = 0; x < mRowBytes; x += 3, from += 4) {
        for (size_t c = 0; c < 3; ++c) {
            const uint8_t colour = rgba[from + c];
            mRow[x + c] = uint8_t(colour - mPrevious[x + c]);
            mPrevious[x + c] = colour;
        }
    }
    const uint8_t* d = mRow.data();
    const size_t n = mRowBytes;
    for (size_t i = 0; i < n;) {
        size_t j = i;
        if (d[i] == 0) {
            while (j < n && d[j] == 0 && j - i < kMostRun) ++j;
            const uint8_t code = uint8_t(kRunCode + (j - i - 1));
            Put(&code, 1);
        } else {
            // A single zero stays among the bytes kept: a run costs a code as a byte does.
            while (j < n && j - i < kMostLiteral && !(d[j] == 0 && j + 1 < n && d[j + 1] == 0)) ++j;
            const uint8_t code = uint8_t(j - i - 1);
            Put(&code, 1);
            Put(d + i, j - i);
        }
        i = j;
    }
    ++mCount;
}

size_t FramePNGWriter::Rows::Bytes() const {
    size_t bytes = 0;
    for (const std::vector<uint8_t>& chunk : mChunks) bytes += chunk.size();
    return bytes;
}

bool FramePNGWriter::Rows::Reader::Next(uint8_t* rgb) {
    if (mRow >= mRows.mCount) return false;
    const auto next = [this]() -> int {
        while (mChunk < mRows.mChunks.size() && mAt == mRows.mChunks[mChunk].size()) {
            ++mChunk;
            mAt = 0;
        }
        return mChunk < mRows.mChunks.size() ? mRows.mChunks[mChunk][mAt++] : -1;
    };
    for (size_t i = 0; i < mRows.mRowBytes;) {
        const int code = next();
        if (code < 0) return false;
        if (code >= kRunCode) {
            // Zeros: the row above's colours stand.
            i += size_t(code - kRunCode) + 1;
            continue;
        }
        for (int k = 0; k <= code && i < mRows.mRowBytes; ++k, ++i) {
            const int byte = next();
            if (byte < 0) return false;
            rgb[i] = uint8_t(rgb[i] + byte);
        }
    }
    ++mRow;
    return true;
}

FramePNGWriter::~FramePNGWriter() {
    {
        std::lock_guard<std::mutex> lock(mMutex);
        mStopping = true;
    }
    mChanged.notify_all();
    if (mWorker.joinable()) mWorker.join();
}

void FramePNGWriter::Write(std::string path, int32_t width, int32_t height, Rows rows) {
    std::unique_lock<std::mutex> lock(mMutex);
    // Started at the first picture: a run that takes none has no worker.
    if (!mWorker.joinable()) mWorker = std::thread(&FramePNGWriter::Work, this);
    mChanged.wait(lock, [this] { return mWaiting.size() < kMostWaiting; });
    mWaiting.push_back(Picture{std::move(path), width, height, std::move(rows)});
    mChanged.notify_all();
}

std::vector<std::string> FramePNGWriter::Finish() {
    std::unique_lock<std::mutex> lock(mMutex);
    mChanged.wait(lock, [this] { return mWaiting.empty() && !mWriting; });
    std::vector<std::string> failed;
    failed.swap(mFailed);
    return failed;
}

std::vector<std::string> FramePNGWriter::TakeFailed() {
    std::lock_guard<std::mutex> lock(mMutex);
    std::vector<std::string> failed;
    failed.swap(mFailed);
    return failed;
}

bool FramePNGWriter::WritePicture(const Picture& picture) {
    const size_t width = size_t(std::max(picture.width, 0));
    if (picture.rows.Width() != picture.width || picture.rows.Count() < picture.height) return false;
    std::vector<uint8_t> rgb(width * 3, 0);
    std::vector<uint8_t> rgba(width * 4, 0xFF);
    Rows::Reader reader(picture.rows);
    // The source is asked for its rows in order, once each.
    return WriteFramePNG(picture.path, picture.width, picture.height, [&](int32_t) -> const uint8_t* {
        if (!reader.Next(rgb.data())) return nullptr;
        for (size_t x = 0; x < width; ++x) std::copy(&rgb[x * 3], &rgb[x * 3] + 3, &rgba[x * 4]);
        return rgba.data();
    });
}

void FramePNGWriter::Work() {
    // A lower priority than the frames': on a single core they go first and the picture mostly
    // takes the time they leave, yet it is never starved while a run waits for it (as it would be
    // at idle priority on a machine kept busy by other programs).
    setpriority(PRIO_PROCESS, id_t(gettid()), kWorkerNice);
    std::unique_lock<std::mutex> lock(mMutex);
    for (;;) {
        mChanged.wait(lock, [this] { return mStopping || !mWaiting.empty(); });
        if (mWaiting.empty()) return;
        Picture picture = std::move(mWaiting.front());
        mWaiting.pop_front();
        mWriting = true;
        // Room for one more: a caller waiting to hand one over goes on while this one is written.
        mChanged.notify_all();
        lock.unlock();
        const bool written = WritePicture(picture);
        picture.rows = Rows(0);
        lock.lock();
        if (!written) mFailed.push_back(picture.path);
        mWriting = false;
        mChanged.notify_all();
    }
}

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

FramePNGWriter::~FramePNGWriter() {
    {
        std::lock_guard<std::mutex> lock(mMutex);
        mStopping = true;
    }
    mChanged.notify_all();
    if (mWorker.joinable()) mWorker.join();
}

void FramePNGWriter::Write(std::string path, int32_t width, int32_t height, std::vector<uint8_t> rgb) {
    std::unique_lock<std::mutex> lock(mMutex);
    // Started at the first picture: a run that takes none has no worker.
    if (!mWorker.joinable()) mWorker = std::thread(&FramePNGWriter::Work, this);
    mChanged.wait(lock, [this] { return mWaiting.size() < kMostWaiting; });
    mWaiting.push_back(Picture{std::move(path), width, height, std::move(rgb)});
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
    if (picture.rgb.size() < width * 3 * size_t(std::max(picture.height, 0))) return false;
    std::vector<uint8_t> rgba(width * 4, 0xFF);
    return WriteFramePNG(picture.path, picture.width, picture.height, [&picture, &rgba, width](int32_t y) {
        const uint8_t* from = picture.rgb.data() + size_t(y) * width * 3;
        for (size_t x = 0; x < width; ++x, from += 3) std::copy(from, from + 3, &rgba[x * 4]);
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
        picture.rgb = std::vector<uint8_t>();
        lock.lock();
        if (!written) mFailed.push_back(picture.path);
        mWriting = false;
        mChanged.notify_all();
    }
}

#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// Writes frames' pictures as PNG files on a worker thread, in the order they are handed over, so
// that the frame that takes a picture only copies its pixels: encoding a full frame takes longer
// than a frame. The worker runs at a lower priority than the frames. A picture waits as its colours
// only (3 bytes a pixel: every pixel is written opaque), and at most kMostWaiting wait besides the
// one being written; a caller handing over one more waits for the oldest, so a run of pictures holds
// at most two frames' colours. A file is whole once Finish returns; the writer finishes what waits
// when it goes.
class FramePNGWriter {
public:
    static constexpr size_t kMostWaiting = 1;

    FramePNGWriter() = default;
    ~FramePNGWriter();
    FramePNGWriter(const FramePNGWriter&) = delete;
    FramePNGWriter& operator=(const FramePNGWriter&) = delete;

    // Hands over width x height RGB rows (top row first) to be written to path as WriteFramePNG
    // writes them.
    void Write(std::string path, int32_t width, int32_t height, std::vector<uint8_t> rgb);
    // Waits until every picture handed over is written; the paths of those that could not be (no
    // file is left at them), not told before.
    std::vector<std::string> Finish();
    // The same without waiting: the pictures that failed so far.
    std::vector<std::string> TakeFailed();

private:
    struct Picture {
        std::string path;
        int32_t width = 0;
        int32_t height = 0;
        std::vector<uint8_t> rgb;
    };
    void Work();
    // False when the picture's colours are short of its size or the file cannot be written.
    static bool WritePicture(const Picture& picture);

    std::mutex mMutex;
    std::condition_variable mChanged;
    std::deque<Picture> mWaiting;
    // A picture taken off mWaiting and not yet written.
    bool mWriting = false;
    bool mStopping = false;
    std::vector<std::string> mFailed;
    std::thread mWorker;
};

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
// only (every pixel is written opaque), packed (Rows), and at most kMostWaiting wait besides the one
// being written; a caller handing over one more waits for the oldest, so a run of pictures holds at
// most two frames' colours. A file is whole once Finish returns; the writer finishes what waits when
// it goes.
class FramePNGWriter {
public:
    static constexpr size_t kMostWaiting = 1;

    // A picture's colours as they wait, taken a row at a time: each row is kept as its difference
    // to the row above, whose runs of zeros (where the picture is flat down the screen) are counted
    // instead of kept, and the rest as it is. A frame of the game holds a seventh to a half of its
    // 3 bytes a pixel so; packing a 640 x 960 frame takes about 4 ms, 3 more than copying it.
    class Rows {
    public:
        explicit Rows(int32_t width);
        // Appends the next row down: width pixels of 4 bytes (red, green, blue, alpha: the alpha
        // is not kept).
        void Append(const uint8_t* rgba);
        int32_t Count() const { return mCount; }
        int32_t Width() const { return int32_t(mRowBytes / 3); }
        // The bytes the packed rows hold.
        size_t Bytes() const;
        // Unpacks the rows in their order: each call writes the next one's width x 3 colours over
        // rgb, which must hold the row before (zeros before the first). False past the last row.
        class Reader {
        public:
            explicit Reader(const Rows& rows) : mRows(rows) {}
            bool Next(uint8_t* rgb);

        private:
            const Rows& mRows;
            int32_t mRow = 0;
            size_t mChunk = 0;
            size_t mAt = 0;
        };

    private:
        void Put(const uint8_t* bytes, size_t count);
        size_t mRowBytes;
        int32_t mCount = 0;
        std::vector<uint8_t> mPrevious;  // the colours of the row above
        std::vector<uint8_t> mRow;       // the row being packed
        // Chunks of a fixed size, so that the packed rows grow without a copy of what they hold.
        std::vector<std::vector<uint8_t>> mChunks;
    };

    FramePNGWriter() = default;
    ~FramePNGWriter();
    FramePNGWriter(const FramePNGWriter&) = delete;
    FramePNGWriter& operator=(const FramePNGWriter&) = delete;

    // Hands over width x height packed rows (top row first) to be written to path as WriteFramePNG
    // writes them.
    void Write(std::string path, int32_t width, int32_t height, Rows rows);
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
        Rows rows{0};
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

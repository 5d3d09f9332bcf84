/*
 * Checks the line functions of ZoStream through a small stream kept in memory. ReadLine and
 * WriteLine are built on the virtual Read and Write, so the test class supplies those and the base
 * class does the rest. Counting the writes shows how the bytes were handed over, not just which
 * bytes arrived.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ZoStream.h"

namespace {

// A stream over a byte string that counts its writes.
class MemoryStream : public ZoStream {
public:
    explicit MemoryStream(std::string bytes = std::string()) : mBytes(std::move(bytes)) {}

    using ZoStream::Read;
    using ZoStream::Write;
    unsigned long Read(void* buffer, unsigned long count) override {
        // The count is cut to the bytes left, so a read at the end returns 0, which ReadLine takes
        // as the end of the line.
        unsigned long left = static_cast<unsigned long>(mBytes.size() - mPosition);
        if (count > left) count = left;
        mBytes.copy(static_cast<char*>(buffer), count, mPosition);
        mPosition += count;
        return count;
    }
    unsigned long Write(void* data, unsigned long count) override {
        mBytes.append(static_cast<const char*>(data), count);
        ++mWrites;
        return count;
    }
    unsigned long Skip(unsigned long count) override {
        mPosition += count;
        return 0;
    }

    std::string mBytes;
    size_t mPosition = 0;
    int mWrites = 0;
};

TEST(ZoStream, ReadLineStopsAtLineFeedZeroOrEnd) {
    struct Step {
        std::string line;
        int ending;
    };
    struct Case {
        std::string bytes;
        std::vector<Step> steps;
    };
    // A zero byte and the end of the data both return 0. The explicit length 6 keeps the zero
    // inside the string; without it the text would stop at "ab".
    const Case cases[] = {
        // The carriage return stays in the line.
        {"ab\r\ncd", {{"ab\r", 10}, {"cd", 0}, {"", 0}}},
        {std::string("ab\0cd\n", 6), {{"ab", 0}, {"cd", 10}, {"", 0}}},
        {"\n\nx", {{"", 10}, {"", 10}, {"x", 0}}},
        {"", {{"", 0}}},
    };
    for (const Case& c : cases) {
        MemoryStream stream(c.bytes);
        // Old text in the line shows that ReadLine clears it first.
        std::string line = "stale";
        for (const Step& step : c.steps) {
            EXPECT_EQ(stream.ReadLine(line), step.ending);
            EXPECT_EQ(line, step.line);
        }
    }
}

TEST(ZoStream, WriteLineAddsOneLineFeedInOneWrite) {
    MemoryStream stream;
    stream.WriteLine("key=1");
    stream.WriteLine("");
    EXPECT_EQ(stream.mBytes, "key=1\n\n");
    EXPECT_EQ(stream.mWrites, 2);
}

}  // namespace

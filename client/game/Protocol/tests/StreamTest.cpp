// Cutting packages out of the byte stream.
#include <cstring>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "CSPKGStream.h"
#include "ProtocolTestSupport.h"

using namespace PkgCS;
using namespace PkgCSTest;

namespace {

Bytes packageWithOpenId(const std::string& openId, std::uint32_t sequence) {
    auto pkg = std::make_unique<CSPKG>();
    pkg->construct();
    pkg->head.command = 1;
    pkg->head.sequence = sequence;
    std::strcpy(pkg->head.openId, openId.c_str());
    pkg->body.construct(1);
    return pack(*pkg, 0);
}

// Feeds the stream in pieces of `step` bytes and collects every package that comes out.
std::vector<Bytes> feed(CSPKGStream& stream, const Bytes& bytes, std::size_t step, CSPKGStream::Status* last) {
    std::vector<Bytes> out;
    *last = CSPKGStream::Status::NeedMore;
    for (std::size_t at = 0; at < bytes.size();) {
        const std::size_t n = std::min(step, bytes.size() - at);
        at += stream.append(reinterpret_cast<const char*>(bytes.data()) + at, n);
        const char* pkg;
        std::size_t len;
        while ((*last = stream.next(&pkg, &len)) == CSPKGStream::Status::Package) {
            out.emplace_back(pkg, pkg + len);
        }
        if (*last == CSPKGStream::Status::BadLength) {
            break;
        }
    }
    return out;
}

}  // namespace

TEST(Stream, SplitsFragmentedAndCoalescedReads) {
    const Bytes a = packageWithOpenId("a", 1);
    const Bytes b = packageWithOpenId(std::string(40, 'b'), 2);
    const Bytes c = packageWithOpenId("", 3);
    const Bytes all = cat({a, b, c});
    for (std::size_t step : {std::size_t{1}, std::size_t{3}, std::size_t{29}, all.size()}) {
        CSPKGStream stream;
        CSPKGStream::Status last;
        const std::vector<Bytes> out = feed(stream, all, step, &last);
        ASSERT_EQ(3u, out.size()) << step;
        EXPECT_EQ(a, out[0]);
        EXPECT_EQ(b, out[1]);
        EXPECT_EQ(c, out[2]);
        EXPECT_EQ(CSPKGStream::Status::NeedMore, last);
        EXPECT_EQ(0u, stream.buffered());
    }
}

TEST(Stream, KeepsAPartialPackageAcrossAReadThatFillsTheBuffer) {
    const Bytes a = packageWithOpenId(std::string(20, 'a'), 1);  // 54 bytes
    const Bytes b = packageWithOpenId(std::string(30, 'b'), 2);  // 64 bytes: exactly the buffer
    CSPKGStream stream(64);
    CSPKGStream::Status last;
    const std::vector<Bytes> out = feed(stream, cat({a, b, a}), 50, &last);
    ASSERT_EQ(3u, out.size());
    EXPECT_EQ(b, out[1]);
    EXPECT_EQ(a, out[2]);
}

TEST(Stream, RefusesLengthsNoPackageCanHave) {
    struct Case {
        const char* name;
        std::uint32_t length;
    };
    const Case cases[] = {{"zero", 0}, {"shorter than a head", 25}, {"above the bound", 1000001}, {"huge", 0xFFFFFFFF}};
    for (const Case& c : cases) {
        CSPKGStream stream(1000000);
        CSPKGStream::Status last;
        const std::vector<Bytes> out =
            feed(stream, cat({packageWithOpenId("x", 1), u32(c.length), Bytes(40, 0)}), 7, &last);
        EXPECT_EQ(1u, out.size()) << c.name;
        EXPECT_EQ(CSPKGStream::Status::BadLength, last) << c.name;
        const char* pkg;
        std::size_t len;
        EXPECT_EQ(CSPKGStream::Status::BadLength, stream.next(&pkg, &len)) << "stays broken: " << c.name;
        stream.reset();
        EXPECT_EQ(CSPKGStream::Status::NeedMore, stream.next(&pkg, &len)) << c.name;
    }
}

TEST(Stream, PeekAcceptsTheBoundsExactly) {
    std::uint32_t len = 0;
    Bytes smallest = cat({u32(CSPKGStream::kMinPackageLength), Bytes(CSPKGStream::kMinPackageLength - 4, 0)});
    EXPECT_EQ(CSPKGStream::Status::Package,
              CSPKGStream::peek(reinterpret_cast<const char*>(smallest.data()), smallest.size(), 100, &len));
    EXPECT_EQ(CSPKGStream::kMinPackageLength, len);
    Bytes largest = cat({u32(100), Bytes(96, 0)});
    EXPECT_EQ(CSPKGStream::Status::Package,
              CSPKGStream::peek(reinterpret_cast<const char*>(largest.data()), largest.size(), 100, &len));
    EXPECT_EQ(CSPKGStream::Status::NeedMore,
              CSPKGStream::peek(reinterpret_cast<const char*>(largest.data()), 99, 100, &len));
    EXPECT_EQ(CSPKGStream::Status::NeedMore,
              CSPKGStream::peek(reinterpret_cast<const char*>(largest.data()), 3, 100, &len));
    EXPECT_GE(CSPKGStream::kDefaultMaxPackageLength, CSPKG::kMaxPackedSize);
}

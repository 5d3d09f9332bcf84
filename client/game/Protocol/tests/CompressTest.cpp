// Command 161: one package inside one LZ4 block.
#include <cstring>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "CSCompress.h"
#include "CSPKG.h"
#include "ProtocolTestSupport.h"

using namespace PkgCS;
using namespace PkgCSTest;

namespace {

std::unique_ptr<CSCompressedNtf> compressed() {
    auto ntf = std::make_unique<CSCompressedNtf>();
    ntf->construct();
    return ntf;
}

Bytes decompress(const CSCompressedNtf& ntf, int* ret, std::size_t capacity = kCompressedPackageLimit) {
    // The buffer has the full capacity, and the result is cut down to the bytes reported as used.
    // A smaller capacity lets a test provoke an output that does not fit.
    std::vector<char> out(capacity);
    std::size_t used = 0;
    *ret = decompressPackage(ntf, out.data(), out.size(), &used);
    return Bytes(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(used));
}

}  // namespace

TEST(Compress, PackageRoundTripsThroughCommand161) {
    auto inner = std::make_unique<CSPKG>();
    inner->construct();
    inner->head.command = 151;
    inner->head.protocolVersion = kProtocolVersion;
    // The body is constructed for the same command the head names, since that number decides which
    // record the body holds.
    inner->body.construct(151);
    // The repeated words give LZ4 matches to encode, so this round trip covers more than plain
    // literals.
    std::strcpy(inner->body.CSGMCmdReq.command, "addgold 1000 addgold 1000 addgold 1000");
    const Bytes packed = pack(*inner, 0);

    // The request is compressed into a 161 record, which itself travels as a package.
    auto outer = std::make_unique<CSPKG>();
    outer->construct();
    outer->head.command = 161;
    outer->body.construct(161);
    ASSERT_EQ(
        0, compressPackage(reinterpret_cast<const char*>(packed.data()), packed.size(), outer->body.CSCompressedNtf));
    EXPECT_GT(outer->body.CSCompressedNtf.compressedLength, 0);
    const Bytes wire = pack(*outer, 0);

    auto received = std::make_unique<CSPKG>();
    received->construct();
    // The receiving package was constructed without a command, so unpack has to learn from the
    // wire that the body is a 161 record.
    ASSERT_EQ(0, unpack(*received, wire, 0));
    int ret;
    const Bytes unpacked = decompress(received->body.CSCompressedNtf, &ret);
    ASSERT_EQ(0, ret);
    EXPECT_EQ(packed, unpacked);
}

TEST(Compress, DecodesAHandMadeLiteralOnlyBlock) {
    const Bytes heartbeat = goldenVector("heartbeat.hex");
    ASSERT_EQ(37u, heartbeat.size());
    // One sequence of literals only: token 0xF0 (15 literals or more, no match), one more length
    // byte (15 + 22 = 37), then the 37 bytes as they are.
    const Bytes block = cat({u8(0xF0), u8(22), heartbeat});
    auto ntf = compressed();
    // The length is set by hand because copying the bytes does not set it. It counts the
    // compressed side: 1 + 1 + 37 = 39 bytes.
    ntf->compressedLength = static_cast<std::int32_t>(block.size());
    std::memcpy(ntf->compressedData, block.data(), block.size());
    int ret;
    EXPECT_EQ(heartbeat, decompress(*ntf, &ret));
    EXPECT_EQ(0, ret);

    auto pkg = std::make_unique<CSPKG>();
    pkg->construct();
    ASSERT_EQ(0, unpack(*pkg, heartbeat, 0));
    EXPECT_EQ(1u, pkg->head.command);
}

TEST(Compress, RefusesBadBlocks) {
    struct Case {
        const char* name;
        Bytes block;
        std::int32_t length;
        std::size_t capacity;
        int expected;
    };
    const Bytes heartbeat = goldenVector("heartbeat.hex");
    const Bytes literal = cat({u8(0xF0), u8(22), heartbeat});
    // The token 0x50 promises five literals but only two follow. A capacity of 36 is one byte less
    // than the 37 the good block needs. The last two rows reuse that good block with a wrong
    // length, so only the length can cause the error, and each bad length has its own code.
    const Case cases[] = {
        {"empty block", {}, 0, kCompressedPackageLimit, kXpkErrDecompress},
        {"literals beyond the block", {0x50, 'a', 'b'}, 3, kCompressedPackageLimit, kXpkErrDecompress},
        {"output does not fit", literal, static_cast<std::int32_t>(literal.size()), 36, kXpkErrDecompress},
        {"negative length", literal, -1, kCompressedPackageLimit, kXpkErrNegativeCount},
        {"length above the bound", literal, 40961, kCompressedPackageLimit, kXpkErrCountTooLarge},
    };
    for (const Case& c : cases) {
        auto ntf = compressed();
        // An empty vector may return a null pointer, which memcpy must not be given even for zero
        // bytes.
        if (!c.block.empty()) {
            std::memcpy(ntf->compressedData, c.block.data(), c.block.size());
        }
        ntf->compressedLength = c.length;
        int ret;
        decompress(*ntf, &ret, c.capacity);
        EXPECT_EQ(c.expected, ret) << c.name;
    }
}

TEST(Compress, RefusesPackagesAboveTheBound) {
    auto ntf = compressed();
    // Equal letters would compress to very little, so this refusal comes from the input size
    // alone. One byte less is accepted.
    const std::vector<char> big(kCompressedPackageLimit + 1, 'a');
    EXPECT_EQ(kXpkErrCompress, compressPackage(big.data(), big.size(), *ntf));
    EXPECT_EQ(0, ntf->compressedLength);
    EXPECT_EQ(0, compressPackage(big.data(), kCompressedPackageLimit, *ntf));
    EXPECT_GT(ntf->compressedLength, 0);

    // Incompressible bytes of the full bound do not fit the block once LZ4's overhead is added.
    std::vector<char> noise(kCompressedPackageLimit);
    // A fixed start value gives the same noise on every run. The top byte is taken because the low
    // bits of such a generator repeat after short cycles, which LZ4 could exploit.
    std::uint32_t x = 12345;
    for (char& c : noise) {
        x = x * 1664525u + 1013904223u;
        c = static_cast<char>(x >> 24);
    }
    EXPECT_EQ(kXpkErrCompress, compressPackage(noise.data(), noise.size(), *ntf));
    // The successful call above left a positive length, so the 0 here shows that a failed
    // compression clears it and no stale block can be sent.
    EXPECT_EQ(0, ntf->compressedLength);
}

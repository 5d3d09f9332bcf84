// The whole command table: every described command packs and unpacks at its largest.
#include <cstring>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "CSPKG.h"
#include "ProtocolSamples.h"
#include "ProtocolTestSupport.h"

using namespace PkgCS;
using namespace PkgCSTest;

namespace {

// A package whose body is the command's record filled to its bounds.
std::unique_ptr<CSPKG> samplePackage(std::uint32_t command, std::uint32_t seed) {
    auto pkg = std::make_unique<CSPKG>();
    std::memset(static_cast<void*>(pkg.get()), 0, sizeof *pkg);
    pkg->construct();
    pkg->head.command = command;
    pkg->head.protocolVersion = kProtocolVersion;
    pkg->head.sequence = seed;
    sampleFill(pkg->body, command, seed);
    return pkg;
}

}  // namespace

TEST(CommandTable, EveryCommandRoundTripsAtItsLargest) {
    std::vector<char> block(kSessionBodyBufferSize);
    std::vector<char> again(kSessionBodyBufferSize);
    std::size_t described = 0;
    for (std::size_t i = 0; i < kCSPKGBodyCommandCount; ++i) {
        const CSPKGBodyCommand& c = kCSPKGBodyCommands[i];
        if (!c.described) {
            continue;
        }
        ++described;
        SCOPED_TRACE(testing::Message() << "command " << c.command << " " << c.record);
        auto sent = samplePackage(c.command, c.command);
        unsigned long packed = 0;
        ASSERT_EQ(kXpkOk, sent->pack(block.data(), block.size(), &packed, 0));
        EXPECT_LE(packed, CSPKG::kMaxPackedSize);
        // An empty head is 26 bytes; the sample head carries no open id.
        EXPECT_LE(packed - 26, CSPKGBody::kMaxPackedSize);

        // Unpack over stale bytes: nothing of them may survive into the repacked package.
        auto received = std::make_unique<CSPKG>();
        std::memset(static_cast<void*>(received.get()), 0xA5, sizeof *received);
        unsigned long read = 0;
        ASSERT_EQ(kXpkOk, received->unpack(block.data(), packed, &read, 0));
        EXPECT_EQ(packed, read);
        EXPECT_EQ(c.command, received->head.command);

        unsigned long repacked = 0;
        ASSERT_EQ(kXpkOk, received->pack(again.data(), again.size(), &repacked, 0));
        ASSERT_EQ(packed, repacked);
        EXPECT_EQ(0, std::memcmp(block.data(), again.data(), packed));

        // One byte short anywhere in the body is a short read, never a success.
        if (packed > 26) {
            auto truncated = std::make_unique<CSPKG>();
            EXPECT_EQ(kXpkErrShortRead, truncated->unpack(block.data(), packed - 1, &read, 0));
        }
    }
    EXPECT_GT(described, 80u);
}

TEST(CommandTable, EveryCommandCarriesItsRecord) {
    for (std::size_t i = 0; i < kCSPKGBodyCommandCount; ++i) {
        const CSPKGBodyCommand& c = kCSPKGBodyCommands[i];
        EXPECT_TRUE(c.described) << c.command << " " << c.record << " still travels as a head alone";
    }
}

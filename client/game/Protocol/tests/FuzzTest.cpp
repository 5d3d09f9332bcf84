// Bounded random-input run of every decoder that meets received bytes: whole packages, the body of
// every command, the gateway header, the stream splitter and kCmdCompressedNtf. Inputs are random blocks
// and mutations of valid packages; a decode must never crash or read past its block (the sanitizer
// build checks that), must return 0 or a codec error, and what decodes must pack again the same way.
// VEYGAME_FUZZ_ITERATIONS raises the number of rounds for longer runs.
#include <cstdlib>
#include <cstring>
#include <memory>
#include <random>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "CSCompress.h"
#include "CSPKG.h"
#include "CSPKGStream.h"
#include "ProtocolTestSupport.h"
#include "TPDUHead.h"

using namespace PkgCS;
using namespace PkgCSTest;

namespace {

std::size_t iterations() {
    const char* text = std::getenv("VEYGAME_FUZZ_ITERATIONS");
    return text != nullptr ? static_cast<std::size_t>(std::strtoul(text, nullptr, 10)) : 20000;
}

// What an unpack at the current version may answer. "No space" and "null pointer" belong to pack, and
// a version error cannot come from the current version (the generator refuses nested cut-offs below
// a base), so neither is accepted here.
const std::set<int> kCodes = {kXpkOk,           kXpkErrShortRead,     kXpkErrStringTooLong, kXpkErrStringEmpty,
                              kXpkErrStringEnd, kXpkErrNegativeCount, kXpkErrCountTooLarge};

// The gateway header adds its own version check.
const std::set<int> kGatewayCodes = {
    kXpkOk,           kXpkErrShortRead,     kXpkErrStringTooLong, kXpkErrStringEmpty,
    kXpkErrStringEnd, kXpkErrNegativeCount, kXpkErrCountTooLarge, kXpkErrGatewayVersion};

class Decoders {
public:
    Decoders()
        : pkg_(new CSPKG), again_(new CSPKG), block_(CSPKG::kMaxPackedSize + 64), out_(kCompressedPackageLimit) {}

    void run(const Bytes& input, std::uint32_t command) {
        // An empty input still comes as a block, not as a null pointer.
        const char* data = input.empty() ? "" : reinterpret_cast<const char*>(input.data());
        wholePackage(data, input.size());
        body(data, input.size(), command);
        gateway(data, input.size());
        stream(data, input.size());
    }

private:
    void wholePackage(const char* data, std::size_t size) {
        pkg_->construct();
        unsigned long used = 0;
        const int ret = pkg_->unpack(data, size, &used, 0);
        ASSERT_TRUE(kCodes.count(ret)) << ret;
        ASSERT_LE(used, size);
        if (ret != kXpkOk) {
            return;
        }
        // What decodes packs again, and that form is stable.
        unsigned long first = 0;
        ASSERT_EQ(0, pkg_->pack(block_.data(), block_.size(), &first, 0));
        again_->construct();
        ASSERT_EQ(0, again_->unpack(block_.data(), first, nullptr, 0));
        std::vector<char> second(first);
        unsigned long secondSize = 0;
        ASSERT_EQ(0, again_->pack(second.data(), second.size(), &secondSize, 0));
        ASSERT_EQ(first, secondSize);
        ASSERT_EQ(0, std::memcmp(block_.data(), second.data(), first));

        if (pkg_->head.command == 161) {
            std::size_t n = 0;
            const int r = decompressPackage(pkg_->body.CSCompressedNtf, out_.data(), out_.size(), &n);
            ASSERT_TRUE(r == kXpkOk || r == kXpkErrDecompress) << r;
        }
    }

    void body(const char* data, std::size_t size, std::uint32_t command) {
        pkg_->body.construct(command);
        unsigned long used = 0;
        const int ret = pkg_->body.unpack(command, data, size, &used, 0);
        ASSERT_TRUE(kCodes.count(ret)) << command << ": " << ret;
        ASSERT_LE(used, size);
    }

    void gateway(const char* data, std::size_t size) {
        vxmapi_zo::TPDUHead head;
        head.construct();
        unsigned long used = 0;
        const int ret = head.unpack(data, size, &used, 0);
        ASSERT_TRUE(kGatewayCodes.count(ret)) << ret;
        ASSERT_LE(used, size);
    }

    void stream(const char* data, std::size_t size) {
        CSPKGStream s(4096);
        std::size_t at = 0;
        while (at < size) {
            const std::size_t taken = s.append(data + at, std::min<std::size_t>(size - at, 97));
            at += taken;
            const char* pkg;
            std::size_t len;
            CSPKGStream::Status st;
            while ((st = s.next(&pkg, &len)) == CSPKGStream::Status::Package) {
                ASSERT_GE(len, CSPKGStream::kMinPackageLength);
                ASSERT_LE(len, 4096u);
            }
            if (st == CSPKGStream::Status::BadLength || taken == 0) {
                break;
            }
        }
    }

    std::unique_ptr<CSPKG> pkg_;
    std::unique_ptr<CSPKG> again_;
    std::vector<char> block_;
    std::vector<char> out_;
};

// One valid package per described command, with its body at construct defaults.
std::vector<Bytes> seeds() {
    std::vector<Bytes> out;
    auto pkg = std::make_unique<CSPKG>();
    for (std::size_t i = 0; i < kCSPKGBodyCommandCount; ++i) {
        const CSPKGBodyCommand& c = kCSPKGBodyCommands[i];
        pkg->construct();
        pkg->head.command = c.command;
        pkg->body.construct(c.command);
        int ret;
        Bytes wire = pack(*pkg, 0, &ret);
        EXPECT_EQ(0, ret) << c.command;
        out.push_back(std::move(wire));
    }
    out.push_back(goldenVector("heartbeat.hex"));
    return out;
}

}  // namespace

TEST(Fuzz, DecodersSurviveRandomAndMutatedInput) {
    std::mt19937 rng(20240601);
    Decoders decoders;
    const std::vector<Bytes> corpus = seeds();
    const std::size_t rounds = iterations();
    for (std::size_t i = 0; i < rounds; ++i) {
        Bytes input;
        if (i % 4 == 0) {
            input.resize(rng() % 512);
            for (auto& b : input) {
                b = static_cast<std::uint8_t>(rng());
            }
        } else {
            input = corpus[rng() % corpus.size()];
            const std::size_t edits = 1 + rng() % 8;
            for (std::size_t e = 0; e < edits && !input.empty(); ++e) {
                const std::size_t at = rng() % input.size();
                switch (rng() % 4) {
                    case 0:
                        input[at] = static_cast<std::uint8_t>(rng());
                        break;
                    case 1:
                        input[at] = static_cast<std::uint8_t>(rng() % 4);
                        break;  // small counts and lengths
                    case 2:
                        input.resize(at);
                        break;
                    default:
                        input.insert(input.begin() + static_cast<std::ptrdiff_t>(at), 1 + rng() % 16,
                                     static_cast<std::uint8_t>(rng() % 3));
                }
            }
        }
        const std::uint32_t command = kCSPKGBodyCommands[rng() % kCSPKGBodyCommandCount].command;
        decoders.run(input, command);
        if (::testing::Test::HasFatalFailure()) {
            FAIL() << "round " << i;
        }
    }
}

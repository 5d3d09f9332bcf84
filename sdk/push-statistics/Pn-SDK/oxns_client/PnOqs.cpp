#include "PnOqs.h"

#include <algorithm>
#include <random>

#include "ubxDebug.h"

namespace {

uint8_t RandomByte() {
    static std::random_device device;
    return static_cast<uint8_t>(static_cast<uint32_t>(device()) % 5u);
}

}  // namespace

std::vector<uint8_t> PnOqs::toFullOqsData(const std::vector<uint8_t>& body, uint8_t cmd) {
    std::vector<uint8_t> frame(kPrefixSize + body.size(), 0);
    frame[0] = 0x50;
    frame[1] = 0x0A;
    frame[2] = RandomByte();
    frame[14] = 0x01;
    frame[15] = static_cast<uint8_t>(cmd & 0x7F);
    std::copy(body.begin(), body.end(), frame.begin() + kPrefixSize);
    const uint32_t length = static_cast<uint32_t>(frame.size()) & 0xFFFFu;
    frame[6] = static_cast<uint8_t>(length >> 24);
    frame[7] = static_cast<uint8_t>(length >> 16);
    frame[8] = static_cast<uint8_t>(length >> 8);
    frame[9] = static_cast<uint8_t>(length);
    ubxLog("package Size is %u", length);
    return frame;
}

uint32_t PnOqs::announcedLength(const std::vector<uint8_t>& frame) {
    if (frame.size() < 10) return 0;
    return (uint32_t(frame[6]) << 24) | (uint32_t(frame[7]) << 16) | (uint32_t(frame[8]) << 8) | frame[9];
}

std::optional<std::vector<uint8_t>> PnOqs::fromFullOqsData(const std::vector<uint8_t>& reply) {
    const long msgLen = static_cast<long>(reply.size()) - 10;
    ubxLog("[pnpush info]msgLen's length is %ld", msgLen);
    if (msgLen <= 0) {
        ubxLog("[pnpush error]oqsData is wrong! msgLen<=0");
        return std::nullopt;
    }
    if (reply.size() < kPrefixSize) {
        ubxLog("[pnpush error]oqsData is wrong! oqsLen<=0");
        return std::nullopt;
    }
    const int code = reply[16];
    if (code != 0) {
        ubxLog("[pnpush warning!]rspCode is %d", code);
        return std::nullopt;
    }
    ubxLog("[pnpush success]rspCode is 0");
    return std::vector<uint8_t>(reply.begin() + kPrefixSize, reply.end());
}

std::optional<std::vector<uint8_t>> PnqOqs::fromFullOqsData(const std::vector<uint8_t>& reply) {
    if (reply.size() < PnOqs::kPrefixSize) return std::nullopt;
    const int code = reply[16];
    if (code != 0) {
        ubxLog("[Pnqpush warning!]rspCode is %d", code);
        return std::nullopt;
    }
    ubxLog("[Pnqpush success]rspCode is 0");
    return std::vector<uint8_t>(reply.begin() + PnOqs::kPrefixSize, reply.end());
}

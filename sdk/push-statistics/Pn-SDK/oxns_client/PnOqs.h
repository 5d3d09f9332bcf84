#pragma once

#include <cstdint>
#include <optional>
#include <vector>

// The push frame: a 10-byte head (0x50 0x0A, a random byte 0 to 4, three zeros, the frame's
// length as 32 bits of which only the low 16 are kept), a 7-byte prefix (four zeros, 0x01, the
// command's low 7 bits, 0x00 or the reply's response code) and the encoded record.
class PnOqs {
public:
    static constexpr size_t kPrefixSize = 17;
    // The largest frame whose length the 16-bit field can hold.
    static constexpr size_t kMaxFrameSize = 65535;

    // The request frame for an encoded body.
    static std::vector<uint8_t> toFullOqsData(const std::vector<uint8_t>& body, uint8_t cmd);
    // The reply's body (bytes 17 on) when the reply is at least 17 bytes and its code is 0.
    static std::optional<std::vector<uint8_t>> fromFullOqsData(const std::vector<uint8_t>& reply);

    // The length the frame's field announces (bytes 6 to 9, big-endian); needs 10 bytes.
    static uint32_t announcedLength(const std::vector<uint8_t>& frame);
};

// The platform copy: identical frames; replies opened with its own log texts and no length log.
class PnqOqs {
public:
    static std::vector<uint8_t> toFullOqsData(const std::vector<uint8_t>& body, uint8_t cmd) {
        return PnOqs::toFullOqsData(body, cmd);
    }
    // A reply shorter than 17 bytes has no body.
    static std::optional<std::vector<uint8_t>> fromFullOqsData(const std::vector<uint8_t>& reply);
};

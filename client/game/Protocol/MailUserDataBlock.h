#pragma once

#include <cstddef>
#include <cstdint>

#include "ScoreRecords.h"

namespace PkgCS {

// The user-data block of a mail: a big-endian u32 version, then a MailUserData packed at that version
// with no length of its own. The mail records carry it as userData / userDataLength.
struct MailUserDataBlock {
    // Largest block a mail carries.
    static constexpr std::size_t kMaxSize = 1024;
    // The version the client writes its blocks at.
    static constexpr unsigned int kWriteVersion = 18;

    // Packs `data` at `version` after the version word into `block` (kMaxSize bytes, owned by the
    // caller) and sets *length to the bytes used. Returns 0 or the codec error; *length is 0 then.
    static int pack(const MailUserData& data, unsigned int version, std::uint8_t* block, std::uint32_t* length);
    // Reads the payload of a received block into *data. A block of 4 bytes or less carries none; a
    // block that fails to decode leaves the payload at its defaults too, and its error is returned.
    static int unpack(const std::uint8_t* block, std::uint32_t length, MailUserData* data);
};

}  // namespace PkgCS

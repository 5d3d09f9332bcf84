/*
 * Puts a version word in front of a mail's payload and takes it off again: the word that pack
 * writes is the version at which unpack decodes the rest.
 */
#include "MailUserDataBlock.h"

#include "XpkBuf.h"
#include "XpkError.h"

namespace PkgCS {

int MailUserDataBlock::pack(const MailUserData& data, unsigned int version, std::uint8_t* block,
                            std::uint32_t* length) {
    if (block == nullptr || length == nullptr) {
        return kXpkErrNullBlock;
    }
    *length = 0;
    XpkWriteBuf head(reinterpret_cast<char*>(block), 4);
    int ret = head.writeUInt32(version);
    if (ret != kXpkOk) {
        return ret;
    }
    // Counts payload bytes only, from just after the version word, so a payload of 20 bytes gives
    // a *length of 24.
    unsigned long used = 0;
    ret = data.pack(reinterpret_cast<char*>(block) + 4, kMaxSize - 4, &used, version);
    if (ret != kXpkOk) {
        return ret;
    }
    *length = static_cast<std::uint32_t>(used + 4);
    return kXpkOk;
}

int MailUserDataBlock::unpack(const std::uint8_t* block, std::uint32_t length, MailUserData* data) {
    if (data == nullptr) {
        return kXpkErrNullBlock;
    }
    // Reset ahead of the checks, so that the early returns below also leave the payload at its
    // defaults.
    data->construct();
    // Tested before the null check on block, so a mail with no block and length 0 is an empty
    // payload and not an error.
    if (length <= 4) {
        return kXpkOk;
    }
    if (block == nullptr) {
        return kXpkErrNullBlock;
    }
    if (length > kMaxSize) {
        return kXpkErrCountTooLarge;
    }
    XpkReadBuf head(reinterpret_cast<const char*>(block), 4);
    std::uint32_t version = 0;
    int ret = head.readUInt32(&version);
    unsigned long used = 0;
    if (ret == kXpkOk) {
        ret = data->unpack(reinterpret_cast<const char*>(block) + 4, length - 4, &used, version);
    }
    if (ret != kXpkOk) {
        // A payload that does not decode is dropped; the mail itself still counts.
        data->construct();
    }
    return ret;
}

}  // namespace PkgCS

#pragma once

#include <string>

#include "BaseHttp.h"

namespace Corvane {
namespace Tally {
namespace IAP {

// A form POST to the payment server: a plain part, then an enciphered part sent as upper-case
// hexadecimal with its length. Every value is URL-encoded once, so that no value can add or
// corrupt a field; the enciphered part is then ASCII and fills whole cipher blocks.
class BasePostHttp : public BaseHttp {
public:
    using BaseHttp::BaseHttp;

    // The text before enciphering, as the last EncryptBody built it (the tests read it).
    const std::string& plainEncryptPart() const { return mEncryptPart; }

protected:
    void setHeader() override;
    // Appends the default plain part.
    void setBody() override;
    // The default enciphered part, the device fields and the cipher step.
    bool EncryptBody() override;

    std::string defaultPlainPart();
    std::string defaultEncryptPart() const;
    // Appends "&", the vendor id, the game's extra pairs and the device fields to a part.
    void extraEncBody(std::string* part) const;
    // Fills the part with "a" to whole 16-character blocks, enciphers it under cipherKey() and
    // appends "&msg_len=" and "&encrypt_msg="; an empty part adds nothing. False (nothing
    // appended) when the cipher refuses the key.
    bool encToReqBody(const std::string& part);
    // The pay key; the change-key command enciphers under another.
    virtual std::string cipherKey() const;

    // A value as it is written into a part.
    static std::string Form(const std::string& value);
    static std::string Form(const VqText& value);
    static std::string KeyTime();
    // Seconds since 1970 now, also stored as the record's Ts.
    std::string Now();
    const std::string& OfferId() const;

private:
    std::string mEncryptPart;
};

}  // namespace IAP
}  // namespace Tally
}  // namespace Corvane

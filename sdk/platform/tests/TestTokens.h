#pragma once

#include <cstdint>
#include <string>

#include "JqPlatformRecords.h"

// A token of a stored log-in record for the tests.
inline TokenRet MakeToken(int32_t type, const std::string& value, int64_t expiration) {
    TokenRet token;
    token.type = type;
    token.value = value;
    token.expiration = expiration;
    return token;
}

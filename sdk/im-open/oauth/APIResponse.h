#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <json/value.h>

#include "PlistValue.h"

// The result of an open API call or of an answer of the IM app.
class APIResponse {
public:
    int32_t detailRetCode = 0;  // the SDK error code (CwOpenSDKErrorUtil), 0 on success
    int32_t retCode = 0;        // 0 the call succeeded, 1 it failed
    int32_t seq = 0;            // the call's number
    std::string errorMsg;
    Json::Value jsonResponse;  // the decoded answer, or the answer's parameters
    std::string message;       // the raw answer text
    Json::Value userData;      // the caller's value, handed back; never archived

    // "detailRetCode", "retCode", "seq", "errorMsg", "jsonResponse", "message".
    PlistValue encodeWithCoder() const;
    static std::shared_ptr<APIResponse> initWithCoder(const PlistValue& coder);
    std::vector<uint8_t> archive() const;
    // The response of an archive; null for anything else.
    static std::shared_ptr<APIResponse> unarchive(const std::vector<uint8_t>& bytes);
};

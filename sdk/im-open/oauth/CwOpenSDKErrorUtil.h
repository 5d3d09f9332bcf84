#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include <json/value.h>

#include "APIResponse.h"
#include "CorvaneRequest.h"

extern const char* const CwOpenSDKErrorMsgUnsupportedAPI;
extern const char* const CwOpenSDKErrorMsgSuccess;
extern const char* const CwOpenSDKErrorMsgUnknown;
extern const char* const CwOpenSDKErrorMsgUserCancel;
extern const char* const CwOpenSDKErrorMsgReLogin;
extern const char* const CwOpenSDKErrorMsgOperationDeny;
extern const char* const CwOpenSDKErrorMsgNetwork;
extern const char* const CwOpenSDKErrorMsgURL;
extern const char* const CwOpenSDKErrorMsgDataParse;
extern const char* const CwOpenSDKErrorMsgParam;
extern const char* const CwOpenSDKErrorMsgTimeout;
extern const char* const CwOpenSDKErrorMsgSecurity;
extern const char* const CwOpenSDKErrorMsgIO;
extern const char* const CwOpenSDKErrorMsgServer;
extern const char* const CwOpenSDKErrorMsgWebPage;
extern const char* const CwOpenSDKErrorMsgUserHeadPicLarge;
extern const char* const CwOpenSDKErrorKeyRetCode;
extern const char* const CwOpenSDKErrorKeyMsg;
extern const char* const CwOpenSDKErrorKeyExtraInfo;

// The IM SDK's error codes (-2, 0 to 13, 65536) and their texts, and the conversions of service
// codes, system URL errors and answers into them. An error is a dictionary of "ret", "msg" and,
// when given, "CwOpenSDKErrorExtraInfoKey".
class CwOpenSDKErrorUtil {
public:
    // A code without a text becomes 1, "未知错误". A null extra is left out.
    static Json::Value openSDKErrorWithCode(int32_t code, const Json::Value& extraInfo);
    // Service codes 100000 to 100031 by their table, 0 as 0, anything else as 8.
    static Json::Value openSDKErrorWithCommonServerCode(int32_t code, const Json::Value& extraInfo);
    static Json::Value openSDKErrorFromOSError(const CorvaneError& error);
    // The text of a code; empty when it has none.
    static std::string openSDKErrorMsgForErrorCode(int32_t code);
    static int32_t CommonServerCode(int32_t serviceCode);
    static int32_t filterURLErrorCode(int32_t systemCode);

    // A response (retCode 0) with the error's code and text; null for a value that is not a
    // dictionary.
    static std::shared_ptr<APIResponse> apiResponse(const Json::Value& error);
    static std::shared_ptr<APIResponse> apiResponseFromErrorCode(int32_t code);
    // When the answer's "ret" is a number, the response takes the code and text of that service code.
    static void apiResponseConvert(APIResponse* response);
};

/*
 * Brings failures from different sources down to one set of codes and builds the values that carry
 * them. Service codes and system URL errors are first mapped to an SDK code, openSDKErrorWithCode
 * then adds the text and makes the dictionary, and apiResponse turns that into a response object.
 * apiResponseConvert skips the dictionary and rewrites a response in place. The functions keep no
 * state between calls.
 */
#include "CwOpenSDKErrorUtil.h"

// These constants can be used from other files only because the header declares them extern; a
// namespace-level const without that is private to its file.
const char* const CwOpenSDKErrorMsgUnsupportedAPI = "不支持的接口";
const char* const CwOpenSDKErrorMsgSuccess = "操作成功";
const char* const CwOpenSDKErrorMsgUnknown = "未知错误";
const char* const CwOpenSDKErrorMsgUserCancel = "用户取消";
const char* const CwOpenSDKErrorMsgReLogin = "请重新登录";
const char* const CwOpenSDKErrorMsgOperationDeny = "应用没有操作权限";
const char* const CwOpenSDKErrorMsgNetwork = "网络异常或没有网络";
const char* const CwOpenSDKErrorMsgURL = "URL格式或协议错误";
const char* const CwOpenSDKErrorMsgDataParse = "解析数据出错";
const char* const CwOpenSDKErrorMsgParam = "传入参数有误";
const char* const CwOpenSDKErrorMsgTimeout = "连接超时";
const char* const CwOpenSDKErrorMsgSecurity = "安全问题";
const char* const CwOpenSDKErrorMsgIO = "文件读写错误";
const char* const CwOpenSDKErrorMsgServer = "服务器端错误";
const char* const CwOpenSDKErrorMsgWebPage = "页面错误";
const char* const CwOpenSDKErrorMsgUserHeadPicLarge = "设置头像图片过大, 需要小于(3264 * 2448)";
// apiResponseConvert reads "ret" from the service's answer as a literal, so a change to this key
// does not reach it.
const char* const CwOpenSDKErrorKeyRetCode = "ret";
const char* const CwOpenSDKErrorKeyMsg = "msg";
const char* const CwOpenSDKErrorKeyExtraInfo = "CwOpenSDKErrorExtraInfoKey";

namespace {

// Indexed by service code minus 100000.
constexpr int32_t CGICommonErrorMapTable[32] = {8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 3, 3,
                                                8, 8, 8, 8, 8, 8, 8, 3, 3, 3, 3, 3, 8, 8, 3, 4};

}  // namespace

// Each text must be non-empty, because openSDKErrorWithCode takes an empty one to mean that the
// code is unknown.
std::string CwOpenSDKErrorUtil::openSDKErrorMsgForErrorCode(int32_t code) {
    switch (code) {
        case -2:
            return CwOpenSDKErrorMsgUnsupportedAPI;
        case 0:
            return CwOpenSDKErrorMsgSuccess;
        case 1:
            return CwOpenSDKErrorMsgUnknown;
        case 2:
            return CwOpenSDKErrorMsgUserCancel;
        case 3:
            return CwOpenSDKErrorMsgReLogin;
        case 4:
            return CwOpenSDKErrorMsgOperationDeny;
        case 5:
            return CwOpenSDKErrorMsgNetwork;
        case 6:
            return CwOpenSDKErrorMsgURL;
        case 7:
            return CwOpenSDKErrorMsgDataParse;
        case 8:
            return CwOpenSDKErrorMsgParam;
        case 9:
            return CwOpenSDKErrorMsgTimeout;
        case 10:
            return CwOpenSDKErrorMsgSecurity;
        case 11:
            return CwOpenSDKErrorMsgIO;
        case 12:
            return CwOpenSDKErrorMsgServer;
        case 13:
            return CwOpenSDKErrorMsgWebPage;
        case 65536:
            return CwOpenSDKErrorMsgUserHeadPicLarge;
        default:
            return std::string();
    }
}

Json::Value CwOpenSDKErrorUtil::openSDKErrorWithCode(int32_t code, const Json::Value& extraInfo) {
    std::string text = openSDKErrorMsgForErrorCode(code);
    // Code and text are replaced together so that they still agree: 14 has no text and gives "ret"
    // 1 with "未知错误".
    if (text.empty()) {
        code = 1;
        text = CwOpenSDKErrorMsgUnknown;
    }
    Json::Value error(Json::objectValue);
    error[CwOpenSDKErrorKeyRetCode] = code;
    error[CwOpenSDKErrorKeyMsg] = text;
    if (!extraInfo.isNull()) error[CwOpenSDKErrorKeyExtraInfo] = extraInfo;
    return error;
}

int32_t CwOpenSDKErrorUtil::CommonServerCode(int32_t serviceCode) {
    if (serviceCode == 0) return 0;
    // The bounds match the table's 32 entries and must move with its size. 100014 reads index 14
    // and gives 3, 100031 reads the last entry and gives 4, and 100032 gives 8 without touching
    // the table.
    if (serviceCode < 100000 || serviceCode > 100031) return 8;
    return CGICommonErrorMapTable[serviceCode - 100000];
}

Json::Value CwOpenSDKErrorUtil::openSDKErrorWithCommonServerCode(int32_t code, const Json::Value& extraInfo) {
    return openSDKErrorWithCode(CommonServerCode(code), extraInfo);
}

int32_t CwOpenSDKErrorUtil::filterURLErrorCode(int32_t c) {
    // No code fits two of these tests, so their order does not matter. Together they cover -1021
    // to -1000 without a gap: -1009 gives 5, -1001 gives 9. A code outside all of them, such as
    // -999, gives 1.
    if ((c >= -3007 && c <= -3000) || (c >= -1103 && c <= -1100) || c == -1021 || c == -1008) return 11;
    if (c == -2000 || (c >= -1206 && c <= -1200) || c == -1013 || c == -1012) return 10;
    if ((c >= -1020 && c <= -1018) || c == -1009 || (c >= -1006 && c <= -1003)) return 5;
    if (c >= -1017 && c <= -1015) return 7;
    if (c == -1014 || c == -1011 || c == -1010 || c == -1007) return 12;
    if (c == -1002 || c == -1000) return 6;
    if (c == -1001) return 9;
    return 1;
}

Json::Value CwOpenSDKErrorUtil::openSDKErrorFromOSError(const CorvaneError& error) {
    // The filter's numbers hold only within the URL domain, so an error from another domain
    // becomes 1 whatever its code; its userInfo is still passed on as the extra.
    const int32_t code = error.domain == CorvaneError::kURLDomain ? filterURLErrorCode(error.code) : 1;
    return openSDKErrorWithCode(code, error.userInfo);
}

std::shared_ptr<APIResponse> CwOpenSDKErrorUtil::apiResponse(const Json::Value& error) {
    if (!error.isObject()) return nullptr;
    auto response = std::make_shared<APIResponse>();
    const Json::Value& ret = error[CwOpenSDKErrorKeyRetCode];
    // A missing key reads as a null value here, so a dictionary without a numeric "ret" falls to
    // the unknown error, while one with a number but no text gets an empty message.
    if (ret.isNumeric()) {
        response->detailRetCode = ret.asInt();
        response->errorMsg = error[CwOpenSDKErrorKeyMsg].isString() ? error[CwOpenSDKErrorKeyMsg].asString() : "";
    } else {
        response->detailRetCode = 1;
        response->errorMsg = CwOpenSDKErrorMsgUnknown;
    }
    response->retCode = 0;
    return response;
}

std::shared_ptr<APIResponse> CwOpenSDKErrorUtil::apiResponseFromErrorCode(int32_t code) {
    // Going through the dictionary gives an unknown code the same fallback: 14 arrives as
    // detailRetCode 1.
    return apiResponse(openSDKErrorWithCode(code, Json::Value()));
}

void CwOpenSDKErrorUtil::apiResponseConvert(APIResponse* response) {
    // The object check must come before the lookup, since JsonCpp does not allow a lookup by name
    // in an array or a string.
    if (!response || !response->jsonResponse.isObject() || !response->jsonResponse["ret"].isNumeric()) return;
    const int32_t code = CommonServerCode(response->jsonResponse["ret"].asInt());
    response->detailRetCode = code;
    // The text is never empty here: CommonServerCode gives only 0, 3, 4 or 8, and each has one.
    // retCode is left as it was.
    response->errorMsg = openSDKErrorMsgForErrorCode(code);
}

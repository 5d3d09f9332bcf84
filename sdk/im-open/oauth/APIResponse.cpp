#include "APIResponse.h"

#include "KeyedArchive.h"
#include "KeyedArchiver.h"

PlistValue APIResponse::encodeWithCoder() const {
    PlistValue coder = PlistValue::Object("APIResponse", {{"detailRetCode", PlistValue::Integer(detailRetCode)},
                                                          {"retCode", PlistValue::Integer(retCode)},
                                                          {"seq", PlistValue::Integer(seq)}});
    if (!errorMsg.empty()) coder.set("errorMsg", PlistValue::String(errorMsg));
    if (!jsonResponse.isNull()) coder.set("jsonResponse", PlistValue::FromJson(jsonResponse));
    if (!message.empty()) coder.set("message", PlistValue::String(message));
    return coder;
}

std::shared_ptr<APIResponse> APIResponse::initWithCoder(const PlistValue& coder) {
    if (coder.type() != PlistValue::kObject || coder.className() != "APIResponse") return nullptr;
    auto response = std::make_shared<APIResponse>();
    response->detailRetCode = static_cast<int32_t>(coder["detailRetCode"].integer());
    response->retCode = static_cast<int32_t>(coder["retCode"].integer());
    response->seq = static_cast<int32_t>(coder["seq"].integer());
    if (coder["errorMsg"].type() == PlistValue::kString) response->errorMsg = coder["errorMsg"].string();
    response->jsonResponse = coder["jsonResponse"].toJson();
    if (coder["message"].type() == PlistValue::kString) response->message = coder["message"].string();
    return response;
}

std::vector<uint8_t> APIResponse::archive() const {
    return KeyedArchiver::archivedDataWithRootObject(encodeWithCoder());
}

std::shared_ptr<APIResponse> APIResponse::unarchive(const std::vector<uint8_t>& bytes) {
    PlistValue coder;
    if (!KeyedUnarchiver::unarchiveObjectWithData(bytes, &coder)) return nullptr;
    return initWithCoder(coder);
}

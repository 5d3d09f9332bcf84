#include "APIResponse.h"

#include "KeyedArchive.h"
#include "KeyedArchiver.h"

ArchiveValue APIResponse::encodeWithCoder() const {
    ArchiveValue coder = ArchiveValue::Object("APIResponse", {{"detailRetCode", ArchiveValue::Integer(detailRetCode)},
                                                              {"retCode", ArchiveValue::Integer(retCode)},
                                                              {"seq", ArchiveValue::Integer(seq)}});
    if (!errorMsg.empty()) coder.set("errorMsg", ArchiveValue::String(errorMsg));
    if (!jsonResponse.isNull()) coder.set("jsonResponse", KeyedArchive::FromJson(jsonResponse));
    if (!message.empty()) coder.set("message", ArchiveValue::String(message));
    return coder;
}

std::shared_ptr<APIResponse> APIResponse::initWithCoder(const ArchiveValue& coder) {
    if (coder.kind() != ArchiveValue::kObject || coder.className() != "APIResponse") return nullptr;
    auto response = std::make_shared<APIResponse>();
    response->detailRetCode = static_cast<int32_t>(coder["detailRetCode"].integer());
    response->retCode = static_cast<int32_t>(coder["retCode"].integer());
    response->seq = static_cast<int32_t>(coder["seq"].integer());
    if (coder["errorMsg"].kind() == ArchiveValue::kString) response->errorMsg = coder["errorMsg"].text();
    response->jsonResponse = KeyedArchive::ToJson(coder["jsonResponse"]);
    if (coder["message"].kind() == ArchiveValue::kString) response->message = coder["message"].text();
    return response;
}

std::vector<uint8_t> APIResponse::archive() const {
    return KeyedArchiver::archivedDataWithRootObject(encodeWithCoder());
}

std::shared_ptr<APIResponse> APIResponse::unarchive(const std::vector<uint8_t>& bytes) {
    ArchiveValue coder;
    if (!KeyedUnarchiver::unarchiveObjectWithData(bytes, &coder)) return nullptr;
    return initWithCoder(coder);
}

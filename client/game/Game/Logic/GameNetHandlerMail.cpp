// The hub's mail calls, kept for their callers: the mail service does the work.
#include "GameNetHandlerMail.h"

namespace VeyGame {

std::uint32_t GameNetHandler::GetMailCount() { return mMail->GetMailCount(); }

std::uint32_t GameNetHandler::GetMailList(unsigned startIndex, unsigned maxCount, unsigned listKind) {
    return mMail->GetMailList(startIndex, maxCount, listKind);
}

std::uint32_t GameNetHandler::SetMailStatus(std::uint64_t mailId, unsigned status) {
    return mMail->SetMailStatus(mailId, status);
}

std::uint32_t GameNetHandler::SetPatchMailStatus(const std::vector<std::uint64_t>& mailIds, unsigned status) {
    return mMail->SetPatchMailStatus(mailIds, status);
}

void GameNetHandler::DeleteMail(const std::vector<std::uint64_t>& mailIds) { mMail->DeleteMail(mailIds); }

std::uint32_t GameNetHandler::ReqOpenSystemMail(std::uint64_t mailId, std::uint64_t value) {
    return mMail->ReqOpenSystemMail(mailId, value);
}

std::uint32_t GameNetHandler::ReqOpenMail(const std::vector<std::uint64_t>& mailIds, int opKind) {
    return mMail->ReqOpenMail(mailIds, opKind);
}

}  // namespace VeyGame

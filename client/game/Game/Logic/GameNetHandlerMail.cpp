// The hub's mail requests: counters, lists, status, deletes and attachments.
#include <algorithm>

#include "EnvelopeRecords.h"
#include "GameEvent.h"
#include "GameNetHandler.h"
#include "GameNetHandlerUtil.h"
#include "ubxDebug.h"

namespace VeyGame {

namespace {

constexpr std::size_t kDeleteBatch = 10;
constexpr std::size_t kMaxBatchIds = 50;
constexpr std::int32_t kListCleared = 3;
constexpr int kFriendMailTypeA = 1;
constexpr int kFriendMailTypeB = 2;

}  // namespace

// ---- Counters and lists ----

std::uint32_t GameNetHandler::GetMailCount() {
    PkgCS::CSMailGetCountReq req;
    req.construct();
    req.value = 0;
    return Send(PkgCS::kCmdMailGetCountReq, &req, sizeof req, &GameNetHandler::GetMailCountSuccess,
                &GameNetHandler::GetMailCountFailure);
}

void GameNetHandler::GetMailCountSuccess(unsigned char* data, unsigned, unsigned) {
    const auto* reply = reinterpret_cast<const PkgCS::CSMailGetCountRes*>(data);
    if (reply->result != 0) {
        PostGuiEvent(GameEvent_MailChanged);
        return;
    }
    if (mPlayer) mPlayer->GetMailSystem()->RefreshMailGeneralInfo(*reply);
    PostGuiEvent(GameEvent_MailCounted);
}

void GameNetHandler::GetMailCountFailure(int, unsigned) { PostGuiEvent(GameEvent_MailChanged); }

std::uint32_t GameNetHandler::GetMailList(unsigned startIndex, unsigned maxCount, unsigned listKind) {
    FailHandler failSlot = nullptr;
    ReplyHandler reply = nullptr;
    switch (listKind) {
        case 0:
            reply = &GameNetHandler::GetAllMailListSuccess;
            failSlot = &GameNetHandler::GetAllMailListFailure;
            break;
        case 1:
        case 2:
            reply = &GameNetHandler::GetFriendMailListSuccess;
            failSlot = &GameNetHandler::GetFriendMailListFailure;
            break;
        case 5:
            reply = &GameNetHandler::GetMessageMailListSuccess;
            failSlot = &GameNetHandler::GetMessageMailListFailure;
            break;
        default:
            return 0;
    }
    PkgCS::CSMailGetListReq req;
    req.construct();
    req.startIndex = startIndex;
    req.maxCount = maxCount;
    req.listKind = listKind;
    return SendWithFailSlot(PkgCS::kCmdMailGetListReq, &req, sizeof req, reply, failSlot);
}

void GameNetHandler::GetFriendMailListSuccess(unsigned char* data, unsigned, unsigned requestId) {
    DeleteFromFailMap(requestId);
    const auto* reply = reinterpret_cast<const PkgCS::CSMailGetListRes*>(data);
    if (reply->result == kListCleared) {
        if (mPlayer) mPlayer->GetMailSystem()->ClearMail();
        PostGuiEvent(GameEvent_MailBoxEmpty);
    } else if (reply->result == 0) {
        if (mPlayer) {
            MailSystem& mail = *mPlayer->GetMailSystem();
            int added = 0;
            mail.AddMailInfo(*reply, added);
            if (added >= 1) GetMailCount();
            mail.ResetLastUpdateCount(kFriendMailTypeB);
            mail.ResetLastUpdateCount(kFriendMailTypeA);
        }
        PostGuiEvent(GameEvent_MailBoxEmpty);
    }
    PostGuiEvent(GameEvent_FriendMailDone);
    PostGuiEvent(GameEvent_MailCounted);
}

void GameNetHandler::GetFriendMailListFailure(int, unsigned) { PostGuiEvent(GameEvent_FriendMailDone); }

void GameNetHandler::GetMessageMailListSuccess(unsigned char* data, unsigned, unsigned requestId) {
    DeleteFromFailMap(requestId);
    const auto* reply = reinterpret_cast<const PkgCS::CSMailGetListRes*>(data);
    if (reply->result == kListCleared) {
        if (mPlayer) mPlayer->GetLBSSystem().ClearMessageMail();
        PostGuiEvent(GameEvent_MessagesListed);
    } else if (reply->result == 0) {
        if (mPlayer) mPlayer->GetLBSSystem().AddMessageMail(*reply);
        PostGuiEvent(GameEvent_MessagesListed);
    } else {
        PostGuiEvent(GameEvent_MessagesFailed);
    }
}

void GameNetHandler::GetMessageMailListFailure(int, unsigned) { PostGuiEvent(GameEvent_MessagesFailed); }

void GameNetHandler::GetAllMailListSuccess(unsigned char* data, unsigned, unsigned requestId) {
    DeleteFromFailMap(requestId);
    // The client never asks for every kind at once; an answer is only noted.
    ubxDebug("GameNetHandler: a list of all mails answered with result %d; not kept",
             static_cast<int>(reinterpret_cast<const PkgCS::CSMailGetListRes*>(data)->result));
}

void GameNetHandler::GetAllMailListFailure(int, unsigned) {}

// ---- Status ----

std::uint32_t GameNetHandler::SetMailStatus(std::uint64_t mailId, unsigned status) {
    if (mPlayer) mPlayer->GetMailSystem()->SetMailStatus(mailId, status);
    PkgCS::CSMailSetStatusReq req;
    req.construct();
    req.mailId = mailId;
    req.status = status;
    return Send(PkgCS::kCmdMailSetStatusReq, &req, sizeof req, &GameNetHandler::SetMailStatusSuccess,
                &GameNetHandler::HandleCommonFailure);
}

void GameNetHandler::SetMailStatusSuccess(unsigned char* data, unsigned, unsigned) {
    const auto* reply = reinterpret_cast<const PkgCS::CSMailSetStatusRes*>(data);
    if (reply->result != 0 || !mPlayer) return;
    MailSystem& mail = *mPlayer->GetMailSystem();
    mail.CalMailNewCountByType(mail.GetMailTypeByMailId(reply->mailId), 1);
    PostGuiEvent(GameEvent_MailCounted);
    PostGuiEvent(GameEvent_MailRead);
}

std::uint32_t GameNetHandler::SetPatchMailStatus(const std::vector<std::uint64_t>& mailIds, unsigned status) {
    PkgCS::CSMailBatchSetStatusReq req;
    req.construct();
    const std::size_t count = std::min(mailIds.size(), kMaxBatchIds);
    if (count < mailIds.size())
        ubxDebug("GameNetHandler: a status batch carries %u of %u mails", unsigned(count), unsigned(mailIds.size()));
    for (std::size_t i = 0; i < count; ++i) req.mailIds[i] = mailIds[i];
    req.mailCount = static_cast<std::int32_t>(count);
    req.status = status;
    return Send(PkgCS::kCmdMailBatchSetStatusReq, &req, sizeof req, &GameNetHandler::SetPatchMailStatusSuccess,
                &GameNetHandler::HandleCommonFailure);
}

void GameNetHandler::SetPatchMailStatusSuccess(unsigned char* data, unsigned, unsigned) {
    const auto* reply = reinterpret_cast<const PkgCS::CSMailBatchSetStatusRes*>(data);
    if (reply->result != 0 || !mPlayer) return;
    MailSystem& mail = *mPlayer->GetMailSystem();
    const std::int32_t count = std::max(0, std::min<std::int32_t>(reply->mailCount, kMaxBatchIds));
    for (std::int32_t i = 0; i < count; ++i) mail.CalMailNewCountByType(mail.GetMailTypeByMailId(reply->mailIds[i]), 1);
}

// ---- Deletes ----

void GameNetHandler::DeleteMail(const std::vector<std::uint64_t>& mailIds) {
    PkgCS::CSMailDelReq req;
    req.construct();
    for (std::size_t i = 0; i < mailIds.size(); ++i) {
        req.mailIds[i % kDeleteBatch] = mailIds[i];
        if (i % kDeleteBatch != kDeleteBatch - 1 && i != mailIds.size() - 1) continue;
        req.mailCount = static_cast<std::int32_t>(i % kDeleteBatch + 1);
        GameNetHandlerUtil::ShowLoading(PkgCS::kCmdMailDelReq, true);
        SendWithFailSlot(PkgCS::kCmdMailDelReq, &req, sizeof req, &GameNetHandler::DeleteMailSuccess,
                         &GameNetHandler::DeleteMailFailure);
    }
}

void GameNetHandler::DeleteMailSuccess(unsigned char* data, unsigned, unsigned requestId) {
    DeleteFromFailMap(requestId);
    const auto* reply = reinterpret_cast<const PkgCS::CSMailDelRes*>(data);
    const std::int32_t count = std::max(0, std::min<std::int32_t>(reply->request.mailCount, kDeleteBatch));
    for (std::int32_t j = 0; j < count; ++j) {
        if (reply->results[j] != 0 || !mPlayer) continue;
        mPlayer->GetMailSystem()->DeleteMailInfo(reply->request.mailIds[j]);
        mPlayer->GetLBSSystem().DeleteMessageMail(reply->request.mailIds[j]);
    }
    GameNetHandlerUtil::HideLoading(PkgCS::kCmdMailDelReq);
    PostGuiEvent(GameEvent_MailChanged);
}

void GameNetHandler::DeleteMailFailure(int, unsigned) { GameNetHandlerUtil::HideLoading(PkgCS::kCmdMailDelReq); }

// ---- Attachments ----

std::uint32_t GameNetHandler::ReqOpenSystemMail(std::uint64_t mailId, std::uint64_t value) {
    PkgCS::CSMailAccessoryFetchReq req;
    req.construct();
    req.mailId = mailId;
    req.value64 = value;
    GameNetHandlerUtil::ShowLoading(PkgCS::kCmdMailAccessoryFetchReq, true);
    return SendWithFailSlot(PkgCS::kCmdMailAccessoryFetchReq, &req, sizeof req, &GameNetHandler::OpenSystemMailSuccess,
                            &GameNetHandler::OpenSystemMailFailure);
}

void GameNetHandler::OpenSystemMailSuccess(unsigned char* data, unsigned, unsigned requestId) {
    DeleteFromFailMap(requestId);
    GameNetHandlerUtil::HideLoading(PkgCS::kCmdMailAccessoryFetchReq);
    const auto* reply = reinterpret_cast<const PkgCS::CSMailAccessoryFetchRes*>(data);
    if (reply->result != 0 || !mPlayer) return;
    MailSystem& mail = *mPlayer->GetMailSystem();
    CommonEvent opened(Talum::kEventTypeEntity, GameEvent_SystemMailOpened, nullptr, false);
    if (const CSMailListInfoEx* held = mail.GetMailInfo(reply->mailId)) {
        const PkgCS::MailAccessoryElem& first = held->decodedUserData.content.MailAccessory.accessories[0];
        opened.Add(static_cast<int>(first.value1));
        opened.Add(static_cast<int>(first.value2));
        opened.Add(static_cast<int>(first.value3));
        opened.Add(static_cast<int>(first.value4));
        mail.DeleteMailInfo(reply->mailId);
    } else {
        opened.Add(-1);
        opened.Add(-1);
        opened.Add(0);
    }
    PostGuiEvent(opened);
    PostGuiEvent(GameEvent_MailChanged);
}

void GameNetHandler::OpenSystemMailFailure(int, unsigned) {
    GameNetHandlerUtil::HideLoading(PkgCS::kCmdMailAccessoryFetchReq);
    PostGuiEvent(GameEvent_SystemMailFailed);
}

std::uint32_t GameNetHandler::ReqOpenMail(const std::vector<std::uint64_t>& mailIds, int opKind) {
    if (mailIds.empty()) return 0;
    PkgCS::CSMailTypeOpReq req;
    req.construct();
    req.opKind = static_cast<std::uint32_t>(opKind);
    const std::size_t count = std::min(mailIds.size(), kMaxBatchIds);
    if (count < mailIds.size())
        ubxDebug("GameNetHandler: opening %u of %u mails", unsigned(count), unsigned(mailIds.size()));
    for (std::size_t i = 0; i < count; ++i) {
        req.mails[i].mailId = mailIds[i];
        req.mails[i].value = 0;
    }
    req.mailCount = static_cast<std::int32_t>(count);
    GameNetHandlerUtil::ShowLoading(PkgCS::kCmdMailTypeOpReq, true);
    return SendWithFailSlot(PkgCS::kCmdMailTypeOpReq, &req, sizeof req, &GameNetHandler::OpenMailSuccess,
                            &GameNetHandler::OpenMailFailure);
}

void GameNetHandler::OpenMailSuccess(unsigned char* data, unsigned, unsigned requestId) {
    DeleteFromFailMap(requestId);
    GameNetHandlerUtil::HideLoading(PkgCS::kCmdMailTypeOpReq);
    const auto* reply = reinterpret_cast<const PkgCS::CSMailTypeOpRes*>(data);
    const std::int32_t count = std::max(0, std::min<std::int32_t>(reply->request.mailCount, kMaxBatchIds));
    if (reply->request.opKind == 1 || reply->request.opKind == 2) {
        int opened = 0;
        for (std::int32_t i = 0; i < count; ++i) {
            if (reply->request.mails[i].value != 0) continue;
            ++opened;
            if (mPlayer) mPlayer->GetMailSystem()->DeleteMailInfo(reply->request.mails[i].mailId);
        }
        if (opened >= 1) {
            CommonEvent event(Talum::kEventTypeEntity, GameEvent_MailsOpened, nullptr, false);
            event.Add(opened);
            PostGuiEvent(event);
        }
    }
    if (count >= 1) PostGuiEvent(GameEvent_MailChanged);
}

void GameNetHandler::OpenMailFailure(int, unsigned) {
    GameNetHandlerUtil::HideLoading(PkgCS::kCmdMailTypeOpReq);
    PostGuiEvent(GameEvent_MailsOpenFailed);
}

}  // namespace VeyGame

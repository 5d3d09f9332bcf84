// The mail requests: counters, lists, status, deletes and attachments.
#include "MailService.h"

#include <algorithm>

#include "CommonEvent.h"
#include "EnvelopeRecords.h"
#include "GameEvent.h"
#include "GameNetHandlerCore.h"
#include "GameNetHandlerUtil.h"
#include "LBSSystem.h"
#include "MailSystem.h"
#include "Player.h"
#include "TypedReply.h"
#include "ubxDebug.h"

namespace VeyGame {

namespace {

// Sends the mail requests and applies the replies to the signed-in player, then tells the pages
// through GUI events. A request fills a record and gives it to the hub with its readers; the rest
// of the work happens in a reader once the answer is there. Readers that change mail ask the hub
// for the player again, because nobody may be signed in by then. The delete and attachment
// requests show a loading sign, and both their success and failure readers hide it.
constexpr std::size_t kDeleteBatch = 10;
// Bounds the ids written into a request and also the counts read back from a reply.
constexpr std::size_t kMaxBatchIds = 50;
// A list reply with this result clears the kept mails; zero adds the mails it carries, and other
// results leave the kept ones alone.
constexpr std::int32_t kListCleared = 3;
constexpr int kFriendMailTypeA = 1;
constexpr int kFriendMailTypeB = 2;

}  // namespace

// ---- Counters and lists ----

std::uint32_t MailService::GetMailCount() {
    PkgCS::CSMailGetCountReq req;
    req.construct();
    req.value = 0;
    return mHub.SendTyped<PkgCS::CSMailGetCountRes>(
        PkgCS::kCmdMailGetCountReq, &req, sizeof req,
        [this](const PkgCS::CSMailGetCountRes& reply, unsigned id) { GetMailCountSuccess(reply, id); },
        [this](int error, unsigned id) { GetMailCountFailure(error, id); });
}

void MailService::GetMailCountSuccess(const PkgCS::CSMailGetCountRes& reply, unsigned) {
    // A refused count ends in the same event as a lost request, so pages handle the two alike.
    if (reply.result != 0) {
        mHub.PostGuiEvent(GameEvent_MailChanged);
        return;
    }
    if (Player* player = mHub.GetPlayer()) player->GetMailSystem()->RefreshMailGeneralInfo(reply);
    mHub.PostGuiEvent(GameEvent_MailCounted);
}

void MailService::GetMailCountFailure(int, unsigned) { mHub.PostGuiEvent(GameEvent_MailChanged); }

// Picks the pair of readers by kind before anything is built, so an unknown kind returns 0 with
// nothing sent. Kinds 1 and 2 share their readers; the kind itself travels in the record.
std::uint32_t MailService::GetMailList(unsigned startIndex, unsigned maxCount, unsigned listKind) {
    using Reader = GameNetHandler::ReplyReader<PkgCS::CSMailGetListRes>;
    Reader reader;
    GameNetHandler::FailReader failure;
    switch (listKind) {
        case 0:
            reader = [this](const PkgCS::CSMailGetListRes& reply, unsigned id) { GetAllMailListSuccess(reply, id); };
            failure = [this](int error, unsigned id) { GetAllMailListFailure(error, id); };
            break;
        case 1:
        case 2:
            reader = [this](const PkgCS::CSMailGetListRes& reply, unsigned id) { GetFriendMailListSuccess(reply, id); };
            failure = [this](int error, unsigned id) { GetFriendMailListFailure(error, id); };
            break;
        case 5:
            reader = [this](const PkgCS::CSMailGetListRes& reply, unsigned id) {
                GetMessageMailListSuccess(reply, id);
            };
            failure = [this](int error, unsigned id) { GetMessageMailListFailure(error, id); };
            break;
        default:
            return 0;
    }
    PkgCS::CSMailGetListReq req;
    req.construct();
    req.startIndex = startIndex;
    req.maxCount = maxCount;
    req.listKind = listKind;
    return mHub.SendTypedCommon<PkgCS::CSMailGetListRes>(PkgCS::kCmdMailGetListReq, &req, sizeof req, std::move(reader),
                                                         std::move(failure));
}

// Handles three outcomes: cleared, listed and refused. The two events at the end go out in all of
// them, so a page waiting for the list hears of its end even after a refusal or with nobody signed
// in.
void MailService::GetFriendMailListSuccess(const PkgCS::CSMailGetListRes& reply, unsigned requestId) {
    mHub.DeleteFromFailMap(requestId);
    Player* player = mHub.GetPlayer();
    if (reply.result == kListCleared) {
        if (player) player->GetMailSystem()->ClearMail();
        mHub.PostGuiEvent(GameEvent_MailBoxEmpty);
    } else if (reply.result == 0) {
        if (player) {
            MailSystem& mail = *player->GetMailSystem();
            int added = 0;
            mail.AddMailInfo(reply, added);
            // AddMailInfo reports through added how many mails it took in. New mails make the
            // counters stale, so they are asked for again; with none added no second request goes
            // out.
            if (added >= 1) GetMailCount();
            mail.ResetLastUpdateCount(kFriendMailTypeB);
            mail.ResetLastUpdateCount(kFriendMailTypeA);
        }
        // This event also follows a list that added mails, so a handler cannot take it as proof of
        // an empty box.
        mHub.PostGuiEvent(GameEvent_MailBoxEmpty);
    }
    mHub.PostGuiEvent(GameEvent_FriendMailDone);
    mHub.PostGuiEvent(GameEvent_MailCounted);
}

void MailService::GetFriendMailListFailure(int, unsigned) { mHub.PostGuiEvent(GameEvent_FriendMailDone); }

void MailService::GetMessageMailListSuccess(const PkgCS::CSMailGetListRes& reply, unsigned requestId) {
    mHub.DeleteFromFailMap(requestId);
    Player* player = mHub.GetPlayer();
    if (reply.result == kListCleared) {
        // Messages are kept in the nearby system, not in the mail system, so clearing them leaves
        // the other mails alone.
        if (player) player->GetLBSSystem().ClearMessageMail();
        mHub.PostGuiEvent(GameEvent_MessagesListed);
    } else if (reply.result == 0) {
        if (player) player->GetLBSSystem().AddMessageMail(reply);
        mHub.PostGuiEvent(GameEvent_MessagesListed);
    } else {
        mHub.PostGuiEvent(GameEvent_MessagesFailed);
    }
}

void MailService::GetMessageMailListFailure(int, unsigned) { mHub.PostGuiEvent(GameEvent_MessagesFailed); }

void MailService::GetAllMailListSuccess(const PkgCS::CSMailGetListRes& reply, unsigned requestId) {
    mHub.DeleteFromFailMap(requestId);
    // The client never asks for every kind at once; an answer is only noted.
    ubxDebug("MailService: a list of all mails answered with result %d; not kept", static_cast<int>(reply.result));
}

// The request changed nothing locally and showed no loading sign, so there is nothing to undo.
void MailService::GetAllMailListFailure(int, unsigned) {}

// ---- Status ----

std::uint32_t MailService::SetMailStatus(std::uint64_t mailId, unsigned status) {
    // The kept mail changes at once, ahead of the server's answer; the reader later adjusts the
    // counter of new mails and tells the pages.
    if (Player* player = mHub.GetPlayer()) player->GetMailSystem()->SetMailStatus(mailId, status);
    PkgCS::CSMailSetStatusReq req;
    req.construct();
    req.mailId = mailId;
    req.status = status;
    return mHub.SendTypedCommon<PkgCS::CSMailSetStatusRes>(
        PkgCS::kCmdMailSetStatusReq, &req, sizeof req,
        [this](const PkgCS::CSMailSetStatusRes& reply, unsigned id) { SetMailStatusSuccess(reply, id); });
}

void MailService::SetMailStatusSuccess(const PkgCS::CSMailSetStatusRes& reply, unsigned) {
    Player* player = mHub.GetPlayer();
    if (reply.result != 0 || !player) return;
    MailSystem& mail = *player->GetMailSystem();
    // The reply is used for its mail id alone; the type whose counter changes is looked up in the
    // kept mails.
    mail.CalMailNewCountByType(mail.GetMailTypeByMailId(reply.mailId), 1);
    mHub.PostGuiEvent(GameEvent_MailCounted);
    mHub.PostGuiEvent(GameEvent_MailRead);
}

std::uint32_t MailService::SetPatchMailStatus(const std::vector<std::uint64_t>& mailIds, unsigned status) {
    PkgCS::CSMailBatchSetStatusReq req;
    req.construct();
    // Ids past the fiftieth are logged and left out: of 70 ids the first 50 go, and a caller with
    // more has to send the rest itself.
    const std::size_t count = std::min(mailIds.size(), kMaxBatchIds);
    if (count < mailIds.size())
        ubxDebug("MailService: a status batch carries %u of %u mails", unsigned(count), unsigned(mailIds.size()));
    for (std::size_t i = 0; i < count; ++i) req.mailIds[i] = mailIds[i];
    req.mailCount = static_cast<std::int32_t>(count);
    req.status = status;
    return mHub.SendTypedCommon<PkgCS::CSMailBatchSetStatusRes>(
        PkgCS::kCmdMailBatchSetStatusReq, &req, sizeof req,
        [this](const PkgCS::CSMailBatchSetStatusRes& reply, unsigned id) { SetPatchMailStatusSuccess(reply, id); });
}

// Adjusts the counters mail by mail, like the reader of a single status change, but posts no event
// of its own.
void MailService::SetPatchMailStatusSuccess(const PkgCS::CSMailBatchSetStatusRes& reply, unsigned) {
    Player* player = mHub.GetPlayer();
    if (reply.result != 0 || !player) return;
    MailSystem& mail = *player->GetMailSystem();
    // The count comes from the server and indexes a fixed array, so it is held between 0 and 50:
    // 60 becomes 50 and -1 becomes 0.
    const std::int32_t count = std::max(0, std::min<std::int32_t>(reply.mailCount, kMaxBatchIds));
    for (std::int32_t i = 0; i < count; ++i) mail.CalMailNewCountByType(mail.GetMailTypeByMailId(reply.mailIds[i]), 1);
}

// ---- Deletes ----

void MailService::DeleteMail(const std::vector<std::uint64_t>& mailIds) {
    // One record serves all the batches. A short last batch leaves older ids in its upper slots,
    // and mailCount tells how many slots count.
    PkgCS::CSMailDelReq req;
    req.construct();
    for (std::size_t i = 0; i < mailIds.size(); ++i) {
        req.mailIds[i % kDeleteBatch] = mailIds[i];
        // Goes on collecting until the batch is full or the last id is in. With 23 ids it sends at
        // i = 9, 19 and 22, in batches of 10, 10 and 3. An empty list never enters the loop, so
        // nothing is sent.
        if (i % kDeleteBatch != kDeleteBatch - 1 && i != mailIds.size() - 1) continue;
        req.mailCount = static_cast<std::int32_t>(i % kDeleteBatch + 1);
        // Shown once per batch, and each batch's reply or failure hides it once.
        GameNetHandlerUtil::ShowLoading(PkgCS::kCmdMailDelReq, true);
        mHub.SendTypedCommon<PkgCS::CSMailDelRes>(
            PkgCS::kCmdMailDelReq, &req, sizeof req,
            [this](const PkgCS::CSMailDelRes& reply, unsigned id) { DeleteMailSuccess(reply, id); },
            [this](int error, unsigned id) { DeleteMailFailure(error, id); });
    }
}

void MailService::DeleteMailSuccess(const PkgCS::CSMailDelRes& reply, unsigned requestId) {
    mHub.DeleteFromFailMap(requestId);
    Player* player = mHub.GetPlayer();
    const std::int32_t count = std::max(0, std::min<std::int32_t>(reply.request.mailCount, kDeleteBatch));
    // results[j] belongs to mailIds[j] of the request echoed in the reply, so no list of pending
    // deletes has to be kept here.
    for (std::int32_t j = 0; j < count; ++j) {
        // A mail the server did not delete stays in the local lists.
        if (reply.results[j] != 0 || !player) continue;
        player->GetMailSystem()->DeleteMailInfo(reply.request.mailIds[j]);
        // The id does not tell which system holds the mail, so both are asked to drop it.
        player->GetLBSSystem().DeleteMessageMail(reply.request.mailIds[j]);
    }
    GameNetHandlerUtil::HideLoading(PkgCS::kCmdMailDelReq);
    mHub.PostGuiEvent(GameEvent_MailChanged);
}

void MailService::DeleteMailFailure(int, unsigned) { GameNetHandlerUtil::HideLoading(PkgCS::kCmdMailDelReq); }

// ---- Attachments ----

std::uint32_t MailService::ReqOpenSystemMail(std::uint64_t mailId, std::uint64_t value) {
    PkgCS::CSMailAccessoryFetchReq req;
    req.construct();
    req.mailId = mailId;
    req.value64 = value;
    // Keyed by the command number; the readers must hide it with the same number.
    GameNetHandlerUtil::ShowLoading(PkgCS::kCmdMailAccessoryFetchReq, true);
    return mHub.SendTypedCommon<PkgCS::CSMailAccessoryFetchRes>(
        PkgCS::kCmdMailAccessoryFetchReq, &req, sizeof req,
        [this](const PkgCS::CSMailAccessoryFetchRes& reply, unsigned id) { OpenSystemMailSuccess(reply, id); },
        [this](int error, unsigned id) { OpenSystemMailFailure(error, id); });
}

void MailService::OpenSystemMailSuccess(const PkgCS::CSMailAccessoryFetchRes& reply, unsigned requestId) {
    mHub.DeleteFromFailMap(requestId);
    // Hidden before the result is looked at, because the early return below would otherwise leave
    // the sign up.
    GameNetHandlerUtil::HideLoading(PkgCS::kCmdMailAccessoryFetchReq);
    Player* player = mHub.GetPlayer();
    if (reply.result != 0 || !player) return;
    MailSystem& mail = *player->GetMailSystem();
    CommonEvent opened(Talum::kEventTypeEntity, GameEvent_SystemMailOpened, nullptr, false);
    // The event carries four numbers when the mail is held and three, -1, -1 and 0, when it is
    // not, so a handler has to cope with both lengths.
    if (const CSMailListInfoEx* held = mail.GetMailInfo(reply.mailId)) {
        const PkgCS::MailAccessoryElem& first = held->decodedUserData.content.MailAccessory.accessories[0];
        opened.Add(static_cast<int>(first.value1));
        opened.Add(static_cast<int>(first.value2));
        opened.Add(static_cast<int>(first.value3));
        opened.Add(static_cast<int>(first.value4));
        // Deleted after the values are in the event, because first refers into the held mail.
        mail.DeleteMailInfo(reply.mailId);
    } else {
        opened.Add(-1);
        opened.Add(-1);
        opened.Add(0);
    }
    mHub.PostGuiEvent(opened);
    mHub.PostGuiEvent(GameEvent_MailChanged);
}

void MailService::OpenSystemMailFailure(int, unsigned) {
    GameNetHandlerUtil::HideLoading(PkgCS::kCmdMailAccessoryFetchReq);
    mHub.PostGuiEvent(GameEvent_SystemMailFailed);
}

std::uint32_t MailService::ReqOpenMail(const std::vector<std::uint64_t>& mailIds, int opKind) {
    // Returns ahead of the loading sign, since without a request no reader would hide it.
    if (mailIds.empty()) return 0;
    PkgCS::CSMailTypeOpReq req;
    req.construct();
    req.opKind = static_cast<std::uint32_t>(opKind);
    const std::size_t count = std::min(mailIds.size(), kMaxBatchIds);
    if (count < mailIds.size())
        ubxDebug("MailService: opening %u of %u mails", unsigned(count), unsigned(mailIds.size()));
    for (std::size_t i = 0; i < count; ++i) {
        req.mails[i].mailId = mailIds[i];
        // The reply echoes this field with each mail's result, where zero means opened.
        req.mails[i].value = 0;
    }
    req.mailCount = static_cast<std::int32_t>(count);
    GameNetHandlerUtil::ShowLoading(PkgCS::kCmdMailTypeOpReq, true);
    return mHub.SendTypedCommon<PkgCS::CSMailTypeOpRes>(
        PkgCS::kCmdMailTypeOpReq, &req, sizeof req,
        [this](const PkgCS::CSMailTypeOpRes& reply, unsigned id) { OpenMailSuccess(reply, id); },
        [this](int error, unsigned id) { OpenMailFailure(error, id); });
}

void MailService::OpenMailSuccess(const PkgCS::CSMailTypeOpRes& reply, unsigned requestId) {
    mHub.DeleteFromFailMap(requestId);
    GameNetHandlerUtil::HideLoading(PkgCS::kCmdMailTypeOpReq);
    Player* player = mHub.GetPlayer();
    const std::int32_t count = std::max(0, std::min<std::int32_t>(reply.request.mailCount, kMaxBatchIds));
    // For these two kinds opened mails leave the local list. Other kinds change no mail here and
    // at most post the changed event below.
    if (reply.request.opKind == 1 || reply.request.opKind == 2) {
        int opened = 0;
        for (std::int32_t i = 0; i < count; ++i) {
            if (reply.request.mails[i].value != 0) continue;
            // Counted before the player check, so the event tells what the server opened even with
            // nobody signed in. Results 0, 5 and 0 give 2.
            ++opened;
            if (player) player->GetMailSystem()->DeleteMailInfo(reply.request.mails[i].mailId);
        }
        if (opened >= 1) {
            CommonEvent event(Talum::kEventTypeEntity, GameEvent_MailsOpened, nullptr, false);
            event.Add(opened);
            mHub.PostGuiEvent(event);
        }
    }
    // Posted when the reply names at least one mail, also when none of them could be opened.
    if (count >= 1) mHub.PostGuiEvent(GameEvent_MailChanged);
}

void MailService::OpenMailFailure(int, unsigned) {
    GameNetHandlerUtil::HideLoading(PkgCS::kCmdMailTypeOpReq);
    mHub.PostGuiEvent(GameEvent_MailsOpenFailed);
}

}  // namespace VeyGame

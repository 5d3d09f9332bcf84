/*
 * Holds three separate stores: the ranked nearby players, the strangers looked at, and the
 * messages taken from mails. Rank pages are merged into the player list, and SortWith then renews
 * the order, the rank numbers and the index of pointers into that list. A mail is unpacked into a
 * message, filed by sender and copied to the history board, which keeps its copy when the message
 * lists are cleared. Groups hold positions in the message list and the index holds addresses in
 * the player list, so a change to either list must be followed by a rebuild.
 */
#include "LBSSystem.h"

#include <algorithm>

#include "GameNetHandlerMail.h"
#include "GameNetHandlerSession.h"
#include "MailUserDataBlock.h"
#include "RecordText.h"

namespace VeyGame {

namespace {

// Known sexes first, then the preferred one; false and equal when both are the same or neither
// rule decides.
bool SexDecides(const LocalPlayerInfo& a, const LocalPlayerInfo& b, std::int32_t first, bool& aFirst) {
    // Values other than 1 and 2 count as unknown, not just 0.
    const bool knownA = a.detail == 1 || a.detail == 2;
    const bool knownB = b.detail == 1 || b.detail == 2;
    if (knownA != knownB) {
        aFirst = knownA;
        return true;
    }
    // Reached with both known or both unknown; an unknown pair falls through to the rank order.
    // With first = 2, a woman against a man gives true and a man against a woman gives false.
    if (knownA && a.detail != b.detail) {
        aFirst = a.detail == first;
        return true;
    }
    return false;
}

}  // namespace

bool LocalPlayerInfoCompByFemale::operator()(const LocalPlayerInfo& a, const LocalPlayerInfo& b) const {
    bool aFirst = false;
    // aFirst counts only when the sexes decide; otherwise the nearby order breaks the tie, which
    // keeps the whole a consistent order for std::sort.
    return SexDecides(a, b, 2, aFirst) ? aFirst : LocalPlayerInfoComp()(a, b);
}

bool LocalPlayerInfoCompByMale::operator()(const LocalPlayerInfo& a, const LocalPlayerInfo& b) const {
    bool aFirst = false;
    return SexDecides(a, b, 1, aFirst) ? aFirst : LocalPlayerInfoComp()(a, b);
}

LBSSystem::LBSSystem() { ClearLBSRankInfo(); }

LBSSystem::LBSSystem(const std::string& boardOpenId) : mBoard(boardOpenId) { ClearLBSRankInfo(); }

LBSSystem::~LBSSystem() {
    ClearLBSRankInfo();
    ClearMessageMail();
    mStrangers.clear();
}

// List and index go together, since the index would otherwise point at destroyed entries.
void LBSSystem::ClearLBSRankInfo() {
    mPlayers.clear();
    mIndex.clear();
}

// Sorting moves players between slots, so the old pointers would lead to the wrong players; the
// index is emptied first and refilled from the final positions.
template <typename Comp>
void LBSSystem::SortWith(Comp comp) {
    mIndex.clear();
    std::sort(mPlayers.begin(), mPlayers.end(), comp);
    for (std::size_t i = 0; i < mPlayers.size(); ++i) {
        // If an open id is in the list twice, emplace keeps the better placed entry.
        mIndex.emplace(mPlayers[i].openId, &mPlayers[i]);
        mPlayers[i].rankNum = static_cast<std::int32_t>(i);
    }
}

void LBSSystem::SortLBSRankInfo() { SortWith(LocalPlayerInfoComp()); }

void LBSSystem::RefreshLBSRankInfoByGender(int sex) {
    if (sex == 1) {
        SortWith(LocalPlayerInfoCompByMale());
    } else if (sex == 2) {
        SortWith(LocalPlayerInfoCompByFemale());
    } else {
        SortWith(LocalPlayerInfoComp());
    }
}

void LBSSystem::RefreshLBSRankInfo(const PkgCS::RankPage& page) {
    // Reads at most 30 rows, whatever count the page gives.
    for (std::int32_t i = 0; i < page.rowCount && i < 30; ++i) {
        const std::string openId = RecordText(page.rows[i].base.openId);
        auto found = mIndex.find(openId);
        if (found == mIndex.end()) {
            mPlayers.emplace_back(page.rows[i]);
            // The index points into the list, so it is rebuilt before the next row looks it up.
            SortLBSRankInfo();
        } else {
            found->second->Parse(page.rows[i]);
        }
    }
    // Parsing a known player can change his scores, so the list is sorted again even when nobody
    // was added.
    SortLBSRankInfo();
}

void LBSSystem::SetPlayerInfo(const LocalPlayerInfo& info) {
    LocalPlayerInfoLBS entry;
    // Copies the common part only; the nearby data of the new entry keeps its defaults.
    static_cast<LocalPlayerInfo&>(entry) = info;
    mPlayers.push_back(entry);
    SortLBSRankInfo();
}

void LBSSystem::DeleteLBSRankInfo(const PkgCS::CSFriendDeleteNtf* ntf) {
    if (ntf == nullptr) return;
    for (std::int32_t i = 0; i < ntf->openIdCount && i < 30; ++i) {
        const std::string openId = RecordText(ntf->openIds[i]);
        // Erasing shifts the entries behind it and leaves the index out of date; nothing looks it
        // up until the sort after the loop.
        mPlayers.erase(std::remove_if(mPlayers.begin(), mPlayers.end(),
                                      [&](const LocalPlayerInfoLBS& p) { return p.openId == openId; }),
                       mPlayers.end());
    }
    SortLBSRankInfo();
}

int LBSSystem::GetLBSRankInfoCount(int sex) const {
    return static_cast<int>(std::count_if(mPlayers.begin(), mPlayers.end(),
                                          [sex](const LocalPlayerInfoLBS& p) { return p.detail == sex; }));
}

// The pointer leads into the list, so it must not be kept across a sort, an append or a delete.
LocalPlayerInfo* LBSSystem::FindPlayer(const std::string& openId) {
    auto found = mIndex.find(openId);
    return found != mIndex.end() ? found->second : nullptr;
}

LocalPlayerInfo* LBSSystem::GetPlayerBaseInfoByUin(const std::string& openId) {
    LocalPlayerInfo* found = FindPlayer(openId);
    // Callers with an unknown id share this one object, so a write through it would show up for
    // the others.
    return found != nullptr ? found : &LocalPlayerInfoLBS::NullLBSPlayerInfo;
}

void LBSSystem::SetPlayerCdTime(const std::string& openId, long seconds) {
    if (LocalPlayerInfo* entry = FindPlayer(openId)) {
        // Holds until the next rank page with this player, whose Parse replaces the message
        // record. An unknown id is ignored.
        entry->message.mail.mailTime = static_cast<std::uint64_t>(static_cast<std::int64_t>(seconds));
    }
}

void LBSSystem::AddStrangerInfo(const PkgCS::CSStrangerInfoGetRes* reply) {
    if (reply == nullptr || reply->rowCount < 1) return;
    for (std::int32_t i = 0; i < reply->rowCount && i < 30; ++i) {
        LocalPlayerInfoLBS stranger(reply->rows[i]);
        // Replaces the earlier entry whole, unlike the nearby list, where a known player is parsed
        // into the existing one.
        mStrangers[stranger.openId] = stranger;
    }
}

LocalPlayerInfoLBS* LBSSystem::GetStrangerInfo(const std::string& openId) {
    auto found = mStrangers.find(openId);
    return found != mStrangers.end() ? &found->second : nullptr;
}

// Cleared as a set, because the groups are positions in mMessages.
void LBSSystem::ClearMessageMail() {
    mMessages.clear();
    mMails.clear();
    mGroups.clear();
}

// The reply replaces the messages held rather than adding to them, and at most 50 mails are taken.
void LBSSystem::AddMessageMail(const PkgCS::CSMailGetListRes& reply) {
    ClearMessageMail();
    for (std::uint32_t i = 0; i < reply.mailCount && i < 50; ++i) AddOneMessage(reply.mails[i]);
}

void LBSSystem::AddOneMessage(const PkgCS::CSMailListInfo& mail) {
    LBSMessageInfo info;
    info.mailId = mail.mailId;
    info.status = static_cast<std::int32_t>(mail.status);
    info.time = static_cast<std::int32_t>(mail.value2);
    info.senderOpenId = RecordText(mail.senderOpenId);
    info.builtIn = LocalPlayerInfo::IsNpc(info.senderOpenId);
    // The length comes from the mail, so it is capped at the size of the field before the block is
    // unpacked.
    const std::uint32_t length = std::min<std::uint32_t>(mail.userDataLength, sizeof mail.userData);
    if (length > 4) {
        PkgCS::MailUserData data;
        data.construct();
        // A block that does not unpack still yields a message with its id, status, time and
        // sender; text and nickname stay empty and value stays 1.
        if (PkgCS::MailUserDataBlock::unpack(mail.userData, length, &data) == 0) {
            const PkgCS::MailClientDisplayData* display = nullptr;
            // Type 1 carries a text beside the display data, type 2 the display data alone; other
            // types leave display null and the defaults in place.
            if (data.mailType == 1) {
                const PkgCS::MailMessageData& message = data.content.MailMessageData;
                display = &message.display;
                info.value2 = static_cast<std::int32_t>(message.value1);
                // The text is taken by length, not up to a NUL, so its length needs its own cap.
                const std::uint32_t textLength = std::min<std::uint32_t>(message.dataLength, sizeof message.data);
                info.text.assign(reinterpret_cast<const char*>(message.data), textLength);
            } else if (data.mailType == 2) {
                display = &data.content.MailClientDisplayData;
            }
            if (display != nullptr) {
                info.nickname = RecordText(display->title);
                info.pictureUrl = RecordText(display->content);
                info.value = static_cast<std::int32_t>(display->value1);
                info.flag = display->value2 != 0;
            }
        }
    }
    AddLBSMessage(info);
    AddMail(mail);
    // The sender's open id goes in twice: as the conversation's key and as the first text of the
    // message.
    mBoard.AddHistroyMsg(info.mailId, info.senderOpenId, info.senderOpenId, info.nickname, info.text,
                         static_cast<std::uint64_t>(static_cast<std::int64_t>(info.time)));
    Add2MsgofUser(info.senderOpenId, static_cast<std::int32_t>(mMessages.size()) - 1);
}

void LBSSystem::AddLBSMessage(const LBSMessageInfo& info) {
    for (const LBSMessageInfo& m : mMessages) {
        if (m.mailId == info.mailId) return;
    }
    mMessages.push_back(info);
}

void LBSSystem::AddMail(const PkgCS::CSMailListInfo& mail) {
    for (const PkgCS::CSMailListInfo& m : mMails) {
        if (m.mailId == mail.mailId) return;
    }
    mMails.push_back(mail);
}

// Groups stand in the order in which their senders first appear, and a position already in the
// group is not added again.
void LBSSystem::Add2MsgofUser(const std::string& openId, std::int32_t index) {
    for (UserMsgIndices& group : mGroups) {
        if (group.openId != openId) continue;
        if (std::find(group.indices.begin(), group.indices.end(), index) == group.indices.end()) {
            group.indices.push_back(index);
        }
        return;
    }
    mGroups.push_back(UserMsgIndices{openId, {index}});
}

void LBSSystem::GenerateUserMsg() {
    // Messages from A, B, A give A {0, 2} and B {1}. With the first one deleted, the rebuild gives
    // B {0} and A {1}, so a group number must not be kept across a delete.
    mGroups.clear();
    for (std::size_t i = 0; i < mMessages.size(); ++i) {
        Add2MsgofUser(mMessages[i].senderOpenId, static_cast<std::int32_t>(i));
    }
}

void LBSSystem::DeleteMessageMail(std::uint64_t id) {
    auto found =
        std::find_if(mMessages.begin(), mMessages.end(), [id](const LBSMessageInfo& m) { return m.mailId == id; });
    if (found != mMessages.end()) mMessages.erase(found);
    GenerateUserMsg();
}

void LBSSystem::SetMessageSt(int group, int status) {
    if (group < 0 || static_cast<std::size_t>(group) >= mGroups.size()) return;
    std::vector<std::uint64_t> ids;
    for (std::int32_t index : mGroups[static_cast<std::size_t>(group)].indices) {
        if (index < 0 || static_cast<std::size_t>(index) >= mMessages.size()) continue;
        LBSMessageInfo& message = mMessages[static_cast<std::size_t>(index)];
        // A read message is neither sent again nor set back to another status.
        if (message.status == 1) continue;
        ids.push_back(message.mailId);
        message.status = status;
    }
    // The local status is already changed here and does not wait for the server's answer.
    if (status == 1) GameNetHandler::GetInstance()->SetPatchMailStatus(ids, 1);
}

// Status 0 alone counts as new; a group number out of range gives false.
bool LBSSystem::WasNewMsgOfUser(int group) const {
    if (group < 0 || static_cast<std::size_t>(group) >= mGroups.size()) return false;
    for (std::int32_t index : mGroups[static_cast<std::size_t>(group)].indices) {
        if (index >= 0 && static_cast<std::size_t>(index) < mMessages.size() &&
            mMessages[static_cast<std::size_t>(index)].status == 0) {
            return true;
        }
    }
    return false;
}

// Counts senders, not messages: three unread from A and one from B give 2.
int LBSSystem::GetNewUserMsgCnt() const {
    int count = 0;
    for (std::size_t g = 0; g < mGroups.size(); ++g) {
        if (WasNewMsgOfUser(static_cast<int>(g))) ++count;
    }
    return count;
}

int LBSSystem::GetMailTypeByMailId(std::uint64_t id) const {
    for (const PkgCS::CSMailListInfo& m : mMails) {
        if (m.mailId == id) return static_cast<int>(m.mailType);
    }
    return 0;
}

}  // namespace VeyGame

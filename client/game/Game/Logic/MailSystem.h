#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "MailRecords.h"
#include "ScoreRecords.h"

namespace VeyGame {

// The counters of one mail type. `lastChange` is what the last count reply added to the total
// (-1 when the total went down), which the lobby's mail badge shows.
struct MailTypeInfo {
    std::int32_t mailType = 0;
    std::int32_t unreadCount = 0;
    std::int32_t totalCount = 0;
    std::int32_t sendableCount = 0;
    std::int32_t lastChange = 0;

    // All zero: the counters of a type the server never named.
    static const MailTypeInfo NullMailTypeInfo;
};

// A received mail with its user data decoded (all zero when the block could not be decoded).
struct CSMailListInfoEx : PkgCS::CSMailListInfo {
    PkgCS::MailUserData decodedUserData;
};

// The signed-in player's mailbox: counters per mail type, the mails received so far and the mail
// details. Owned by the player; filled by the request hub, read by the mailbox page and the lobby.
class MailSystem {
public:
    MailSystem();
    virtual ~MailSystem();
    MailSystem(const MailSystem&) = delete;
    MailSystem& operator=(const MailSystem&) = delete;

    // Empties the counters, the mails and the details.
    void Reset();
    // Empties the mails only.
    void ClearMail();

    // Takes the counters of a count reply (type, total, unread, sendable per entry).
    void RefreshMailGeneralInfo(const PkgCS::CSMailGetCountRes& reply);
    // The type's counters, or MailTypeInfo::NullMailTypeInfo for an unknown type.
    const MailTypeInfo& GetMailCountInfoByType(int type) const;
    // Lowers the unread count by n, not below 0; unknown types are left alone.
    void CalMailNewCountByType(int type, unsigned n);
    // Lowers the sendable count by n, not below 0; unknown types are left alone.
    void CalMailSendCountByType(int type, unsigned n);
    // The badge has shown the change: it becomes 0.
    void ResetLastUpdateCount(int type);

    // Appends each mail of the reply whose id is not known yet; `added` grows by the appended count.
    void AddMailInfo(const PkgCS::CSMailGetListRes& reply, int& added);
    // Removes the first mail with that id; an unread one lowers its type's unread count first.
    void DeleteMailInfo(std::uint64_t id);
    // The mail, or null. The pointer stays valid until the mail list changes.
    CSMailListInfoEx* GetMailInfo(std::uint64_t id);
    // Same as GetMailInfo; the name the list code uses.
    CSMailListInfoEx* FindMailById(std::uint64_t id) { return GetMailInfo(id); }
    // Appends copies of the mails of that type, in list order.
    void GetMailInfoVec(std::vector<CSMailListInfoEx>& out, int type) const;
    // Appends copies of the mails of every other type, in list order.
    void GetMailInfoVecExclude(std::vector<CSMailListInfoEx>& out, int type) const;
    // The mail's type; for an id not in the list, the nearby players' message mails answer (-1
    // when nobody knows the id).
    int GetMailTypeByMailId(std::uint64_t id) const;
    // Sets the status of the first mail with that id (0 unread).
    void SetMailStatus(std::uint64_t id, unsigned status);

    const std::vector<CSMailListInfoEx>& GetMails() const { return mMails; }
    const std::vector<PkgCS::CSMailDetailInfo>& GetMailDetails() const { return mDetails; }

private:
    std::map<int, MailTypeInfo> mCounters;
    std::vector<CSMailListInfoEx> mMails;
    std::vector<PkgCS::CSMailDetailInfo> mDetails;
};

}  // namespace VeyGame

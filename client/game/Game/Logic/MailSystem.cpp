/*
 * Keeps a player's mail in memory: counters by mail type, filled from count replies, and the mails
 * themselves, filled from list replies. The two are stored apart, so a list reply leaves the
 * counters alone, and deleting an unread mail is the one step here where the list lowers a
 * counter. Other changes to the counts are made by the caller through the Cal methods. Look-ups
 * walk the list by mail id; a type look-up that misses goes on to the nearby players' mails.
 */
#include "MailSystem.h"

#include <algorithm>
#include <cstring>

#include "GameNetHandlerMail.h"
#include "GameNetHandlerSession.h"
#include "MailUserDataBlock.h"
#include "SignedInPlayer.h"

namespace VeyGame {

const MailTypeInfo MailTypeInfo::NullMailTypeInfo;

namespace {

constexpr std::uint32_t kMaxCountEntries = 20;
constexpr std::uint32_t kMaxListMails = 50;
// Item rewards of kind 3 with ids 101 to 200 are stage items 1 to 100 (kind 24).
constexpr std::uint32_t kItemRewardKind = 3;
constexpr std::uint32_t kStageItemRewardKind = 24;
constexpr std::uint32_t kStageItemIdBase = 100;
constexpr std::uint32_t kStageItemIdLast = 200;

// The nearby players keep their message mails apart; -1 when nobody is signed in.
int NearbyMailType(std::uint64_t id) {
    Player* player = SignedInPlayer();
    return player != nullptr ? player->GetLBSSystem().GetMailTypeByMailId(id) : -1;
}

}  // namespace

MailSystem::MailSystem() { Reset(); }

MailSystem::~MailSystem() { Reset(); }

void MailSystem::Reset() {
    mCounters.clear();
    mMails.clear();
    mDetails.clear();
}

// Drops the mails only; counters and details stay until Reset.
void MailSystem::ClearMail() { mMails.clear(); }

void MailSystem::RefreshMailGeneralInfo(const PkgCS::CSMailGetCountRes& reply) {
    // The count comes from the reply, so it is capped before it is used to index the array.
    const std::uint32_t count = std::min(reply.typeCount, kMaxCountEntries);
    for (std::uint32_t i = 0; i < count; ++i) {
        const PkgCS::CSMailTypeCountInfo& entry = reply.types[i];
        const int type = static_cast<int>(entry.mailType);
        const std::int32_t total = static_cast<std::int32_t>(entry.mailCount);
        std::int32_t change = total;
        // The look-up has to come before mCounters[type] below, which creates the entry;
        // afterwards a type seen for the first time could not be told from a stored one.
        auto it = mCounters.find(type);
        if (it != mCounters.end()) {
            const std::int32_t stored = it->second.totalCount;
            if (total > stored) {
                // With 5 stored and 8 sent the change is 3; a type without an entry takes its
                // whole total as the change.
                change = total - stored;
            } else if (total == stored) {
                change = total;
            } else {
                // A marker for a smaller total, not the difference: 8 stored and 5 sent also gives
                // -1.
                change = -1;
            }
        }
        MailTypeInfo& info = mCounters[type];
        info.mailType = type;
        info.unreadCount = static_cast<std::int32_t>(entry.value1);
        info.totalCount = total;
        info.sendableCount = static_cast<std::int32_t>(entry.value2);
        info.lastChange = change;
    }
}

const MailTypeInfo& MailSystem::GetMailCountInfoByType(int type) const {
    auto it = mCounters.find(type);
    return it != mCounters.end() ? it->second : MailTypeInfo::NullMailTypeInfo;
}

namespace {

std::int32_t LowerNotBelowZero(std::int32_t value, unsigned n) {
    // Worked out in 64 bits, so a large unsigned n cannot wrap: 3 lowered by 5 gives -2 here and 0
    // as the result.
    const std::int64_t left = std::int64_t(value) - std::int64_t(n);
    return left > 0 ? static_cast<std::int32_t>(left) : 0;
}

}  // namespace

void MailSystem::CalMailNewCountByType(int type, unsigned n) {
    auto it = mCounters.find(type);
    if (it != mCounters.end()) {
        it->second.unreadCount = LowerNotBelowZero(it->second.unreadCount, n);
    }
}

void MailSystem::CalMailSendCountByType(int type, unsigned n) {
    auto it = mCounters.find(type);
    if (it != mCounters.end()) {
        it->second.sendableCount = LowerNotBelowZero(it->second.sendableCount, n);
    }
}

void MailSystem::ResetLastUpdateCount(int type) {
    auto it = mCounters.find(type);
    if (it != mCounters.end()) {
        it->second.lastChange = 0;
    }
}

// Counts only the mails really stored, on top of the value added already has, so the caller sets
// its start value.
void MailSystem::AddMailInfo(const PkgCS::CSMailGetListRes& reply, int& added) {
    const std::uint32_t count = std::min(reply.mailCount, kMaxListMails);
    for (std::uint32_t i = 0; i < count; ++i) {
        const PkgCS::CSMailListInfo& mail = reply.mails[i];
        // A mail already held is kept as it is, with any status set locally; the new copy is
        // dropped.
        if (FindMailById(mail.mailId) != nullptr) {
            continue;
        }
        CSMailListInfoEx ex;
        // A mail without decoded data keeps an accessory count of 0 from this, which makes the
        // stage-item step below pass it over.
        std::memset(static_cast<void*>(&ex), 0, sizeof(ex));
        static_cast<PkgCS::CSMailListInfo&>(ex) = mail;
        if (mail.userDataLength > 4) {
            // Decoded apart so that a block that fails leaves the stored data all zero.
            PkgCS::MailUserData decoded;
            if (PkgCS::MailUserDataBlock::unpack(mail.userData, mail.userDataLength, &decoded) == 0) {
                ex.decodedUserData = decoded;
            }
        }
        // Stage items travel as item rewards; only an accessory list carries them.
        PkgCS::MailAccessory& accessory = ex.decodedUserData.content.MailAccessory;
        if (ex.decodedUserData.mailType == 0 && accessory.accessoriesCount >= 1) {
            PkgCS::MailAccessoryElem& first = accessory.accessories[0];
            if (first.value1 == 0 && first.value2 == kItemRewardKind && first.value3 > kStageItemIdBase &&
                first.value3 <= kStageItemIdLast) {
                // Kind and id change together: kind 3 with id 150 becomes kind 24 with id 50,
                // while id 100 stays an ordinary item. Only the first accessory is looked at.
                first.value2 = kStageItemRewardKind;
                first.value3 -= kStageItemIdBase;
            }
        }
        mMails.push_back(ex);
        ++added;
    }
}

void MailSystem::DeleteMailInfo(std::uint64_t id) {
    auto it =
        std::find_if(mMails.begin(), mMails.end(), [id](const CSMailListInfoEx& mail) { return mail.mailId == id; });
    if (it == mMails.end()) {
        return;
    }
    // Status 0 counts as unread. This must run before the erase, which ends the life of the mail
    // that it points to.
    if (it->status == 0) {
        CalMailNewCountByType(static_cast<int>(it->mailType), 1);
    }
    mMails.erase(it);
}

// Hands out the stored mail itself, so writes through the pointer change the list; it must not be
// used once that mail is deleted or the list cleared.
CSMailListInfoEx* MailSystem::GetMailInfo(std::uint64_t id) {
    for (CSMailListInfoEx& mail : mMails) {
        if (mail.mailId == id) {
            return &mail;
        }
    }
    return nullptr;
}

// Appends copies without clearing out first.
void MailSystem::GetMailInfoVec(std::vector<CSMailListInfoEx>& out, int type) const {
    for (const CSMailListInfoEx& mail : mMails) {
        if (static_cast<int>(mail.mailType) == type) {
            out.push_back(mail);
        }
    }
}

void MailSystem::GetMailInfoVecExclude(std::vector<CSMailListInfoEx>& out, int type) const {
    for (const CSMailListInfoEx& mail : mMails) {
        if (static_cast<int>(mail.mailType) != type) {
            out.push_back(mail);
        }
    }
}

int MailSystem::GetMailTypeByMailId(std::uint64_t id) const {
    for (const CSMailListInfoEx& mail : mMails) {
        if (mail.mailId == id) {
            return static_cast<int>(mail.mailType);
        }
    }
    return NearbyMailType(id);
}

// Leaves the unread counter alone. Once the status is no longer 0, DeleteMailInfo will not lower
// that counter either, so the caller does it with CalMailNewCountByType.
void MailSystem::SetMailStatus(std::uint64_t id, unsigned status) {
    if (CSMailListInfoEx* mail = GetMailInfo(id)) {
        mail->status = status;
    }
}

}  // namespace VeyGame

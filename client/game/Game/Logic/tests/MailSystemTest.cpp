/*
 * Feeds a mail store with hand-built server replies and checks its mails and per-type counts
 * through its public calls. Count replies set the numbers of a type, list replies add mails, and
 * deleting or marking mails ties the two together, since the unread count depends on the status a
 * mail has when it goes. Each test owns its MailSystem, so state builds up within a test but does
 * not pass to the next. The exception is the one null count object that lookups of unknown types
 * return, which must stay unchanged.
 */
#include <cstring>
#include <memory>

#include <gtest/gtest.h>

#include "MailSystem.h"
#include "MailUserDataBlock.h"

namespace {

using VeyGame::MailSystem;
using VeyGame::MailTypeInfo;

// Each row reads type, total, unread, sendable: {2, 6, 3, 2} is type 2 with 6 mails, 3 unread and
// 2 sendable. The rows must fit in the reply's fixed types array.
PkgCS::CSMailGetCountRes CountReply(std::initializer_list<std::array<std::uint32_t, 4>> rows) {
    PkgCS::CSMailGetCountRes reply;
    reply.construct();
    for (const auto& row : rows) {
        // The count doubles as the write index, so it ends equal to the number of rows without
        // being set apart.
        PkgCS::CSMailTypeCountInfo& entry = reply.types[reply.typeCount++];
        entry.mailType = row[0];
        entry.mailCount = row[1];
        entry.value1 = row[2];
        entry.value2 = row[3];
    }
    return reply;
}

// A mail of a type and status whose user data is an accessory list of one element.
PkgCS::CSMailListInfo AccessoryMail(std::uint64_t id, std::uint32_t type, std::uint32_t status, std::uint32_t a,
                                    std::uint32_t b, std::uint32_t c) {
    PkgCS::CSMailListInfo mail;
    mail.construct();
    mail.mailId = id;
    mail.mailType = type;
    mail.status = status;
    PkgCS::MailUserData data;
    data.construct();
    // This is the type inside the user data, not the mail's own. It stays 0 for any outer type, so
    // a mail of type 7 still carries the accessory list.
    data.mailType = 0;
    data.content.MailAccessory.accessoriesCount = 1;
    data.content.MailAccessory.accessories[0].value1 = a;
    data.content.MailAccessory.accessories[0].value2 = b;
    data.content.MailAccessory.accessories[0].value3 = c;
    // Packing also sets userDataLength. The tests for undecodable data start from this valid block
    // and then change just the length.
    EXPECT_EQ(0, PkgCS::MailUserDataBlock::pack(data, PkgCS::MailUserDataBlock::kWriteVersion, mail.userData,
                                                &mail.userDataLength));
    return mail;
}

// Mails are copied in the order given, repeated ids included, so a test can place a duplicate
// inside one reply as well as across two.
std::unique_ptr<PkgCS::CSMailGetListRes> ListReply(std::initializer_list<PkgCS::CSMailListInfo> mails) {
    auto reply = std::make_unique<PkgCS::CSMailGetListRes>();
    reply->construct();
    for (const PkgCS::CSMailListInfo& mail : mails) {
        reply->mails[reply->mailCount++] = mail;
    }
    return reply;
}

TEST(MailSystemTest, CountReplyComputesTheChangeOfEachType) {
    MailSystem mails;
    mails.RefreshMailGeneralInfo(CountReply({{1, 3, 2, 7}}));
    EXPECT_EQ(3, mails.GetMailCountInfoByType(1).lastChange);  // first seen: its total

    struct Row {
        std::uint32_t total;
        std::int32_t change;
    };
    // The rows run in sequence on the same store, so the change expected of a row depends on the
    // replies before it. Reordering the rows changes the expected values.
    for (const Row& row : {Row{5, 2}, Row{5, 5}, Row{2, -1}}) {
        mails.RefreshMailGeneralInfo(CountReply({{1, row.total, 1, 4}}));
        const MailTypeInfo& info = mails.GetMailCountInfoByType(1);
        EXPECT_EQ(row.change, info.lastChange) << "total " << row.total;
        EXPECT_EQ(std::int32_t(row.total), info.totalCount);
        EXPECT_EQ(1, info.unreadCount);
        EXPECT_EQ(4, info.sendableCount);
    }
    // A type first seen after other types were refreshed also starts with its whole total as the
    // change.
    mails.RefreshMailGeneralInfo(CountReply({{9, 4, 0, 0}}));
    EXPECT_EQ(4, mails.GetMailCountInfoByType(9).lastChange);

    mails.ResetLastUpdateCount(9);
    EXPECT_EQ(0, mails.GetMailCountInfoByType(9).lastChange);
    // The addresses are compared, not the values: an unknown type yields the shared null object,
    // so a caller gets a reference it can read without a null check.
    EXPECT_EQ(&MailTypeInfo::NullMailTypeInfo, &mails.GetMailCountInfoByType(3));
}

TEST(MailSystemTest, CountsDoNotFallBelowZeroAndUnknownTypesStayUnknown) {
    MailSystem mails;
    mails.RefreshMailGeneralInfo(CountReply({{2, 6, 3, 2}}));
    // Taking 5 from 3 unread stops at 0 instead of reaching -2, while the sendable count below
    // simply goes from 2 to 1.
    mails.CalMailNewCountByType(2, 5);
    mails.CalMailSendCountByType(2, 1);
    EXPECT_EQ(0, mails.GetMailCountInfoByType(2).unreadCount);
    EXPECT_EQ(1, mails.GetMailCountInfoByType(2).sendableCount);
    // Type 4 was never in a reply. These calls must neither create an entry for it nor write into
    // the null object, which would then show wrong counts for all unknown types.
    mails.CalMailNewCountByType(4, 1);
    mails.CalMailSendCountByType(4, 1);
    mails.ResetLastUpdateCount(4);
    EXPECT_EQ(&MailTypeInfo::NullMailTypeInfo, &mails.GetMailCountInfoByType(4));
    EXPECT_EQ(0, MailTypeInfo::NullMailTypeInfo.unreadCount);
}

TEST(MailSystemTest, StageItemsSentAsItemsAreShownAsStageItems) {
    struct Row {
        std::uint32_t kind, id, shownKind, shownId;
    };
    // Kind 3 with an id from 101 to 200 is shown as kind 24 with the id less 100, so 150 becomes
    // 50. Ids 100 and 201 lie just outside the range and kind 4 is another kind, so those rows
    // come back unchanged.
    const Row rows[] = {{3, 150, 24, 50}, {3, 101, 24, 1},  {3, 200, 24, 100},
                        {3, 201, 3, 201}, {3, 100, 3, 100}, {4, 150, 4, 150}};
    MailSystem mails;
    std::uint64_t id = 1;
    for (const Row& row : rows) {
        int added = 0;
        mails.AddMailInfo(*ListReply({AccessoryMail(id, 0, 1, 0, row.kind, row.id)}), added);
        ASSERT_EQ(1, added);
        // The id moves on with each row because a repeated mail id would not be added, and the row
        // would then read the mail of an earlier one.
        const VeyGame::CSMailListInfoEx* mail = mails.GetMailInfo(id++);
        ASSERT_NE(nullptr, mail);
        const PkgCS::MailAccessoryElem& elem = mail->decodedUserData.content.MailAccessory.accessories[0];
        EXPECT_EQ(row.shownKind, elem.value2) << "id " << row.id;
        EXPECT_EQ(row.shownId, elem.value3) << "id " << row.id;
    }
    // The first word must be 0 for the rule to apply.
    int added = 0;
    mails.AddMailInfo(*ListReply({AccessoryMail(99, 0, 1, 1, 3, 150)}), added);
    EXPECT_EQ(150u, mails.GetMailInfo(99)->decodedUserData.content.MailAccessory.accessories[0].value3);
}

TEST(MailSystemTest, RepeatedIdsAreNeitherAddedNorCounted) {
    MailSystem mails;
    int added = 0;
    mails.AddMailInfo(*ListReply({AccessoryMail(1, 0, 0, 0, 1, 5), AccessoryMail(2, 1, 0, 0, 1, 5)}), added);
    EXPECT_EQ(2, added);
    PkgCS::CSMailListInfo changed = AccessoryMail(2, 7, 1, 0, 1, 5);
    // Mail 2 repeats one already stored and mail 3 is repeated within the reply itself. One new
    // mail remains, and the count is added to the caller's variable: 2 becomes 3.
    mails.AddMailInfo(*ListReply({changed, AccessoryMail(3, 0, 1, 0, 1, 5), AccessoryMail(3, 0, 1, 0, 1, 5)}), added);
    EXPECT_EQ(3, added);
    ASSERT_EQ(3u, mails.GetMails().size());
    EXPECT_EQ(1u, mails.GetMailInfo(2)->mailType);  // the first copy stays

    std::vector<VeyGame::CSMailListInfoEx> of0;
    std::vector<VeyGame::CSMailListInfoEx> others;
    mails.GetMailInfoVec(of0, 0);
    mails.GetMailInfoVecExclude(others, 0);
    // Both lists keep the order in which the mails were added, so type 0 gives mail 1 and then
    // mail 3.
    ASSERT_EQ(2u, of0.size());
    EXPECT_EQ(1u, of0[0].mailId);
    EXPECT_EQ(3u, of0[1].mailId);
    ASSERT_EQ(1u, others.size());
    EXPECT_EQ(2u, others[0].mailId);
    EXPECT_EQ(1, mails.GetMailTypeByMailId(2));
    EXPECT_EQ(-1, mails.GetMailTypeByMailId(42));  // nobody signed in knows it
}

TEST(MailSystemTest, UserDataThatDoesNotDecodeStaysZero) {
    MailSystem mails;
    PkgCS::CSMailListInfo broken = AccessoryMail(5, 0, 0, 0, 3, 150);
    broken.userDataLength = 6;  // cut inside the payload
    PkgCS::CSMailListInfo tooLong = AccessoryMail(6, 0, 0, 0, 3, 150);
    tooLong.userDataLength = 5000;  // more than the block holds
    PkgCS::CSMailListInfo empty = AccessoryMail(7, 0, 0, 0, 3, 150);
    empty.userDataLength = 4;  // a version word alone
    int added = 0;
    // A mail whose user data cannot be decoded is still stored and counted. Just its decoded part
    // stays zero, with no half-read values from the cut block.
    mails.AddMailInfo(*ListReply({broken, tooLong, empty}), added);
    EXPECT_EQ(3, added);
    PkgCS::MailUserData zero;
    // The comparison below covers the raw bytes, padding included, so the reference must be zeroed
    // as raw memory and not field by field.
    std::memset(static_cast<void*>(&zero), 0, sizeof(zero));
    for (std::uint64_t id : {5u, 6u, 7u}) {
        EXPECT_EQ(0, std::memcmp(&zero, &mails.GetMailInfo(id)->decodedUserData, sizeof(zero))) << id;
    }
}

TEST(MailSystemTest, DeletingAnUnreadMailLowersItsUnreadCount) {
    MailSystem mails;
    // Type 0 starts with a total of 3 and 2 unread. Adding mails below leaves these numbers alone;
    // the count reply alone sets them, and deletions lower the unread one.
    mails.RefreshMailGeneralInfo(CountReply({{0, 3, 2, 0}}));
    int added = 0;
    mails.AddMailInfo(*ListReply({AccessoryMail(1, 0, 0, 0, 1, 1), AccessoryMail(2, 0, 1, 0, 1, 1)}), added);
    mails.DeleteMailInfo(2);  // read
    EXPECT_EQ(2, mails.GetMailCountInfoByType(0).unreadCount);
    mails.DeleteMailInfo(1);  // unread
    EXPECT_EQ(1, mails.GetMailCountInfoByType(0).unreadCount);
    mails.DeleteMailInfo(1);  // gone already
    EXPECT_EQ(1, mails.GetMailCountInfoByType(0).unreadCount);
    EXPECT_TRUE(mails.GetMails().empty());

    mails.AddMailInfo(*ListReply({AccessoryMail(3, 0, 0, 0, 1, 1)}), added);
    // The status at the time of deletion decides. Mail 3 arrived unread but has status 1 when it
    // is deleted, so the unread count stays at 1.
    mails.SetMailStatus(3, 1);
    mails.DeleteMailInfo(3);  // read by now
    EXPECT_EQ(1, mails.GetMailCountInfoByType(0).unreadCount);

    mails.AddMailInfo(*ListReply({AccessoryMail(4, 0, 0, 0, 1, 1)}), added);
    // Clearing drops the mails and keeps the counts. The total is still 3 although three mails
    // were deleted, so deletions do not lower it; Reset is what removes the counts as well.
    mails.ClearMail();
    EXPECT_TRUE(mails.GetMails().empty());
    EXPECT_EQ(3, mails.GetMailCountInfoByType(0).totalCount);
    mails.Reset();
    EXPECT_EQ(&MailTypeInfo::NullMailTypeInfo, &mails.GetMailCountInfoByType(0));
}

}  // namespace

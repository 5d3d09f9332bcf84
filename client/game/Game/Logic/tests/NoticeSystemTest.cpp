/*
 * Feeds hand-built notice replies to a NoticeSystem and compares the two lists it keeps as flat
 * strings of ids and titles. The kind of a reply's first notice picks the list for the whole
 * reply: 1 appends to the announcements, 0 merges into the broadcast items by id, and 2 leaves
 * both as they were. Each test makes its own NoticeSystem, so no state passes between tests.
 */
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "NoticeSystem.h"

namespace {

struct N {
    std::uint32_t kind;
    std::uint64_t id;
    const char* title;
};

std::unique_ptr<PkgCS::CSNoticeRes> Reply(std::initializer_list<N> notices) {
    auto reply = std::make_unique<PkgCS::CSNoticeRes>();
    reply->construct();
    for (const N& n : notices) {
        // noticeCount serves as write index and final count in one; a caller must pass at most the
        // twelve notices a reply holds.
        PkgCS::Notice& notice = reply->notices[reply->noticeCount++];
        notice.tag.noticeKind = n.kind;
        notice.tag.noticeId = n.id;
        std::snprintf(notice.title, sizeof(notice.title), "%s", n.title);
    }
    return reply;
}

std::string Titles(const std::vector<PkgCS::Notice>& list) {
    std::string out;
    for (const PkgCS::Notice& n : list) {
        out += std::to_string(n.tag.noticeId) + ":" + n.title + " ";
    }
    return out;
}

TEST(NoticeSystemTest, AnnouncementsAreAppendedWithRepeats) {
    VeyGame::NoticeSystem notices;
    auto reply = Reply({{1, 10, "a"}, {0, 11, "b"}, {7, 12, "c"}});  // the first notice's kind rules
    notices.AddNotice(reply.get());
    notices.AddNotice(reply.get());
    EXPECT_EQ("10:a 11:b 12:c 10:a 11:b 12:c ", Titles(notices.GetAnnouncement()));
    EXPECT_TRUE(notices.GetBroadcastItem().empty());
}

TEST(NoticeSystemTest, BroadcastItemsAreReplacedById) {
    VeyGame::NoticeSystem notices;
    // The reply is destroyed at the end of this statement, so the titles checked below come from
    // the list's own copies.
    notices.AddNotice(Reply({{0, 1, "A"}, {0, 2, "B"}}).get());
    notices.AddNotice(Reply({{0, 2, "B2"}, {0, 3, "C"}}).get());
    EXPECT_EQ("1:A 2:B2 3:C ", Titles(notices.GetBroadcastItem()));
    EXPECT_TRUE(notices.GetAnnouncement().empty());
}

TEST(NoticeSystemTest, EmptyNullAndOtherKindsChangeNothing) {
    VeyGame::NoticeSystem notices;
    notices.AddNotice(nullptr);
    notices.AddNotice(Reply({}).get());
    notices.AddNotice(Reply({{2, 1, "x"}}).get());
    auto negative = Reply({{1, 1, "x"}});
    negative->noticeCount = -3;
    notices.AddNotice(negative.get());
    EXPECT_TRUE(notices.GetAnnouncement().empty());
    EXPECT_TRUE(notices.GetBroadcastItem().empty());

    auto tooMany = Reply({{1, 1, "x"}});
    tooMany->noticeCount = 40;  // never past the reply's twelve notices
    notices.AddNotice(tooMany.get());
    EXPECT_EQ(12u, notices.GetAnnouncement().size());
}

}  // namespace

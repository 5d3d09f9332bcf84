/*
 * Sorts each reply into one of two lists by the kind of its first notice. Announcements are
 * appended as they come, while broadcast items are merged by notice id, so a repeated id never
 * adds a second item.
 */
#include "NoticeSystem.h"

#include <algorithm>

namespace VeyGame {

namespace {

constexpr std::int32_t kMaxNotices = 12;
constexpr std::uint32_t kKindBroadcast = 0;
constexpr std::uint32_t kKindAnnouncement = 1;

}  // namespace

void NoticeSystem::AddNotice(const PkgCS::CSNoticeRes* reply) {
    if (reply == nullptr || reply->noticeCount < 1) {
        return;
    }
    // Caps the count the server states: a reply claiming 20 notices has its first 12 read.
    const std::int32_t count = std::min(reply->noticeCount, kMaxNotices);
    const std::uint32_t kind = reply->notices[0].tag.noticeKind;
    if (kind == kKindAnnouncement) {
        // The window shows what the server sends, repeats included.
        mAnnouncements.insert(mAnnouncements.end(), reply->notices, reply->notices + count);
        return;
    }
    if (kind != kKindBroadcast) {
        return;
    }
    for (std::int32_t i = 0; i < count; ++i) {
        const PkgCS::Notice& notice = reply->notices[i];
        auto it = std::find_if(mBroadcastItems.begin(), mBroadcastItems.end(),
                               [&notice](const PkgCS::Notice& n) { return n.tag.noticeId == notice.tag.noticeId; });
        // A known id is overwritten in place and keeps its position: ids 5, 7 merged with 7, 9
        // give 5, 7, 9.
        if (it != mBroadcastItems.end()) {
            *it = notice;
        } else {
            mBroadcastItems.push_back(notice);
        }
    }
}

}  // namespace VeyGame

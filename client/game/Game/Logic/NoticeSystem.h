#pragma once

#include <cstdint>
#include <vector>

#include "ActivityRecords.h"

namespace VeyGame {

// The game server's notices for the signed-in player: announcements (the announcement window) and
// broadcast items (the scrolling strip). Owned by the player; the hub passes it each notice reply.
class NoticeSystem {
public:
    NoticeSystem() = default;
    virtual ~NoticeSystem() = default;
    NoticeSystem(const NoticeSystem&) = delete;
    NoticeSystem& operator=(const NoticeSystem&) = delete;

    // Merges a reply; the kind of its first notice decides the list (1 announcements, 0 broadcast
    // items, others ignored). Nothing for a null reply or one without notices.
    void AddNotice(const PkgCS::CSNoticeRes* reply);

    std::vector<PkgCS::Notice>& GetAnnouncement() { return mAnnouncements; }
    std::vector<PkgCS::Notice>& GetBroadcastItem() { return mBroadcastItems; }
    // The first word, 1 at creation; the log-in clears it for new players.
    std::int32_t GetWord() const { return mWord; }
    void SetWord(std::int32_t word) { mWord = word; }

private:
    std::int32_t mWord = 1;
    std::vector<PkgCS::Notice> mAnnouncements;
    std::vector<PkgCS::Notice> mBroadcastItems;
};

}  // namespace VeyGame

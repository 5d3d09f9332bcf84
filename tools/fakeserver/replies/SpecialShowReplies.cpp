// The special-achievement show's data: the player's own achievement records (254) of the sample,
// among them the specials' keys at and below their thresholds, which the log-in set sends after
// its answer to the player information. The share status the show reads comes with the log-in
// set's attribute answer (703).
#include <algorithm>

#include "ReplySets.h"

namespace FakeReplies {

namespace {
constexpr std::uint32_t kRecordBestScore = 3;
constexpr std::uint32_t kRecordHasScore = 4;
}  // namespace

Steps OwnAchievementSteps(const SampleData& data) {
    if (data.ownAchievements.empty()) return {};
    // A new player has played no round: no best score (record 3) and no scored mark (record 4).
    std::vector<SampleOwnAchievement> records;
    for (const SampleOwnAchievement& record : data.ownAchievements) {
        if (!data.newPlayer || (record.key != kRecordBestScore && record.key != kRecordHasScore))
            records.push_back(record);
    }
    if (records.empty()) return {};
    return Steps{Push(PkgCS::kCmdAchievementNtf, [records](PkgCS::CSPKGBody& body) {
        PkgCS::achievement& ntf = body.achievement;
        const std::size_t count = std::min<std::size_t>(records.size(), 50);
        ntf.achievementsCount = static_cast<std::uint32_t>(count);
        for (std::size_t i = 0; i < count; ++i) {
            ntf.achievements[i] = PkgCS::achievementdata{};
            ntf.achievements[i].achievementId = records[i].key;
            ntf.achievements[i].value1 = records[i].value;
        }
    })};
}

}  // namespace FakeReplies

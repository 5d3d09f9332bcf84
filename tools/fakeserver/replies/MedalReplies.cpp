#include <cstdint>

#include "ReplySets.h"

// The medal pop-ups' data: an achievement whose grade the timed round's report reaches. The log-in
// pushes the player's record one grade below (257), so that the raised record the report's answer
// follows (ResultReplies.cpp) reaches a new grade and the result screen shows it. The weekly medal
// (303, "prompts.medal") and the log-in configuration's switch 8 (900, "lobby.switch8") are pushed
// by the log-in and lobby sets.

namespace {

using FakeReplies::Push;

// Achievement ids the client keeps a record of.
constexpr std::uint32_t kMostAchievementId = 31;

FakeGameServer::Step AchievementRecordPush(const SampleData& data, std::uint32_t grade, std::uint32_t value) {
    const std::uint32_t id = data.roundAchievement;
    return Push(PkgCS::kCmdAchievementSecondNtf, [id, grade, value](PkgCS::CSPKGBody& body) {
        PkgCS::achievement& ntf = body.achievement;
        ntf.achievementsCount = 1;
        PkgCS::achievementdata& record = ntf.achievements[0];
        record.achievementId = id;
        record.value1 = value;
        record.valuesCount = 5;
        for (std::uint32_t g = 0; g < 5; ++g) record.values[g] = g < grade ? 1 : 0;
    });
}

}  // namespace

namespace FakeReplies {

FakeReplies::Steps RoundGradeReached(const SampleData& data) {
    if (data.roundGrade == 0 || data.roundAchievement > kMostAchievementId) return {};
    return {AchievementRecordPush(data, data.roundGrade, data.roundValue)};
}

}  // namespace FakeReplies

void AddMedalReplies(FakeGameServer& server, const SampleData& data) {
    if (data.roundGrade == 0 || data.roundAchievement > kMostAchievementId) return;
    server.AddLoginPush(AchievementRecordPush(data, data.roundGrade - 1, data.roundValue / 2));
}

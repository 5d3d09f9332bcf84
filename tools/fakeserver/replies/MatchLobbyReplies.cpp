// The match lobby's table from the server: the live matches' time table (438), pushed after the
// log-in from the sample's open world and rich half-hours and world-match thresholds, and the same
// push with a test's own table (MatchTimePush). The tickets held go with the base information
// (LoginReplies.cpp).
#include <algorithm>

#include "ReplySets.h"

namespace {

// Every half-hour of a day has a slot.
constexpr std::uint32_t kMatchSlotsPerDay = 48;

void FillMatchSlots(PkgCS::PvpMatchTimeConfig* slots, std::int32_t& count, const std::vector<std::uint32_t>& open) {
    count = static_cast<std::int32_t>(kMatchSlotsPerDay);
    for (std::uint32_t id = 0; id < kMatchSlotsPerDay; ++id) {
        slots[id].value1 = id;
        slots[id].value2 = std::find(open.begin(), open.end(), id) != open.end() ? 1 : 0;
    }
}

}  // namespace

namespace FakeReplies {

MatchTimes SampleMatchTimes(const SampleData& data) {
    MatchTimes times;
    times.world = data.matchWorldSlots;
    times.rich = data.matchRichSlots;
    std::uint32_t* const thresholds[] = {&times.minLevel, &times.minGold, &times.minDiamonds};
    for (std::size_t i = 0; i < data.matchThresholds.size() && i < std::size(thresholds); ++i) {
        *thresholds[i] = data.matchThresholds[i];
    }
    return times;
}

FakeGameServer::Step MatchTimePush(const MatchTimes& times) {
    return Push(PkgCS::kCmdPvpMatchTimeConfig, [times](PkgCS::CSPKGBody& body) {
        PkgCS::CSPvpMatchTimeConfig& ntf = body.CSPvpMatchTimeConfig;
        FillMatchSlots(ntf.windows, ntf.windowCount, times.world);
        ntf.value1 = times.minLevel;
        ntf.value2 = times.minGold;
        ntf.value3 = times.minDiamonds;
        FillMatchSlots(ntf.richWindows, ntf.richWindowCount, times.rich);
    });
}

}  // namespace FakeReplies

void AddMatchLobbyReplies(FakeGameServer& server, const SampleData& data) {
    if (data.matchWorldSlots.empty() && data.matchRichSlots.empty()) return;
    server.AddLoginPush(FakeReplies::MatchTimePush(FakeReplies::SampleMatchTimes(data)));
}

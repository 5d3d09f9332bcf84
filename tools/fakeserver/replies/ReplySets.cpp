#include "ReplySets.h"

#include "ActivityReplies.h"
#include "Ledger.h"

namespace FakeReplies {

namespace {

// The reply sets, once each. A feature's set goes here with its file under replies/.
constexpr void (*kReplySets[])(FakeGameServer&, const SampleData&) = {
    &AddLoginReplies,
    &AddNoticeReplies,
    &AddMailReplies,
    &AddStageReplies,
    &AddLobbyReplies,
    &AddLevelWorldReplies,
    &AddShopReplies,
    &AddRankReplies,
    // The item page's round start, the random item, invites, recalls, challenges and matches.
    &AddPreGameReplies,
    &AddBuyShopReplies,
    // The activity centre and the activity gift boxes.
    &AddActivityReplies,
    // The lobby's start-up pages and the recall window.
    &AddPromptReplies,
    // The stage start's pages: held items, the random item draw, tickets.
    &AddLevelStartReplies,
    // The pet pages: the attack-queue change, summons and synthesis.
    &AddPetReplies,
    // The timed round's result.
    &AddResultReplies,
    // The pet monster map.
    &AddPetMapReplies,
    // The weekly contest.
    &AddWeekReplies,
    // The PvP rival.
    &AddPvpReplies,
    // The medal pop-ups: an achievement grade reached by the timed round.
    &AddMedalReplies,
    // The live match's rival.
    &AddPvpMatchReplies,
    // The pet skill page: the skill tables, learns, the carried skills and upgrades.
    &AddPetSkillReplies,
    // The settings page's developer console.
    &AddSettingsReplies,
    // The IM membership page: the membership notification.
    &AddMembershipReplies,
    // The tutorial's skip.
    &AddTutorialReplies,
    // The match lobby's time table.
    &AddMatchLobbyReplies,
    // The score shop's lottery draws and score packages.
    &AddScoreShopReplies,
};

}  // namespace

void AddAll(FakeGameServer& server, const SampleData& data) {
    StartLedger(server, data);
    for (auto add : kReplySets) add(server, data);
}

}  // namespace FakeReplies

#include "ReplySets.h"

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
    &AddBuyShopReplies,
};

}  // namespace

void AddAll(FakeGameServer& server, const SampleData& data) {
    for (auto add : kReplySets) add(server, data);
}

}  // namespace FakeReplies

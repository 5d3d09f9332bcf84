// What the lobby asks at its start beyond the notices and the mail counts.
#include "ReplySets.h"

using FakeReplies::Request;
using FakeReplies::Steps;

void AddLobbyReplies(FakeGameServer& server, const SampleData&) {
    // The battle tips (610) stay unanswered: the sample player has none waiting, and the tips
    // arrive, when there are any, as a push of their own.
    server.AddReply(610, [](Request) { return Steps{}; });
}
